// The real program on a real X server (Xvfb) under a window manager (openbox), started a second
// time without a file while it runs: the running copy's main window comes to the front and takes
// the keyboard, wherever it was, and the second copy only says that the program is already
// running and ends.
#include "support/xdesktop.h"

#include <memory>

using namespace Lumo::Testing;

namespace {
constexpr int Timeout = XDesktop::Timeout;
} // namespace

class tst_SecondStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void runningWindowComesForward_data();
    void runningWindowComesForward();

private:
    // The visible windows of the process, found by the process id the window carries.
    QStringList windowsOf(const QProcess &process) const;
    bool isHidden(const QString &window) const;

    XDesktop m_desktop;
    std::unique_ptr<NewUserHome> m_home;
    QProcess m_running;
    QProcess m_cover;
    QProcess m_second;
};

void tst_SecondStart::initTestCase()
{
    if (const QString missing = XDesktop::missingTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty())
        QSKIP("xmessage (x11-utils) is not installed");
    QVERIFY(m_desktop.start(QStringLiteral("1366x768")));
}

void tst_SecondStart::init()
{
    m_home = std::make_unique<NewUserHome>();
    QVERIFY(m_home->isValid());
}

void tst_SecondStart::cleanup()
{
    XDesktop::stop(m_second);
    XDesktop::stop(m_cover);
    XDesktop::stop(m_running);
    m_home.reset();
}

QStringList tst_SecondStart::windowsOf(const QProcess &process) const
{
    return m_desktop
        .xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(process.processId())})
        .split(u'\n', Qt::SkipEmptyParts);
}

bool tst_SecondStart::isHidden(const QString &window) const
{
    return m_desktop
        .run(QStringLiteral("xprop"),
             {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
        .contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

void tst_SecondStart::runningWindowComesForward_data()
{
    QTest::addColumn<bool>("minimised"); // the main window minimised as well as covered
    QTest::newRow("covered by another window") << false;
    QTest::newRow("minimised") << true;
}

void tst_SecondStart::runningWindowComesForward()
{
    QFETCH(bool, minimised);
    const QProcessEnvironment environment = m_home->programEnvironment(m_desktop);
    m_running.setProcessEnvironment(environment);
    m_running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_running.start(QStringLiteral(PROGRAM), {});
    QVERIFY(m_running.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(m_running).isEmpty(), Timeout);
    const QString mainWindow = windowsOf(m_running).constFirst();
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.activeWindow(), mainWindow, Timeout);

    // Another program's window over the whole screen takes the keyboard.
    m_cover.setProcessEnvironment(m_desktop.environment());
    m_cover.start(QStringLiteral("xmessage"),
                  {QStringLiteral("-geometry"), QStringLiteral("1366x768+0+0"),
                   QStringLiteral("Another program's window")});
    QVERIFY(m_cover.waitForStarted());
    const QString cover = m_desktop
                              .xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                        QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                        QStringLiteral("Xmessage")})
                              .section(u'\n', 0, 0);
    QVERIFY(!cover.isEmpty());
    m_desktop.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), cover});
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.activeWindow(), cover, Timeout);
    if (minimised) {
        m_desktop.xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), mainWindow});
        QTRY_VERIFY_WITH_TIMEOUT(isHidden(mainWindow), Timeout);
    }
    QVERIFY(m_desktop.stackingOrder().indexOf(cover) >
            m_desktop.stackingOrder().indexOf(mainWindow));

    // The second start shows one window: its message.
    m_second.setProcessEnvironment(environment);
    m_second.start(QStringLiteral(PROGRAM), {});
    QVERIFY(m_second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(m_second).isEmpty(), Timeout);
    const QStringList secondWindows = windowsOf(m_second);
    QCOMPARE(secondWindows.size(), 1);
    const QString message = secondWindows.constFirst();

    // Meanwhile the running copy's main window has come out and over the other window.
    QTRY_VERIFY_WITH_TIMEOUT(!isHidden(mainWindow), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop.stackingOrder().indexOf(mainWindow) >
                                 m_desktop.stackingOrder().indexOf(cover),
                             Timeout);

    // The message answered, the second copy ends and the main window has the keyboard.
    m_desktop.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), message,
                       QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(m_second.waitForFinished(Timeout));
    QCOMPARE(m_second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_second.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.activeWindow(), mainWindow, Timeout);
    QCOMPARE(m_running.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_SecondStart)
#include "tst_secondstart.moc"
