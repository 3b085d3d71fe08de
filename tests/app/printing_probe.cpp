// Test helper: runs the program as its main does, on the real desktop except that a message box
// is not shown: its text is printed on standard output as "message: TEXT", on one line with
// single spaces for its line breaks, and it is answered with OK. It prints:
//   "ready"                      once its start is done and its event loop runs (not in a later
//                                copy, which hands its file over and ends);
//   "reading: NAME: SIGN"        each time the Karmic Astrology reading on screen changes;
//   "verdict: opened" / "failed" for every verdict of the web opener.
// A line "click N MS" on its standard input clicks the main window's banner N times, MS
// milliseconds apart, and then prints "clicked: N in T ms, longest L ms": how long the clicking
// took and the longest any one click kept the window busy.
#include "app/startup.h"
#include "common/filenames.h"
#include "forms/desktop.h"
#include "forms/linkbutton.h"
#include "support/savedreading.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class PrintingDesktop : public Lumo::SystemDesktop
{
public:
    PrintingDesktop() { Desktop::install(this); }
    ~PrintingDesktop() override { Desktop::install(nullptr); }

    QMessageBox::StandardButton message(QWidget *, const QString &text, QMessageBox::Icon,
                                        QMessageBox::StandardButtons buttons) override
    {
        print(QStringLiteral("message: ") + text.simplified());
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No;
    }

    void openUrl(const QUrl &url, std::function<void(bool opened)> verdict) override
    {
        SystemDesktop::openUrl(url, [verdict = std::move(verdict)](bool opened) {
            print(opened ? QStringLiteral("verdict: opened") : QStringLiteral("verdict: failed"));
            verdict(opened);
        });
    }
};

// Prints the reading on screen each time it changes to another one (not to none).
class ReadingReporter : public QObject
{
public:
    explicit ReadingReporter(QObject *parent) : QObject(parent)
    {
        m_timer.callOnTimeout(this, [this] {
            const QString shown = Lumo::Testing::shownReading();
            if (shown.isEmpty() || shown == m_reported)
                return;
            m_reported = shown;
            print(QStringLiteral("reading: ") + shown);
        });
        m_timer.start(20);
    }

private:
    QString m_reported;
    QTimer m_timer;
};

// Clicks the banner as the commands on standard input say.
class Clicker : public QObject
{
public:
    explicit Clicker(QObject *parent)
        : QObject(parent), m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &Clicker::readCommands);
        m_timer.callOnTimeout(this, &Clicker::click);
    }

private:
    void readCommands()
    {
        char bytes[256];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_pending.append(bytes, count);
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QList<QByteArray> words = m_pending.left(end).simplified().split(' ');
            m_pending.remove(0, end + 1);
            if (words.size() == 3 && words[0] == "click")
                startClicking(words[1].toInt(), words[2].toInt());
        }
    }

    void startClicking(int clicks, int interval)
    {
        m_left = clicks;
        m_clicks = clicks;
        m_longest = 0;
        m_clock.start();
        m_timer.start(interval);
    }

    void click()
    {
        Lumo::LinkButton *banner = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!banner && window->isVisible())
                banner = window->findChild<Lumo::LinkButton *>(QStringLiteral("lblQuennetBanner"));
        }
        if (!banner) {
            m_timer.stop();
            print(QStringLiteral("clicked: no banner"));
            return;
        }
        QElapsedTimer clickClock;
        clickClock.start();
        QTest::mouseClick(banner, Qt::LeftButton);
        m_longest = qMax(m_longest, clickClock.elapsed());
        if (--m_left > 0)
            return;
        m_timer.stop();
        print(QStringLiteral("clicked: %1 in %2 ms, longest %3 ms")
                  .arg(m_clicks)
                  .arg(m_clock.elapsed())
                  .arg(m_longest));
    }

    QSocketNotifier m_input;
    QByteArray m_pending;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_clicks = 0;
    int m_left = 0;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PrintingDesktop desktop;
    QTimer::singleShot(0, &app, [&app] {
        new ReadingReporter(&app);
        new Clicker(&app);
        print(QStringLiteral("ready"));
    });
    return Lumo::runProgram(app, Lumo::programArguments(argc, argv));
}
