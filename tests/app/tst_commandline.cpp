/*
 * Checks the program's command line three ways: the built program is run as a separate process to
 * see that help, version and unknown options are answered and the program ends before it starts;
 * processCommandLine is called directly to see how each argument becomes the file to open; and the
 * program is started in this process, or the probe is run through a shell, to see a named file
 * opened or refused once the start is done. initTestCase fills a temporary folder that every run
 * works in. cleanup closes the windows each row leaves, and cleanupTestCase removes the one file
 * the folder cannot remove itself.
 */
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/updatereminder.h"
#include "support/mainwindowfixture.h"
#include "support/programfolders.h"
#include "support/savedreading.h"
#include "support/scripteddesktop.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {
// A file name whose bytes are not valid UTF-8. It is made with ::open, handed to the probe as raw
// bytes through the shell, and removed with ::unlink.
const QByteArray NotUtf8Name = "bad\xff\xfe.kar";

// A shell word that gives the bytes exactly, whatever they are: printf's octal escapes.
QString printfEscapes(const QByteArray &bytes)
{
    // Builds one printf escape per byte, so the shell word holds no byte that the shell or
    // QProcess could alter.
    QString escaped;
    for (const char byte : bytes)
        escaped += QStringLiteral("\\0%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
    return escaped;
}
} // namespace

// The program's command line: --help, --version and unknown options as the real program answers
// them, and the file named on it, opened after the usual start.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void answersWithoutStarting_data();
    void answersWithoutStarting();
    void fileArgument_data();
    void fileArgument();
    void namedFileIsOpenedAfterStart_data();
    void namedFileIsOpenedAfterStart();
    void unusualFileAtStart_data();
    void unusualFileAtStart();
    void cleanupTestCase();

private:
    // The working folder of every run, holding the saved readings and the unusual files made by
    // unusualFileAtStart.
    QTemporaryDir m_dir;
};

void tst_CommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    keepProgramFilesIn(m_dir.path());
    // The same saved reading is written under two names; the rows expect ann.kar to open and
    // ann.txt to be refused for its extension.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("ann.kar")), annReading()));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("ann.txt")), annReading()));
}

void tst_CommandLine::cleanup()
{
    closeAllWindows();
}

void tst_CommandLine::cleanupTestCase()
{
    // QDir skips names that are not UTF-8, so the temporary folder cannot remove this one.
    ::unlink((QFile::encodeName(m_dir.path()) + "/" + NotUtf8Name).constData());
}

void tst_CommandLine::answersWithoutStarting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");      // a pattern for the whole standard output
    QTest::addColumn<QString>("errors");      // the whole standard error
    QTest::addColumn<bool>("withoutDisplay"); // run from a terminal with no display at all

    // The whole standard output must match. \S* lets any path stand before the program's name, and
    // the .* parts, with DotMatchesEverythingOption, span the lines of options between the fixed
    // ones.
    const QString usage = QStringLiteral("Usage: \\S*LumoFreeTessaray \\[options\\] \\[file\\]\\n"
                                         "Karmic astrology and numerology readings from a name "
                                         "and a date of birth\\..*"
                                         "-v, --version .*"
                                         "file +A saved Karmic Astrology reading \\(\\.kar\\) to "
                                         "open\\.\\n");
    const QString version = QStringLiteral("LumoFreeTessaray 1\\.20\\n");
    // clang-format off
    QTest::newRow("--help")               << QStringList{"--help"}             << 0 << usage   << ""                                            << false;
    // With no display at all, help and version are still answered and the program exits 0, so they
    // are handled before the program needs a display.
    QTest::newRow("--help, no display")   << QStringList{"--help"}             << 0 << usage   << ""                                            << true;
    QTest::newRow("-h, with a file")      << QStringList{"-h", "ann.kar"}      << 0 << usage   << ""                                            << false;
    QTest::newRow("--version")            << QStringList{"--version"}          << 0 << version << ""                                            << false;
    QTest::newRow("-v, no display")       << QStringList{"-v"}                 << 0 << version << ""                                            << true;
    // An unknown option ends the program with exit code 1, a line on standard error and nothing on
    // standard output, even when a file is also named.
    QTest::newRow("unknown option")       << QStringList{"--bogus", "ann.kar"} << 1 << ""      << "LumoFreeTessaray: Unknown option 'bogus'.\n" << false;
    QTest::newRow("unknown short option") << QStringList{"-x"}                 << 1 << ""      << "LumoFreeTessaray: Unknown option 'x'.\n"     << false;
    // clang-format on
}

void tst_CommandLine::answersWithoutStarting()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(bool, withoutDisplay);

    QProcess program;
    program.setWorkingDirectory(m_dir.path());
    if (withoutDisplay) {
        // Removing these variables leaves the program no display platform to find, as when it is
        // run from a plain terminal.
        QProcessEnvironment terminal = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            terminal.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(terminal);
    }
    program.start(QStringLiteral(PROGRAM), arguments);
    // A program that started as usual would still be running.
    if (!program.waitForFinished(15000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }

    // A crash fails here even if its exit code happened to match the row's.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    // anchoredPattern makes the pattern match the whole output, not just a part of it.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(output),
                                     QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(pattern.match(printed).hasMatch(), qPrintable(printed));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
}

void tst_CommandLine::fileArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    // A relative name is made absolute against the current folder, which is why the expected paths
    // are built from it. The files need not exist.
    const QString current = QDir::currentPath();
    // clang-format off
    QTest::newRow("no file")          << QStringList{}                                       << "";
    // An empty argument names no file, the same as no argument at all.
    QTest::newRow("empty text")       << QStringList{""}                                     << "";
    QTest::newRow("absolute path")    << QStringList{"/home/ann/ann.kar"}                    << "/home/ann/ann.kar";
    QTest::newRow("relative path")    << QStringList{"readings/ann.kar"}                     << current + "/readings/ann.kar";
    // A file address becomes its local path, with %20 decoded to a space.
    QTest::newRow("file address")     << QStringList{"file:///home/ann/my%20ann.kar"}        << "/home/ann/my ann.kar";
    QTest::newRow("localhost")        << QStringList{"file://localhost/home/ann/ann.kar"}    << "/home/ann/ann.kar";
    // Kept as the address, to be refused by it when it is opened.
    QTest::newRow("another computer") << QStringList{"file://host.example/home/ann/ann.kar"} << "file://host.example/home/ann/ann.kar";
    // After --, a word that starts with a dash is taken as the file, not as an option.
    QTest::newRow("after --")         << QStringList{"--", "-ann.kar"}                       << current + "/-ann.kar";
    // clang-format on
}

void tst_CommandLine::fileArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    // processCommandLine takes the program's name first, as in argv.
    QCOMPARE(processCommandLine(QStringList{"LumoFreeTessaray"} + arguments), file);
}

void tst_CommandLine::namedFileIsOpenedAfterStart_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("messages");

    // clang-format off
    QTest::newRow("saved reading") << "ann.kar"  << "ANN: Virgo" << QStringList{};
    // A refused file and a missing one give the same headline and leave no reading on screen.
    QTest::newRow("refused file")  << "ann.txt"  << ""           << QStringList{"Please Check The File."};
    QTest::newRow("missing file")  << "none.kar" << ""           << QStringList{"Please Check The File."};
    // clang-format on
}

void tst_CommandLine::namedFileIsOpenedAfterStart()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reading);
    QFETCH(QStringList, messages);

    // The update reminder starts afresh, so the program asks nothing as it starts.
    QSettings().remove(ReminderGroup + u'/' + ReminderValueName);
    // Records every message box the start raises, so the row's headlines can be compared below.
    ScriptedDesktop desktop;
    const QString file =
        processCommandLine({QStringLiteral("LumoFreeTessaray"), m_dir.filePath(fileName)});
    // A null result means the start failed, and the row fails with it.
    const std::unique_ptr<SingleInstance> running = startProgram(*qApp, file);
    QVERIFY(running);

    QVERIFY(openMainWindow());
    QCOMPARE(shownReading(), reading);
    QCOMPARE(desktop.messageHeadlines(), messages);
}

void tst_CommandLine::unusualFileAtStart_data()
{
    QTest::addColumn<QByteArray>("argument"); // the bytes on the command line
    QTest::addColumn<QString>("reading");     // shown once the start is done
    QTest::addColumn<QString>("refused");     // the file named by the refusal, or empty

    const QString dir = m_dir.path();
    // clang-format off
    QTest::newRow("FIFO")                             << QByteArray("fifo.kar") << ""           << dir + "/fifo.kar";
    QTest::newRow("link to a device")                 << QByteArray("ptmx.kar") << ""           << dir + "/ptmx.kar";
    // A name that is not UTF-8, given as raw bytes or as a file address with percent-encoded
    // bytes, still opens the saved reading.
    QTest::newRow("name not UTF-8")                   << NotUtf8Name            << "ANN: Virgo" << "";
    QTest::newRow("file address of a name not UTF-8") << QByteArray("file://" + QFile::encodeName(dir) + "/bad%FF%FE.kar") << "ANN: Virgo" << "";
    // clang-format on
}

// The program is started on a real file system object named on its command line: its start ends
// (or the test fails after a deadline) and the file is opened or refused.
void tst_CommandLine::unusualFileAtStart()
{
    QFETCH(QByteArray, argument);
    QFETCH(QString, reading);
    QFETCH(QString, refused);

    const QByteArray dir = QFile::encodeName(m_dir.path());
    // The folder persists across rows, so the FIFO is made only once; a second mkfifo on the same
    // name would fail.
    if (!QFileInfo::exists(m_dir.filePath("fifo.kar")))
        QCOMPARE(::mkfifo(dir + "/fifo.kar", 0600), 0);
    if (!QFileInfo::exists(QStringLiteral("/dev/ptmx")))
        QSKIP("this system has no /dev/ptmx");
    // On later rows the link is already there, so this call leaves the first link in place; its
    // result is not checked.
    QFile::link(QStringLiteral("/dev/ptmx"), m_dir.filePath("ptmx.kar"));
    // O_TRUNC rewrites the file on each row, so it always holds just the saved reading.
    const int fd = ::open(dir + "/" + NotUtf8Name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray ann = annReading();
    QCOMPARE(::write(fd, ann.constData(), ann.size()), ssize_t(ann.size()));
    ::close(fd);

    // QProcess would pass the argument through QFile::encodeName; the shell passes the bytes.
    QProcess program;
    program.setWorkingDirectory(m_dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the probe print the reading on screen once its start is done and then quit.
    environment.insert(QStringLiteral("LUMO_PROBE_SHOW_READING"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    // The shell gets the probe as $0 and the escapes as $1; printf '%b' turns the escapes back
    // into the exact bytes, and exec lets the probe take the shell's place, so the deadline and
    // kill below act on the probe itself.
    program.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" \"$(printf '%b' \"$1\")\"",
                                              PROGRAM_PROBE, printfEscapes(argument)});
    if (!program.waitForFinished(15000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program hung on the file");
    }

    // Splitting on newlines leaves an empty string after the final line, which is why the expected
    // list ends with "".
    const QStringList printed =
        QString::fromLocal8Bit(program.readAllStandardOutput()).split(u'\n');
    QStringList expected;
    // The refusal's text holds a line break, and the probe prints it as it is, so it fills two
    // lines: the headline, then the object's path and the reason.
    if (!refused.isEmpty())
        expected << "message: Please Check The File." << refused + ": It is not a regular file.";
    expected << "reading: " + reading << "";
    QCOMPARE(printed, expected);
}

QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
