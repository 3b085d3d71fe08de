/*
 * Decides whether a command line is answered on the terminal, and answers it. isTerminalCommand
 * only scans the raw arguments for the names of the help, version and reading options, with no
 * full parse. runTerminalCommand then builds the program's complete parser through
 * addProgramOptions, parses, and hands the work to Qt's help or version output or to printReading.
 * The application name that setProgramName sets starts each error line and is shown by --version.
 */
#include "commandline.h"

#include "common/buildconfig.h"
#include "readingcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace Lumo {

namespace {

// Every name of the options the terminal answers: the help (with Qt's --help-all), the version
// and the reading's.
QStringList terminalOptionNames()
{
    // A throwaway parser, used only to learn the names Qt gives the help and version options, so
    // the list matches what the real parser accepts. help-all is added by hand because the help
    // option's names do not include it.
    QCommandLineParser parser;
    QStringList names = parser.addHelpOption().names() + parser.addVersionOption().names();
    names.append(QStringLiteral("help-all"));
    for (const QCommandLineOption &option : readingOptions())
        names += option.names();
    return names;
}

} // namespace

void setProgramName()
{
    QCoreApplication::setOrganizationName(QStringLiteral(LUMO_PROGRAM_NAME));
    QCoreApplication::setApplicationName(QStringLiteral(LUMO_PROGRAM_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMO_PROGRAM_VERSION));
}

void addProgramOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Karmic astrology and numerology readings from a name and a date of "
                       "birth. With --reading, prints a reading on the terminal instead of "
                       "opening a window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A saved Karmic Astrology reading (.kar) to open."),
                                 QStringLiteral("[file]"));
    addReadingOptions(parser);
}

bool isTerminalCommand(const QStringList &arguments)
{
    // Static, so the list is built once per process.
    static const QStringList terminalOptions = terminalOptionNames();
    // Starts at 1 to skip the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break; // everything after it is a file
        // Plain words such as a file name, and a lone "-", are not options.
        if (!argument.startsWith(u'-') || argument.size() < 2)
            continue;
        // Strips one or two dashes, so "-h" gives "h" and "--reading=debt" gives "reading=debt";
        // the next step cuts that to "reading".
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        name = name.section(u'=', 0, 0);
        if (terminalOptions.contains(name))
            return true;
    }
    return false;
}

int runTerminalCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    addProgramOptions(parser);
    // parse, not process, so a bad option gives ReadingCommandFailed here instead of Qt ending the
    // program.
    if (!parser.parse(arguments)) {
        // The reading's options are among the program's: a reading's mistake is said as one.
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText()));
        return ReadingCommandFailed;
    }
    // showHelp and showVersion end the process, so help outranks version, and both outrank a
    // reading.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    return printReading(parser, arguments);
}

} // namespace Lumo
