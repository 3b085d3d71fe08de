// Where the real program (printing_probe) listens for later copies when the runtime folder's path
// is too long for a socket: a short folder of its own in the temporary folder, under a name
// nobody can foretell, recorded in the runtime folder, where later copies read it. Whatever
// another account puts in the temporary folder first, the program starts and a later copy hands
// its file over; a recorded folder that is no longer the user's private folder is replaced.
#include "app/startup.h"
#include "support/printingprobe.h"
#include "support/savedreading.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Lumo;
using namespace Lumo::Testing;

class tst_LockFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aSquatterAtTheOldNameLocksNobodyOut_data();
    void aSquatterAtTheOldNameLocksNobodyOut();
    void theShortFolderCannotBeForetold();
    void aRecordedFolderThatIsNotPrivateIsReplaced_data();
    void aRecordedFolderThatIsNotPrivateIsReplaced();

private:
    QProcessEnvironment programEnvironment() const;
    // The folder the runtime folder's record names, or an empty text.
    QString recordedFolder() const;
    QString recordPath() const;
    // Where earlier versions put the lock and the socket: a name anyone could work out from the
    // user's id and the runtime folder's path.
    QString oldPredictableFolder() const;
    // Starts the program with Ann's reading and checks that it shows it, then that a later copy
    // hands Cat's over to it; the program is left running.
    void startAndHandOver(PrintingProbe &running);
    // Checks that the folder is a private folder of the program's own in the temporary folder,
    // short enough for the socket, with the socket in it.
    void verifyShortFolder(const QString &folder);

    QTemporaryDir m_dir;
    // A temporary folder open to every account, as /tmp is.
    QTemporaryDir m_shared{QStringLiteral("/tmp/lumo-shared-XXXXXX")};
    QString m_runtime;
    QString m_otherUser;    // an account of its own, made when the test runs as root
    QStringList m_squatted; // removed in cleanup
};

void tst_LockFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_shared.isValid());
    QCOMPARE(::chmod(QFile::encodeName(m_shared.path()).constData(), 01777), 0);
    setProgramIdentity();
    // Longer than any socket's path can be.
    const QString start = m_dir.filePath(QStringLiteral("runtime-"));
    m_runtime = start + QString(120 - start.size(), u'x');
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("ann.kar")), annReading()));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("cat.kar")),
                      encodeKarFile({QStringLiteral("CAT"), QDate(1960, 5, 5)})));
    if (::geteuid() == 0) {
        m_otherUser = QStringLiteral("lumolf%1").arg(QCoreApplication::applicationPid());
        QCOMPARE(QProcess::execute(QStringLiteral("useradd"),
                                   {QStringLiteral("--no-create-home"), m_otherUser}),
                 0);
    }
}

void tst_LockFolder::cleanupTestCase()
{
    if (!m_otherUser.isEmpty())
        QProcess::execute(QStringLiteral("userdel"), {m_otherUser});
}

// Every test starts with a fresh runtime folder, at the same path.
void tst_LockFolder::init()
{
    QVERIFY(QDir(m_runtime).removeRecursively());
    QVERIFY(QDir().mkpath(m_runtime));
    QVERIFY(
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void tst_LockFolder::cleanup()
{
    for (const QString &path : std::as_const(m_squatted)) {
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    m_squatted.clear();
}

QProcessEnvironment tst_LockFolder::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("TMPDIR"), m_shared.path());
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    return environment;
}

QString tst_LockFolder::recordPath() const
{
    return m_runtime + u'/' + programName() + QStringLiteral(".socket-folder");
}

QString tst_LockFolder::recordedFolder() const
{
    QFile record(recordPath());
    if (!record.open(QIODevice::ReadOnly))
        return QString();
    QByteArray path = record.readAll();
    if (path.endsWith('\n'))
        path.chop(1);
    return QFile::decodeName(path);
}

QString tst_LockFolder::oldPredictableFolder() const
{
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(m_runtime), QCryptographicHash::Sha256).toHex();
    return m_shared.filePath(QStringLiteral("%1-%2-%3")
                                 .arg(programName())
                                 .arg(::geteuid())
                                 .arg(QString::fromLatin1(digest.left(16))));
}

void tst_LockFolder::startAndHandOver(PrintingProbe &running)
{
    running.start({m_dir.filePath(QStringLiteral("ann.kar"))});
    const QString shown = running.waitForLine(QStringLiteral("reading:"));
    QVERIFY2(shown == QStringLiteral("reading: ANN: Virgo"),
             qPrintable(running.lines().join(u'|')));

    PrintingProbe later(programEnvironment());
    later.start({m_dir.filePath(QStringLiteral("cat.kar"))});
    QVERIFY(later.waitForEnd());
    QCOMPARE(later.lines(), QStringList());
    QCOMPARE(later.process().exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(
        running.linesStartingWith(QStringLiteral("reading:")),
        QStringList({QStringLiteral("reading: ANN: Virgo"), QStringLiteral("reading: CAT: Virgo")}),
        10000);
    QCOMPARE(running.linesStartingWith(QStringLiteral("message:")), QStringList());
}

void tst_LockFolder::verifyShortFolder(const QString &folder)
{
    const QFileInfo info(folder);
    QVERIFY2(info.isDir() && !info.isSymLink(), qPrintable(folder));
    QCOMPARE(info.absolutePath(), m_shared.path());
    QVERIFY2(info.fileName().startsWith(programName() + u'-'), qPrintable(folder));
    QCOMPARE(info.ownerId(), ::geteuid());
    QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray socket = QFile::encodeName(folder + u'/' + programName() + ".socket");
    QVERIFY2(socket.size() <= 106, socket.constData());
    struct stat status = {};
    QCOMPARE(::lstat(socket.constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
}

void tst_LockFolder::aSquatterAtTheOldNameLocksNobodyOut_data()
{
    QTest::addColumn<QString>("command"); // run by the other account with the name as $0
    // clang-format off
    QTest::newRow("file")   << "echo mine > \"$0\"";
    QTest::newRow("folder") << "mkdir -m 700 \"$0\"";
    QTest::newRow("link")   << "mkdir -m 700 \"$0.target\" && ln -s \"$0.target\" \"$0\"";
    QTest::newRow("FIFO")   << "mkfifo -m 600 \"$0\"";
    // clang-format on
}

// Another account puts something at the name earlier versions used, before the program starts.
void tst_LockFolder::aSquatterAtTheOldNameLocksNobodyOut()
{
    QFETCH(QString, command);
    if (m_otherUser.isEmpty())
        QSKIP("Needs root to add a second account with useradd.");
    const QString squatted = oldPredictableFolder();
    m_squatted << squatted << squatted + QStringLiteral(".target");
    QCOMPARE(QProcess::execute(QStringLiteral("setpriv"),
                               {QStringLiteral("--reuid=") + m_otherUser,
                                QStringLiteral("--regid=") + m_otherUser,
                                QStringLiteral("--init-groups"), QStringLiteral("sh"),
                                QStringLiteral("-c"), command, squatted}),
             0);
    struct stat squat = {};
    QCOMPARE(::lstat(QFile::encodeName(squatted).constData(), &squat), 0);

    PrintingProbe running(programEnvironment());
    startAndHandOver(running);
    if (QTest::currentTestFailed())
        return;
    verifyShortFolder(recordedFolder());
    // What the other account made is left as it was.
    struct stat after = {};
    QCOMPARE(::lstat(QFile::encodeName(squatted).constData(), &after), 0);
    QCOMPARE(after.st_ino, squat.st_ino);
    QCOMPARE(after.st_uid, squat.st_uid);
}

// The same runtime folder, made afresh, gets another short folder each time: its name is drawn
// at random, not worked out from anything another account knows.
void tst_LockFolder::theShortFolderCannotBeForetold()
{
    QStringList folders;
    for (int start = 0; start < 2; ++start) {
        if (start > 0)
            init();
        PrintingProbe running(programEnvironment());
        running.start({});
        QVERIFY2(!running.waitForLine(QStringLiteral("ready")).isEmpty(),
                 qPrintable(running.lines().join(u'|')));
        folders << recordedFolder();
        verifyShortFolder(folders.constLast());
        QVERIFY(folders.constLast() != oldPredictableFolder());
    }
    QVERIFY2(folders[0] != folders[1], qPrintable(folders.join(u' ')));
}

void tst_LockFolder::aRecordedFolderThatIsNotPrivateIsReplaced_data()
{
    QTest::addColumn<QString>("kind");
    // clang-format off
    QTest::newRow("gone")                  << "gone";
    QTest::newRow("open to others")        << "open";
    QTest::newRow("another account's")     << "other";
    QTest::newRow("link to a private one") << "link";
    QTest::newRow("a file")                << "file";
    QTest::newRow("too long for a socket") << "long";
    QTest::newRow("not a full path")       << "relative";
    // clang-format on
}

// The record names a folder that no longer is, or never was, a private folder of this user's
// own fit for the socket: the program starts, makes a new folder and records it.
void tst_LockFolder::aRecordedFolderThatIsNotPrivateIsReplaced()
{
    QFETCH(QString, kind);
    const QString bad = kind == QLatin1String("long") ? m_dir.filePath(QString(110, u'l'))
                        : kind == QLatin1String("relative")
                            ? programName() + QStringLiteral("-relative")
                            : m_shared.filePath(programName() + u'-' + kind);
    m_squatted << bad << bad + QStringLiteral(".target");
    const auto privateFolder = [](const QString &path) {
        return QDir().mkpath(path) &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    if (kind == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(bad));
        QVERIFY(QFile::setPermissions(bad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther));
    } else if (kind == QLatin1String("other")) {
        if (::geteuid() != 0)
            QSKIP("Needs root to give a folder to another account.");
        QVERIFY(privateFolder(bad));
        QCOMPARE(::chown(QFile::encodeName(bad).constData(), 65534, 65534), 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(privateFolder(bad + QStringLiteral(".target")));
        QVERIFY(QFile::link(bad + QStringLiteral(".target"), bad));
    } else if (kind == QLatin1String("file")) {
        QVERIFY(writeFile(bad, "not a folder"));
    } else if (kind == QLatin1String("long")) {
        QVERIFY(privateFolder(bad));
    }
    QVERIFY(writeFile(recordPath(), QFile::encodeName(bad) + '\n'));

    PrintingProbe running(programEnvironment());
    startAndHandOver(running);
    if (QTest::currentTestFailed())
        return;
    const QString replaced = recordedFolder();
    QVERIFY2(replaced != bad, qPrintable(replaced));
    verifyShortFolder(replaced);
    // Nothing of the program's went into the folder it refused.
    QVERIFY(!QFileInfo::exists(bad + u'/' + programName() + QStringLiteral(".socket")));
}

QTEST_GUILESS_MAIN(tst_LockFolder)
#include "tst_lockfolder.moc"
