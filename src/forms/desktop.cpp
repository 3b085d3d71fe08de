#include "desktop.h"

#include "common/names.h"
#include "common/vendorpages.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace Lumo {

namespace {

Desktop *installedDesktop = nullptr;

const QString LastFolderKey = QStringLiteral("Settings/LastFolder");

// The folder of the last file chosen, else Documents, else the home folder: always one that
// exists, so the name suggested in it can be saved as it stands.
QString fileDialogFolder()
{
    const QString last = QSettings().value(LastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The settings file is written again only when the folder is another one: a file opened from the
// same folder as the last one costs no write to the disk.
QString rememberFolder(const QString &chosenFile)
{
    if (chosenFile.isEmpty())
        return chosenFile;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    QSettings settings;
    if (settings.value(LastFolderKey).toString() != folder)
        settings.setValue(LastFolderKey, folder);
    return chosenFile;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// How long xdg-open has to give its verdict. A browser it starts in the foreground keeps it
// running; by then it has found something to open the address with.
constexpr int OpenerVerdictMs = 3000;

// Run by /bin/sh with the opener as $0 and the address as $1. The pipe to the program comes as
// the shell's standard input; the shell moves it to descriptor 3, starts the opener in the
// background without it and ends at once. Once the opener ends, the background shell writes its
// exit status on the pipe. So the program holds nothing of the opener but the pipe's other end,
// and closing that lets the opener go: nobody is killed, and a status written later is lost.
constexpr char OpenerScript[] = R"(exec 3>&0 </dev/null; ("$0" "$@" 3>&-; echo $? >&3) &)";

// The addresses whose opener is being watched: until its verdict, another click on the same
// address starts nothing.
QSet<QString> &watchedAddresses()
{
    static QSet<QString> addresses;
    return addresses;
}

// Watches one opener until its verdict, which it gives once, by whichever comes first: the exit
// status on the pipe (success only for 0), the pipe's end without a status (the shell could not
// start the opener), a shell that failed to start, or success once the opener has run for
// OpenerVerdictMs. With the verdict the opener is let go: the pipe is closed at once.
class OpenerWatch : public QObject
{
public:
    OpenerWatch(const QString &address, int statusPipe, std::function<void(bool opened)> verdict)
        : QObject(QCoreApplication::instance()), m_address(address), m_pipe(statusPipe),
          m_verdict(std::move(verdict)), m_notifier(statusPipe, QSocketNotifier::Read),
          m_deadline(OpenerVerdictMs)
    {
        watchedAddresses().insert(m_address);
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            if (readStatus())
                give(m_status.trimmed() == "0");
        });
        QTimer::singleShot(OpenerVerdictMs, this, [this] { give(true); });
        // Should the program end first, the opener may still hand the address on, within the time
        // its verdict had, before the program is gone (a sandbox or a session may end what it
        // leaves behind). Its verdict is no longer wanted.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            m_verdict = nullptr;
            for (pollfd status{m_pipe, POLLIN, 0};
                 m_pipe >= 0 && ::poll(&status, 1, int(m_deadline.remainingTime())) > 0;) {
                if (readStatus())
                    break;
            }
            letGo();
        });
    }
    ~OpenerWatch() override { letGo(); }

    void give(bool opened)
    {
        letGo();
        deleteLater();
        if (const auto answer = std::exchange(m_verdict, nullptr))
            answer(opened);
    }

private:
    // Reads what has arrived on the pipe; true once it has ended.
    bool readStatus()
    {
        char bytes[16];
        const ssize_t count = ::read(m_pipe, bytes, sizeof bytes);
        if (count < 0)
            return errno != EAGAIN && errno != EINTR;
        if (m_status.size() < 16)
            m_status.append(bytes, count);
        return count == 0;
    }

    void letGo()
    {
        if (m_pipe < 0)
            return;
        m_notifier.setEnabled(false);
        ::close(m_pipe);
        m_pipe = -1;
        watchedAddresses().remove(m_address);
    }

    QString m_address;
    int m_pipe;
    std::function<void(bool)> m_verdict;
    QSocketNotifier m_notifier;
    QDeadlineTimer m_deadline;
    QByteArray m_status;
};

// Qt hands an address to xdg-open without waiting, so it reports success even when nothing can
// open the address. xdg-open itself exits with an error then: its exit status is the verdict,
// given when it ends, or as success once it has run for OpenerVerdictMs. The program goes on
// meanwhile. A click on an address whose opener is still watched starts nothing.
void openWithXdgOpen(const QString &opener, const QUrl &url,
                     std::function<void(bool opened)> verdict)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    if (watchedAddresses().contains(address))
        return;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        verdict(false);
        return;
    }
    ::fcntl(pipe[0], F_SETFL, O_NONBLOCK);
    const QPointer<OpenerWatch> watch = new OpenerWatch(address, pipe[0], std::move(verdict));

    auto *shell = new QProcess(QCoreApplication::instance());
    shell->setProcessChannelMode(QProcess::ForwardedChannels);
    shell->setStandardInputFile(QProcess::nullDevice());
    // The shell's standard input is the pipe's other end. Qt has set it up in the child already
    // (as the null device), so putting the pipe there takes the place of no descriptor Qt still
    // needs, and dup2 leaves it open across exec.
    const int statusEnd = pipe[1];
    shell->setChildProcessModifier([statusEnd] {
        if (statusEnd == STDIN_FILENO)
            ::fcntl(STDIN_FILENO, F_SETFD, 0);
        else
            ::dup2(statusEnd, STDIN_FILENO);
    });
    QObject::connect(shell, &QProcess::finished, shell, &QObject::deleteLater);
    QObject::connect(shell, &QProcess::errorOccurred, shell,
                     [shell, watch](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         if (watch)
                             watch->give(false);
                         shell->deleteLater();
                     });
    shell->start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QLatin1String(OpenerScript), opener, address});
    ::close(statusEnd);
}
#endif

} // namespace

Desktop &Desktop::instance()
{
    static SystemDesktop systemDesktop;
    return installedDesktop ? *installedDesktop : systemDesktop;
}

void Desktop::install(Desktop *desktop)
{
    installedDesktop = desktop;
}

QMessageBox::StandardButton SystemDesktop::message(QWidget *parent, const QString &text,
                                                   QMessageBox::Icon icon,
                                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, AppTitle, text, buttons, parent);
    // The user can copy what a message says, a web address for instance.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    return QMessageBox::StandardButton(box.exec());
}

static QString runFileDialog(QWidget *parent, const FileDialogRequest &request,
                             QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(QDir(request.folder).filePath(request.suggestedName));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOptions(request.options);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString SystemDesktop::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString SystemDesktop::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

bool SystemDesktop::choosePrinter(QWidget *parent, QPrinter &printer,
                                  QAbstractPrintDialog::PrintDialogOptions options,
                                  QAbstractPrintDialog::PrintRange range)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(options);
    dialog.setPrintRange(range);
    return dialog.exec() == QDialog::Accepted;
}

void SystemDesktop::openUrl(const QUrl &url, std::function<void(bool opened)> verdict)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        openWithXdgOpen(opener, url, std::move(verdict));
        return;
    }
#endif
    verdict(QDesktopServices::openUrl(url));
}

QDate SystemDesktop::today()
{
    return QDate::currentDate();
}

QString askOpenFileName(QWidget *parent, FileDialogRequest request)
{
    request.folder = fileDialogFolder();
    return rememberFolder(Desktop::instance().openFileName(parent, request));
}

QString askSaveFileName(QWidget *parent, FileDialogRequest request)
{
    request.folder = fileDialogFolder();
    return rememberFolder(Desktop::instance().saveFileName(parent, request));
}

void showInformation(QWidget *parent, const QString &text)
{
    Desktop::instance().message(parent, text, QMessageBox::Information, QMessageBox::Ok);
}

void showCritical(QWidget *parent, const QString &text)
{
    Desktop::instance().message(parent, text, QMessageBox::Critical, QMessageBox::Ok);
}

void openWebPage(const QUrl &url, QWidget *asker)
{
    Desktop::instance().openUrl(url, [url, asker = QPointer<QWidget>(asker)](bool opened) {
        if (opened)
            return;
        QWidget *over = asker ? asker->window() : QApplication::activeWindow();
        showInformation(over, QStringLiteral("No web browser could be opened for this page. You "
                                             "can visit it by typing its address into your "
                                             "browser:") +
                                  CrLf + CrLf + url.toString());
    });
}

void openVendorPage(const QString &pageKey, QWidget *asker)
{
    openWebPage(vendorPageUrl(pageKey), asker);
}

} // namespace Lumo
