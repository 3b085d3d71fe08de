#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace Lumo::Testing {

// The program run by printing_probe (tests/app/printing_probe.cpp) in a process of its own, and
// the lines it has printed. The test that uses it defines PRINTING_PROBE as the probe's path.
// Killed, if it still runs, when the object goes.
class PrintingProbe
{
public:
    explicit PrintingProbe(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~PrintingProbe() { kill(); }
    PrintingProbe(const PrintingProbe &) = delete;
    PrintingProbe &operator=(const PrintingProbe &) = delete;

    // Starts the program with these arguments; with a shell command first, such as
    // "ulimit -n 256", through a shell that runs it and then becomes the program.
    void start(const QStringList &arguments, const QString &shellFirst = QString())
    {
        if (shellFirst.isEmpty()) {
            m_process.start(QStringLiteral(PRINTING_PROBE), arguments);
            return;
        }
        m_process.start(QStringLiteral("/bin/sh"),
                        QStringList{QStringLiteral("-c"),
                                    shellFirst + QStringLiteral("; exec \"$0\" \"$@\""),
                                    QStringLiteral(PRINTING_PROBE)} +
                            arguments);
    }

    // Every line printed so far.
    QStringList lines()
    {
        while (m_process.canReadLine())
            m_lines.append(QString::fromLocal8Bit(m_process.readLine()).chopped(1));
        return m_lines;
    }

    // The lines printed so far that start with the text.
    QStringList linesStartingWith(const QString &start)
    {
        return lines().filter(QRegularExpression(u'^' + QRegularExpression::escape(start)));
    }

    // Waits until a line that starts with the text is printed (or the program ends) and returns
    // the first such line, or an empty text.
    QString waitForLine(const QString &start, int timeout = 20000)
    {
        const QDeadlineTimer deadline(timeout);
        for (;;) {
            const QStringList found = linesStartingWith(start);
            if (!found.isEmpty())
                return found.constFirst();
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return QString();
            m_process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 100)));
        }
    }

    // Waits until the program ends by itself; false when it still runs after the timeout.
    bool waitForEnd(int timeout = 20000) { return m_process.waitForFinished(timeout); }

    void send(const QByteArray &line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten();
    }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QStringList m_lines;
};

} // namespace Lumo::Testing
