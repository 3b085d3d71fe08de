#pragma once

#include <QStringList>

class QCommandLineParser;

namespace Lumo {

// Gives the application object the program's name (as the organization's name too, so the
// settings live in <configuration folder>/LumoFreeTessaray/LumoFreeTessaray.conf) and version.
void setProgramName();

// The program's command line, the same whether it opens a window or prints on the terminal: the
// help and version options, a saved reading to open in the window, and the options that print a
// reading instead.
void addProgramOptions(QCommandLineParser &parser);

// True when the command line asks for what the terminal answers: the help, the version, or a
// reading (any of the reading's options). Such a command needs no display.
bool isTerminalCommand(const QStringList &arguments);

// Answers a terminal command from the application's arguments (the program's name first) and
// gives the status the program ends with. The help and the version end the program themselves.
int runTerminalCommand(const QStringList &arguments);

} // namespace Lumo
