#include "app/startup.h"
#include "cli/commandline.h"
#include "common/filenames.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The help, the version and a reading are printed on the terminal: they need the engine
    // alone, and no display, font or lock.
    if (Lumo::isTerminalCommand(Lumo::programArguments(argc, argv))) {
        QCoreApplication terminal(argc, argv);
        Lumo::setProgramName();
        return Lumo::runTerminalCommand(Lumo::programArguments(argc, argv));
    }
    QApplication app(argc, argv);
    // argc and argv now hold what QApplication left: the program's own arguments.
    return Lumo::runProgram(app, Lumo::programArguments(argc, argv));
}
