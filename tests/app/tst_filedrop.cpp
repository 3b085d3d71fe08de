/*
 * Checks that files dropped on the main window open as saved Karmic Astrology readings, both on
 * the start panel and on a reading already open. Each row sends a drag-enter event straight to its
 * target, and a drop event only when the enter was accepted, then compares the reading on screen
 * and the recorded message headlines. The main window is built once in initTestCase and kept
 * across rows; cleanup closes the open reading and clears the recorded messages, so each row
 * starts from the start panel with no messages.
 */
#include "support/mainwindowfixture.h"
#include "support/savedreading.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {
const QByteArray NotUtf8Name = "bad\xff\xfe.kar";
} // namespace

// Files dropped on the main window open as saved Karmic Astrology readings.
class tst_FileDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void droppedFileOpensAsSavedReading_data();
    void droppedFileOpensAsSavedReading();

private:
    QTemporaryDir m_dir;
    // Answers and records every message box for the whole test; cleanup clears what it holds after
    // each row.
    ScriptedDesktop m_desktop;
};

void tst_FileDrop::initTestCase()
{
    // Points standard paths into Qt's test locations, so the test leaves the user's own files
    // alone.
    QStandardPaths::setTestModeEnabled(true);
    // Keeps the application running when a row closes its windows.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_dir.isValid());
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("ann.kar")), annReading()));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("ann.txt")), annReading()));
    // A name that is not UTF-8 cannot go through QFile, which would encode it as UTF-8.
    const int fd =
        ::open(QFile::encodeName(m_dir.path()) + "/" + NotUtf8Name, O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    const QByteArray ann = annReading();
    QCOMPARE(::write(fd, ann.constData(), ann.size()), ssize_t(ann.size()));
    ::close(fd);
    // Builds the main window before the first row, so every row drops on the same window.
    mainWindow();
}

void tst_FileDrop::cleanup()
{
    closeReading();
    m_desktop.messages.clear();
}

void tst_FileDrop::cleanupTestCase()
{
    // QDir skips names that are not UTF-8, so the temporary folder cannot remove this one.
    ::unlink((QFile::encodeName(m_dir.path()) + "/" + NotUtf8Name).constData());
    closeAllWindows();
}

void tst_FileDrop::droppedFileOpensAsSavedReading_data()
{
    QTest::addColumn<QStringList>("addresses"); // file names in the test's folder, or addresses
    QTest::addColumn<bool>("onReading");        // dropped on a reading open in the workspace
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("messages");

    // clang-format off
    QTest::newRow("on the start panel")           << QStringList{"ann.kar"}                                   << false << true  << "ANN: Virgo" << QStringList{};
    QTest::newRow("on an open reading")           << QStringList{"ann.kar"}                                   << true  << true  << "ANN: Virgo" << QStringList{};
    // A web address in the drop is passed over and the local file after it is opened.
    QTest::newRow("web address, then the file")   << QStringList{"https://example.org/ann.kar", "ann.kar"}    << false << true  << "ANN: Virgo" << QStringList{};
    // The drag is accepted because the address is a local file; the refusal comes only when the
    // file is opened, as a message.
    QTest::newRow("refused file")                 << QStringList{"ann.txt"}                                   << false << true  << ""           << QStringList{"Please Check The File."};
    QTest::newRow("file address, name not UTF-8") << QStringList{"file://" + m_dir.path() + "/bad%FF%FE.kar"} << false << true  << "ANN: Virgo" << QStringList{};
    // With only a web address the drag is refused, so no drop is sent and the open reading stays.
    QTest::newRow("web address only")             << QStringList{"https://example.org/ann.kar"}               << true  << false << ""           << QStringList{};
    // clang-format on
}

void tst_FileDrop::droppedFileOpensAsSavedReading()
{
    QFETCH(QStringList, addresses);
    QFETCH(bool, onReading);
    QFETCH(bool, accepted);
    QFETCH(QString, reading);
    QFETCH(QStringList, messages);

    QWidget *target = mainWindow()->startPanel();
    if (onReading) {
        // A reading of another kind is opened first, so a drop on it shows whether the saved
        // reading takes its place.
        DisplayPage *display = openDisplayPage(Reading::KarmicDebtNumber);
        QVERIFY(display);
        target = display;
    }
    QList<QUrl> urls;
    for (const QString &address : std::as_const(addresses)) {
        // Anything holding a colon is taken as a full address; any other text is a file name in
        // the test's folder.
        urls.append(address.contains(QLatin1Char(':'))
                        ? QUrl(address)
                        : QUrl::fromLocalFile(m_dir.filePath(address)));
    }
    QMimeData data;
    data.setUrls(urls);
    const QPoint position = target->rect().center();

    // The enter event alone decides whether the drag is accepted; as with a real drag, the drop
    // follows only when it is.
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (accepted) {
        QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        // Runs the pending deferred deletions, so the page a drop replaced is gone before the
        // window is checked.
        flushDeletes();
    }

    QCOMPARE(shownReading(), reading);
    QCOMPARE(m_desktop.messageHeadlines(), messages);
    // A drop that is refused leaves the open reading alone.
    QCOMPARE(shownPage<DisplayPage>() != nullptr, onReading || !reading.isEmpty());
}

QTEST_MAIN(tst_FileDrop)
#include "tst_filedrop.moc"
