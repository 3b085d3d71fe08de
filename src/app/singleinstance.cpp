#include "singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <climits>
#include <cstdlib>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace Lumo {

namespace {
// A request and its answer are each one frame: a 32-bit big-endian length, then that many bytes
// written by QDataStream. A request holds a version and the path (empty: only come forward); the
// answer holds whether the file was accepted and, if not, why. QString travels as UTF-16, so
// every path arrives whole, line feeds and names that are not UTF-8 included.
constexpr quint8 RequestVersion = 1;
constexpr quint32 LongestFrame = 64 * 1024;
constexpr int HeaderSize = 4;
constexpr auto StreamVersion = QDataStream::Qt_6_0;

QByteArray frame(const QByteArray &payload)
{
    QByteArray bytes(HeaderSize, Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

// The payload of the first whole frame in the socket, once it has arrived; empty until then.
// Sets tooLong when the frame announces more than any request may hold.
QByteArray readFrame(QLocalSocket &socket, bool *tooLong)
{
    *tooLong = false;
    if (socket.bytesAvailable() < HeaderSize)
        return QByteArray();
    const quint32 length = qFromBigEndian<quint32>(socket.peek(HeaderSize).constData());
    if (length > LongestFrame) {
        *tooLong = true;
        return QByteArray();
    }
    if (socket.bytesAvailable() < HeaderSize + qint64(length))
        return QByteArray();
    socket.skip(HeaderSize);
    return socket.read(length);
}

bool isPrivate(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink())
        return false;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (info.permissions() & others)
        return false;
#ifdef Q_OS_UNIX
    return info.ownerId() == ::geteuid();
#else
    return true;
#endif
}

QString makePrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        QDir().mkpath(info.absolutePath());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return isPrivate(folder) ? folder : QString();
}

QString socketFileName(const QString &programName)
{
    return programName + QStringLiteral(".socket");
}

// Whether the socket's path in the folder fits a Unix socket address, which holds about a
// hundred bytes and cannot reach a longer path at all. Besides the closing zero, Qt keeps one more
// byte free on Linux, where an address may also start with a zero: a path takes at most 106 bytes
// there, 103 on macOS.
bool socketFits(const QString &folder, const QString &programName)
{
#ifdef Q_OS_UNIX
#if defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
    constexpr qsizetype Spare = 2;
#else
    constexpr qsizetype Spare = 1;
#endif
    const QByteArray path =
        QFile::encodeName(folder + QLatin1Char('/') + socketFileName(programName));
    return path.size() + Spare <= qsizetype(sizeof(sockaddr_un::sun_path));
#else
    Q_UNUSED(folder);
    Q_UNUSED(programName);
    return true;
#endif
}

// The runtime folder, or else a folder of the program's own made private in the cache folder.
QString preferredFolder(const QString &programName)
{
    // Qt gives the runtime folder only when it is the user's own and closed to others.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return QString();
    return makePrivateFolder(cache + QLatin1Char('/') + programName + QStringLiteral("-run"));
}

#ifdef Q_OS_UNIX
// Where a private folder too long for the socket records the short folder the socket is in.
QString recordPath(const QString &folder, const QString &programName)
{
    return folder + QLatin1Char('/') + programName + QStringLiteral(".socket-folder");
}

// The short folder recorded in the private folder, while it is still a private folder of the
// user's own and short enough for the socket; empty when there is none such. The record holds
// the folder's path and a line feed.
QString recordedSocketFolder(const QString &folder, const QString &programName)
{
    QFile record(recordPath(folder, programName));
    if (!record.open(QIODevice::ReadOnly))
        return QString();
    QByteArray path = record.read(PATH_MAX + 1);
    if (!path.endsWith('\n'))
        return QString();
    path.chop(1);
    const QString recorded = QFile::decodeName(path);
    if (!QDir::isAbsolutePath(recorded) || !socketFits(recorded, programName) ||
        !isPrivate(recorded))
        return QString();
    return recorded;
}

// A new folder with a short path for the socket, recorded in the private folder. It is made in
// the temporary folder (or /tmp, when that is long too) under a name drawn at random, so that no
// other account can foretell it and take the name first; mkdtemp makes it for this user alone.
// Empty when none can be had.
QString makeSocketFolder(const QString &folder, const QString &programName)
{
    for (const QString &base : {QDir::tempPath(), QStringLiteral("/tmp")}) {
        const QString pattern = base + QLatin1Char('/') + programName + QStringLiteral("-XXXXXX");
        if (!socketFits(pattern, programName))
            continue;
        QByteArray path = QFile::encodeName(pattern);
        if (!::mkdtemp(path.data()))
            continue;
        const QString made = QFile::decodeName(path);
        QSaveFile record(recordPath(folder, programName));
        if (isPrivate(made) && record.open(QIODevice::WriteOnly) &&
            record.write(path + '\n') == path.size() + 1 && record.commit())
            return made;
        ::rmdir(path.constData());
        return QString();
    }
    return QString();
}
#endif
} // namespace

QString SingleInstance::privateFolder(const QString &programName)
{
    return preferredFolder(programName);
}

QString SingleInstance::lockFilePath(const QString &programName)
{
    const QString folder = privateFolder(programName);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + programName + ".lock";
}

QString SingleInstance::serverName(const QString &programName)
{
    const QString folder = privateFolder(programName);
    if (folder.isEmpty())
        return QString();
#ifdef Q_OS_UNIX
    const QString socketFolder =
        socketFits(folder, programName) ? folder : recordedSocketFolder(folder, programName);
    return socketFolder.isEmpty() ? QString()
                                  : socketFolder + QLatin1Char('/') + socketFileName(programName);
#else
    // Named pipes have no folder; the pipe is limited to the user by UserAccessOption.
    return programName + QLatin1Char('-') +
           QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(16));
#endif
}

SingleInstance::SingleInstance(const QString &programName)
    : m_programName(programName), m_folder(privateFolder(programName))
{
    if (!m_folder.isEmpty()) {
        m_lock = std::make_unique<QLockFile>(lockFilePath(programName));
        // A running copy holds its lock for as long as it runs: never treat it as stale by age.
        m_lock->setStaleLockTime(0);
    }
}

// The socket goes before the lock: once the lock is free, the next copy may listen on the same
// path, and closing the server afterwards would remove that copy's socket.
SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
#ifdef Q_OS_UNIX
    // The short folder goes with its socket and its record, while this copy still holds the lock;
    // the next running copy makes a new one.
    if (!m_socketFolder.isEmpty()) {
        QFile::remove(recordPath(m_folder, m_programName));
        ::rmdir(QFile::encodeName(m_socketFolder).constData());
    }
#endif
}

bool SingleInstance::hasPrivateFolder() const
{
    return !m_folder.isEmpty();
}

void SingleInstance::setFileCheck(std::function<QString(const QString &)> check)
{
    m_fileCheck = std::move(check);
}

bool SingleInstance::tryAcquire()
{
    if (!m_lock)
        return false;
    if (!m_lock->tryLock(0) && !(removeLockLeftUnderThisProcessId(*m_lock) && m_lock->tryLock(0)))
        return false;
    listen();
    return true;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    QString name = serverName(m_programName);
#ifdef Q_OS_UNIX
    // Where the private folder's path is too long for the socket, the copy that holds the lock
    // listens in the short folder recorded there, and makes a new one when none is recorded or
    // the one recorded is no longer the user's private folder.
    if (!socketFits(m_folder, m_programName)) {
        m_socketFolder =
            name.isEmpty() ? makeSocketFolder(m_folder, m_programName) : QFileInfo(name).path();
        if (m_socketFolder.isEmpty()) {
            qWarning("Later copies cannot reach this one: there is no folder only you can use for "
                     "its socket");
            return;
        }
        name = m_socketFolder + QLatin1Char('/') + socketFileName(m_programName);
    }
#endif
    // This copy holds the lock, so a socket of the same name was left by a copy that crashed.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        qWarning("Later copies cannot reach this one: %s", qPrintable(m_server->errorString()));
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);
    }
}

// Answers before anything is opened or shown, so that a message box in this copy never keeps
// a later copy waiting.
void SingleInstance::readRequest(QLocalSocket *socket)
{
    bool tooLong = false;
    const QByteArray payload = readFrame(*socket, &tooLong);
    if (tooLong) {
        socket->abort();
        return;
    }
    if (payload.isEmpty())
        return;
    QDataStream in(payload);
    in.setVersion(StreamVersion);
    quint8 version = 0;
    QString path;
    in >> version >> path;
    if (in.status() != QDataStream::Ok || version != RequestVersion) {
        socket->abort();
        return;
    }
    const QString refusal = path.isEmpty() || !m_fileCheck ? QString() : m_fileCheck(path);
    QByteArray answer;
    QDataStream out(&answer, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << refusal.isEmpty() << refusal;
    socket->write(frame(answer));
    socket->disconnectFromServer();
    emit activationRequested(refusal.isEmpty() ? path : QString());
}

SingleInstance::HandOver SingleInstance::handOver(const QString &filePath,
                                                  const QDeadlineTimer &deadline)
{
    m_refusal.clear();
    const QString name = serverName(m_programName);
    if (name.isEmpty())
        return HandOver::NoRunningCopy;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(qMin<qint64>(deadline.remainingTime(), 1000))))
        return HandOver::NoRunningCopy;

    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << RequestVersion << filePath;
    socket.write(frame(request));
    socket.flush();

    bool tooLong = false;
    QByteArray answer;
    while ((answer = readFrame(socket, &tooLong)).isEmpty() && !tooLong) {
        if (socket.waitForReadyRead(int(deadline.remainingTime())))
            continue;
        // Ended without an answer: the running copy died; otherwise it is stuck.
        return socket.state() == QLocalSocket::ConnectedState && deadline.hasExpired()
                   ? HandOver::NoAnswer
                   : HandOver::NoRunningCopy;
    }
    QDataStream in(answer);
    in.setVersion(StreamVersion);
    bool accepted = false;
    in >> accepted >> m_refusal;
    if (tooLong || in.status() != QDataStream::Ok)
        return HandOver::NoRunningCopy;
    return accepted ? HandOver::Accepted : HandOver::Refused;
}

// QLockFile takes a lock as held while a process of its id and name runs; under this process's
// own id, that is this process. (A lock of an id that has gone, or that another program has now,
// it takes over by itself.) Removing the lock file fails while a running process holds its lock,
// so a program that runs under the same id in another sandbox keeps its lock.
bool removeLockLeftUnderThisProcessId(QLockFile &lock)
{
    qint64 processId = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&processId, &host, &application) &&
           processId == QCoreApplication::applicationPid() &&
           (host.isEmpty() || host == QSysInfo::machineHostName()) && lock.removeStaleLockFile();
}

} // namespace Lumo
