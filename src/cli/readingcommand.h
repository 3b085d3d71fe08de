#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

class QCommandLineParser;

namespace Lumo {

// The status of a reading command that was given bad input: an unknown reading or option, a name
// or a date of birth missing or wrong, a file that is no saved reading.
inline constexpr int ReadingCommandFailed = 2;

// The options of a reading on the terminal:
//   --reading READING [--name NAME | --first FIRST [--middle MIDDLE] --last LAST]
//             --born YYYY-MM-DD [--json]
//   --reading astrology --open FILE.kar [--json]
QList<QCommandLineOption> readingOptions();
void addReadingOptions(QCommandLineParser &parser);

// Prints the reading the parsed command line asks for on standard output, in UTF-8: its text as
// its display page shows it, or with --json one JSON object with its results and that text. Bad
// input prints nothing there but one line on standard error: the message the window would show,
// why, and what was given. Gives the status the program ends with: 0, or ReadingCommandFailed.
// arguments are the command line's, to say what was given.
int printReading(const QCommandLineParser &parser, const QStringList &arguments);

} // namespace Lumo
