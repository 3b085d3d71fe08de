// Test helper: runs the program as its main does, on a desktop that answers every message box
// with OK and prints its text on standard output as "message: TEXT". With LUMO_PROBE_SHOW_READING
// set, it prints the Karmic Astrology reading on screen as "reading: NAME: SIGN" once the start
// is done and its event loop runs, and quits. With LUMO_PROBE_REPORT_NAMES set, it keeps running
// and prints the name in the open Karmic Astrology reading's input page as "name: NAME" each time
// it changes.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "common/filenames.h"
#include "forms/readingwindow.h"
#include "support/savedreading.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {
class PrintingDesktop : public Lumo::Testing::ScriptedDesktop
{
public:
    QMessageBox::StandardButton message(QWidget *parent, const QString &text,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) override
    {
        std::printf("message: %s\n", qPrintable(text));
        std::fflush(stdout);
        return ScriptedDesktop::message(parent, text, icon, buttons);
    }
};

// Prints the input page's name each time it changes to another name (not to empty). It looks
// before every event the program handles, so that files opened one right after another are each
// seen.
class NameReporter : public QObject
{
public:
    explicit NameReporter(QApplication &app) : QObject(&app)
    {
        app.installEventFilter(this);
        // Also when nothing else happens.
        m_timer.callOnTimeout(this, [this] { report(); });
        m_timer.start(20);
    }

    bool eventFilter(QObject *, QEvent *) override
    {
        report();
        return false;
    }

private:
    void report()
    {
        // Looked for once: the look runs before every event. The window is asked only while it
        // is shown, not while it is built.
        if (!m_main) {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *main = qobject_cast<Lumo::MainWindow *>(window))
                    m_main = main;
            }
        }
        Lumo::ReadingWindow *reading =
            m_main && m_main->isVisible() ? m_main->openedReading() : nullptr;
        if (!reading || reading->reading() != Lumo::Reading::KarmicAstrology)
            return;
        auto *edit = reading->inputPage()->findChild<QLineEdit *>(QStringLiteral("txtName"));
        if (!edit || edit->text().isEmpty() || edit->text() == m_reported)
            return;
        m_reported = edit->text();
        std::printf("name: %s\n", qPrintable(m_reported));
        std::fflush(stdout);
    }

    QString m_reported;
    QTimer m_timer;
    QPointer<Lumo::MainWindow> m_main;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PrintingDesktop desktop;
    if (qEnvironmentVariableIsSet("LUMO_PROBE_SHOW_READING")) {
        QTimer::singleShot(0, &app, [&app] {
            std::printf("reading: %s\n", qPrintable(Lumo::Testing::shownReading()));
            std::fflush(stdout);
            app.quit();
        });
    }
    if (qEnvironmentVariableIsSet("LUMO_PROBE_REPORT_NAMES"))
        new NameReporter(app);
    return Lumo::runProgram(app, Lumo::programArguments(argc, argv));
}
