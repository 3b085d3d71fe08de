// Links clicked in the real program (printing_probe) while the system's opener, xdg-open, never
// answers or answers late: a fake xdg-open first on the PATH notes each start and then does what
// the test says. However often a person clicks, the program holds few handles to openers, starts
// few of them and answers at once; the message that no browser opened still comes when the
// opener fails within its time.
#include "support/printingprobe.h"
#include "support/savedreading.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

using namespace Lumo::Testing;

namespace {
// The time xdg-open has to give its verdict: one that runs that long counts as a browser opened.
constexpr int VerdictMs = 3000;

const QString NoBrowser = QStringLiteral("message: No web browser could be opened for this page.");

// The number of file descriptors the process has open.
int openFileDescriptors(qint64 processId)
{
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(processId))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}
} // namespace

class tst_HungOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void manyClicksOnAnOpenerThatNeverAnswers();
    void verdictOfTheOpener_data();
    void verdictOfTheOpener();

private:
    // Puts an xdg-open on the PATH that notes its process id in the openers' log, runs the script
    // and, should it end, notes the id again in the log of the ended ones.
    void installOpener(const QByteArray &script);
    // The process ids of the openers started, as noted in the log.
    QStringList openersStarted() const;
    QProcessEnvironment programEnvironment() const;

    QTemporaryDir m_dir;
};

void tst_HungOpener::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *folder : {"bin", "runtime", "config", "home"})
        QVERIFY(QDir(m_dir.path()).mkpath(QLatin1String(folder)));
    QCOMPARE(
        ::chmod(QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))).constData(), 0700), 0);
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("ann.kar")), annReading()));
}

// The openers that sleep for ever end here: a let-go opener is the test's to end, not the
// program's. Only a process that is still the opener's sleep is ended.
void tst_HungOpener::cleanup()
{
    for (const QString &id : openersStarted()) {
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(id));
        if (command.open(QIODevice::ReadOnly) &&
            command.readAll() == QByteArray("sleep\0infinity\0", 15))
            ::kill(pid_t(id.toLongLong()), SIGKILL);
    }
    QFile::remove(m_dir.filePath(QStringLiteral("openers.log")));
    QFile::remove(m_dir.filePath(QStringLiteral("openers.log.ended")));
}

void tst_HungOpener::installOpener(const QByteArray &script)
{
    const QString path = m_dir.filePath(QStringLiteral("bin/xdg-open"));
    QVERIFY(writeFile(path, "#!/bin/sh\n"
                            "echo $$ >> \"$LUMO_TEST_OPENERS\"\n"
                            "trap 'echo $$ >> \"$LUMO_TEST_OPENERS.ended\"' EXIT\n" +
                                script + '\n'));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList tst_HungOpener::openersStarted() const
{
    QFile log(m_dir.filePath(QStringLiteral("openers.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The program's folders of its own, and the fake xdg-open first on the PATH.
QProcessEnvironment tst_HungOpener::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), m_dir.filePath(QStringLiteral("bin")) + u':' +
                                                   environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("TMPDIR"), m_dir.path());
    environment.insert(QStringLiteral("LUMO_TEST_OPENERS"),
                       m_dir.filePath(QStringLiteral("openers.log")));
    return environment;
}

// 300 clicks on the banner over six seconds, with an opener that sleeps for ever, in a program
// allowed 256 file descriptors. Then the program still takes a later copy's file and shows it.
void tst_HungOpener::manyClicksOnAnOpenerThatNeverAnswers()
{
    installOpener("exec sleep infinity");
    PrintingProbe program(programEnvironment());
    program.start({}, QStringLiteral("ulimit -n 256"));
    QVERIFY(!program.waitForLine(QStringLiteral("ready")).isEmpty());
    const qint64 id = program.process().processId();
    const int before = openFileDescriptors(id);
    qInfo("Open file descriptors before the clicks: %d", before);

    program.send("click 300 20");
    const QString clicked = program.waitForLine(QStringLiteral("clicked:"), 60000);
    const int afterClicks = openFileDescriptors(id);
    const QRegularExpressionMatch times =
        QRegularExpression(QStringLiteral("^clicked: 300 in (\\d+) ms, longest (\\d+) ms$"))
            .match(clicked);
    QVERIFY2(times.hasMatch(), qPrintable(clicked));
    const int clickingMs = times.captured(1).toInt();
    const int longestClickMs = times.captured(2).toInt();
    // The window answered every click at once, and holds few more handles than before them.
    QVERIFY2(longestClickMs < 1000, qPrintable(clicked));
    QVERIFY2(afterClicks <= before + 4, qPrintable(QString::number(afterClicks)));

    // Every opener has its verdict within its time.
    QTest::qWait(VerdictMs + 1000);
    const QStringList openers = openersStarted();
    qInfo("%s; open file descriptors just after: %d; openers started: %lld", qPrintable(clicked),
          afterClicks, qlonglong(openers.size()));
    // A click on the banner while its opener is watched starts none: one opener per verdict's
    // time at most, each with a verdict of its own.
    QVERIFY2(openers.size() <= clickingMs / VerdictMs + 1, qPrintable(openers.join(u' ')));
    QCOMPARE(program.linesStartingWith(QStringLiteral("verdict:")).size(), openers.size());
    QCOMPARE(program.linesStartingWith(QStringLiteral("verdict: opened")).size(), openers.size());
    // With its verdict, the program lets the opener go: it holds no handle to it any more, and it
    // has not ended it.
    QCOMPARE(openFileDescriptors(id), before);
    for (const QString &opener : openers)
        QVERIFY2(QFile::exists(QStringLiteral("/proc/") + opener), qPrintable(opener));

    // A later copy hands a file over and the program shows its reading.
    PrintingProbe later(programEnvironment());
    later.start({m_dir.filePath(QStringLiteral("ann.kar"))});
    QVERIFY(later.waitForEnd());
    QCOMPARE(later.process().exitCode(), 0);
    QCOMPARE(later.lines(), QStringList());
    QCOMPARE(program.waitForLine(QStringLiteral("reading:")),
             QStringLiteral("reading: ANN: Virgo"));
    QCOMPARE(program.linesStartingWith(QStringLiteral("message:")), QStringList());
}

void tst_HungOpener::verdictOfTheOpener_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("opened");
    // clang-format off
    QTest::newRow("fails at once")           << QByteArray("exit 1")                << false;
    QTest::newRow("fails within its time")   << QByteArray("sleep 1; exit 1")       << false;
    QTest::newRow("opens the page")          << QByteArray("exit 0")                << true;
    QTest::newRow("fails after its verdict") << QByteArray("sleep 4; exit 1")       << true;
    // clang-format on
}

// One click: the message comes when the opener fails within its time, and only then.
void tst_HungOpener::verdictOfTheOpener()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, opened);
    installOpener(script);
    PrintingProbe program(programEnvironment());
    program.start({});
    QVERIFY(!program.waitForLine(QStringLiteral("ready")).isEmpty());

    QElapsedTimer clock;
    clock.start();
    program.send("click 1 0");
    const QString verdict = program.waitForLine(QStringLiteral("verdict:"));
    qInfo("%s after %lld ms", qPrintable(verdict), clock.elapsed());
    QCOMPARE(verdict,
             opened ? QStringLiteral("verdict: opened") : QStringLiteral("verdict: failed"));
    if (!opened) {
        const QString message = program.waitForLine(NoBrowser);
        QVERIFY2(message.contains(QLatin1String("https://")), qPrintable(message));
    }
    // Nothing more once the opener has ended, however late.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir.filePath(QStringLiteral("openers.log.ended"))),
                             10000);
    QTest::qWait(300);
    QCOMPARE(program.linesStartingWith(QStringLiteral("verdict:")).size(), 1);
    QCOMPARE(program.linesStartingWith(QStringLiteral("message:")).size(), opened ? 0 : 1);
    QCOMPARE(openersStarted().size(), 1);
}

QTEST_GUILESS_MAIN(tst_HungOpener)
#include "tst_hungopener.moc"
