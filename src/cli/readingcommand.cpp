/*
 * Turns the parsed reading options into a printed reading. printReading needs --reading, then
 * checkRequest validates in a fixed order: the reading's word, no positional file, then either the
 * saved file (--open) or the names, then the date of birth (skipped with --open), then the time
 * and zone. The first failure becomes a Refusal, written as one line on standard error. A valid
 * Request goes to readingResults, which computes the text and the JSON results for the chosen
 * reading. printReading prints that text, or wraps the results with format, reading, person and
 * text into one JSON object.
 */
#include "readingcommand.h"

#include "common/birthmoment.h"
#include "common/person.h"
#include "profile/karmicprofile.h"
#include "profile/profiletext.h"
#include "readings/astrology/karfile.h"
#include "readings/astrology/nodereading.h"
#include "readings/numerology/karmicdebt.h"
#include "readings/numerology/karmiclessons.h"
#include "readings/numerology/namenumbers.h"
#include "readings/readings.h"
#include "readings/zodiacsign/zodiacsign.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace Lumo {

namespace {

// The option names, shared by readingOptions, which declares them, and by every lookup, so one
// rename reaches both.
const QString ReadingOption = QStringLiteral("reading");
const QString NameOption = QStringLiteral("name");
const QString FirstOption = QStringLiteral("first");
const QString MiddleOption = QStringLiteral("middle");
const QString LastOption = QStringLiteral("last");
const QString BornOption = QStringLiteral("born");
const QString OpenOption = QStringLiteral("open");
const QString JsonOption = QStringLiteral("json");
const QString TimeOption = QStringLiteral("time");
const QString ZoneOption = QStringLiteral("zone");

// Why a reading cannot be given: the message the window would show, why, and what was given.
struct Refusal
{
    QString message;
    // May be empty; writeRefusal then leaves it out.
    QString reason;
    // Empty means the whole command line is quoted in its place.
    QString given;
};

// What the command asks for, checked.
struct Request
{
    Reading reading;
    Person person;
};

// Either a request or why there is none.
struct Checked
{
    // Empty when refused; refusal is then the reason. When set, refusal is left default and
    // unread.
    std::optional<Request> request;
    Refusal refusal;
};

Checked refused(const QString &message, const QString &reason, const QString &given)
{
    return {std::nullopt, {message, reason, given}};
}

// For example "born" and "1990-13-01" give "--born 1990-13-01".
QString optionGiven(const QString &option, const QString &value)
{
    return QStringLiteral("--") + option + u' ' + value;
}

// The readings with first, middle and last name boxes; the others take one name.
bool hasThreeNames(Reading reading)
{
    return reading == Reading::KarmicDebtNumber || reading == Reading::KarmicLessonNumber ||
           reading == Reading::KarmicProfile;
}

// The words of a name: the first is the first name, the last the last name, the words between
// the middle name.
Person splitName(const QString &name)
{
    // simplified collapses runs of spaces, so "Ana  Maria de  Souza" gives first "Ana", middle
    // "Maria de", last "Souza". One word fills only the first name.
    const QStringList words = name.simplified().split(u' ', Qt::SkipEmptyParts);
    Person person;
    if (!words.isEmpty())
        person.firstName = words.constFirst();
    if (words.size() > 1)
        person.lastName = words.constLast();
    if (words.size() > 2)
        person.middleName = words.mid(1, words.size() - 2).join(u' ');
    return person;
}

// The names as the reading's name boxes would hold them, or why they would refuse them.
std::optional<Refusal> takeNames(const QCommandLineParser &parser, Request &request)
{
    const bool whole = parser.isSet(NameOption);
    const bool parts =
        parser.isSet(FirstOption) || parser.isSet(MiddleOption) || parser.isSet(LastOption);
    // Mixing the two forms is refused before any name is read.
    if (whole && parts)
        return Refusal{QStringLiteral("Please Enter Your Name"),
                       QStringLiteral("Give the whole name with --name, or its parts with --first, "
                                      "--middle and --last, not both."),
                       optionGiven(NameOption, parser.value(NameOption))};
    // The parts are simplified one by one; a part that was not given reads as an empty string.
    Person names = whole ? splitName(parser.value(NameOption))
                         : Person{parser.value(FirstOption).simplified(),
                                  parser.value(MiddleOption).simplified(),
                                  parser.value(LastOption).simplified(),
                                  {}};
    // A reading with one name box takes the name as typed, trimmed.
    if (!hasThreeNames(request.reading))
        names = {(whole ? parser.value(NameOption).trimmed() : names.fullName()), {}, {}, {}};
    // Each name goes through nameAsEntered. An empty result refuses, quoting that name; otherwise
    // the name is replaced by the returned form.
    for (QString *name : {&names.firstName, &names.middleName, &names.lastName}) {
        const std::optional<QString> entered = nameAsEntered(*name);
        if (!entered)
            return Refusal{QStringLiteral("Please Enter only Letters"),
                           QStringLiteral("A name holds letters, spaces, hyphens and apostrophes."),
                           *name};
        *name = *entered;
    }
    // With --first, --middle and --last, given stays empty, so the refusal quotes the whole
    // command line.
    const QString given = whole ? optionGiven(NameOption, parser.value(NameOption)) : QString();
    if (!whole && !parts)
        return Refusal{QStringLiteral("Please Enter Your Name"),
                       QStringLiteral("No name was given."), QString()};
    // For example --name "   ", or --last with no --first.
    if (names.firstName.isEmpty())
        return Refusal{hasThreeNames(request.reading)
                           ? QStringLiteral("Please Enter Your First Name")
                           : QStringLiteral("Please Enter Your Name"),
                       QStringLiteral("The name is empty."), given};
    // For example --reading debt --name Ana: one word, so the last name is empty.
    if (hasThreeNames(request.reading) && names.lastName.isEmpty())
        return Refusal{QStringLiteral("Please Enter Your Last Name"),
                       QStringLiteral("A name of one word has no last name."), given};
    if (hasThreeNames(request.reading)) {
        // Checked on the full name after every other name rule has passed; the letters found are
        // named in the message.
        if (const QString letters = uncountableLetters(names.fullName()); !letters.isEmpty())
            return Refusal{uncountableLettersMessage(letters),
                           QStringLiteral("Numerology counts Latin letters."), names.fullName()};
    }
    // Only the names are copied; the date, time and zone are filled by the later steps.
    request.person.firstName = names.firstName;
    request.person.middleName = names.middleName;
    request.person.lastName = names.lastName;
    return std::nullopt;
}

// The date of birth as the reading's lists offer it, or why they do not.
std::optional<Refusal> takeBirthDate(const QCommandLineParser &parser, Request &request)
{
    // The reading's kind holds its allowed years and its messages for impossible days.
    const ReadingKind &kind = readingKind(request.reading);
    const QString wrongDate = QStringLiteral("Please Enter Correct Date Of Birth !");
    if (!parser.isSet(BornOption))
        return Refusal{wrongDate, QStringLiteral("No date of birth was given."), QString()};
    const QString text = parser.value(BornOption);
    const QString given = optionGiven(BornOption, text);
    // Exactly four, two and two digits, so "1990-1-5" is refused. Static, so it is compiled once.
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch parts = isoDate.match(text);
    if (!parts.hasMatch())
        return Refusal{wrongDate, QStringLiteral("Give it as YYYY-MM-DD."), given};
    const int year = parts.captured(1).toInt();
    const int month = parts.captured(2).toInt();
    const int day = parts.captured(3).toInt();
    // The year range is checked before the day, so 1800-02-30 reports the years, not the day.
    if (year < kind.firstYear || year > kind.lastYear)
        return Refusal{wrongDate,
                       QStringLiteral("The reading takes the years %1 to %2.")
                           .arg(kind.firstYear)
                           .arg(kind.lastYear),
                       given};
    // Catches month 00 or 13 and day 00 or 32 before QDate is built.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return Refusal{wrongDate, QStringLiteral("There is no such day."), given};
    const QDate date(year, month, day);
    // With day 1 to 31 already checked, this is February 29 to 31, or the 31st of a 30-day month.
    // For example 1990-02-29 takes februaryMessage and 1990-04-31 takes thirtyFirstMessage.
    if (!date.isValid()) {
        const bool february = month == 2;
        return Refusal{(february ? kind.februaryMessage : kind.thirtyFirstMessage).toString(),
                       QStringLiteral("The month has no such day."), given};
    }
    request.person.birthDate = date;
    return std::nullopt;
}

// The time of birth and the time zone of the place of birth, which the Karmic Profile takes.
std::optional<Refusal> takeBirthMoment(const QCommandLineParser &parser, Request &request)
{
    // With neither option, birthTime stays invalid and timeZone empty; the profile then has no
    // moment of birth.
    if (!parser.isSet(TimeOption) && !parser.isSet(ZoneOption))
        return std::nullopt;
    // Quotes --time when both are given.
    const QString given = parser.isSet(TimeOption)
                              ? optionGiven(TimeOption, parser.value(TimeOption))
                              : optionGiven(ZoneOption, parser.value(ZoneOption));
    if (request.reading != Reading::KarmicProfile)
        return Refusal{QStringLiteral("There is no time of birth to give"),
                       QStringLiteral("--time and --zone go with --reading profile."), given};
    if (parser.isSet(TimeOption)) {
        // Both tests must pass: "7:05" fails the pattern, and "24:00" matches it but gives an
        // invalid time.
        static const QRegularExpression hoursMinutes(QStringLiteral("^\\d{2}:\\d{2}$"));
        const QString text = parser.value(TimeOption);
        const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
        if (!hoursMinutes.match(text).hasMatch() || !time.isValid())
            return Refusal{QStringLiteral("Please Enter the Time of Birth"),
                           QStringLiteral("Give it as HH:MM, from 00:00 to 23:59."), given};
        request.person.birthTime = time;
    }
    // Empty when --zone is absent, which birthMoment reads as Universal Time.
    request.person.timeZone = parser.value(ZoneOption).toUtf8();
    // Called only to refuse a skipped time or an unknown zone; the moment it returns is not kept.
    // It needs birthDate, which checkRequest takes first.
    const BirthMomentResult moment =
        birthMoment(request.person.birthDate, request.person.birthTime, request.person.timeZone);
    if (!moment.moment)
        return Refusal{moment.refusal, QString(), given};
    return std::nullopt;
}

// A saved Karmic Astrology reading, as the window's Open reads it.
std::optional<Refusal> takeSavedReading(const QCommandLineParser &parser, Request &request)
{
    const QString file = parser.value(OpenOption);
    const QString given = optionGiven(OpenOption, file);
    if (request.reading != Reading::KarmicAstrology)
        return Refusal{QStringLiteral("Please Check The File."),
                       QStringLiteral("A saved reading is a Karmic Astrology reading: give "
                                      "--reading astrology."),
                       given};
    // The file supplies the name and the date, so either option beside --open is refused, naming
    // the first one found.
    for (const QString &option : {NameOption, FirstOption, MiddleOption, LastOption, BornOption}) {
        if (parser.isSet(option))
            return Refusal{QStringLiteral("Please Check The File."),
                           QStringLiteral("The name and the date of birth come from the file: "
                                          "give no --%1.")
                               .arg(option),
                           given};
    }
    const SavedReadingFile saved = readSavedReading(file);
    if (!saved.reading)
        return Refusal{QStringLiteral("Please Check The File."), saved.refusal, given};
    // The file's name goes whole into firstName; the middle and last names stay empty.
    request.person.firstName = saved.reading->name;
    request.person.birthDate = saved.reading->birthDate;
    return std::nullopt;
}

Checked checkRequest(const QCommandLineParser &parser)
{
    // value is empty when --reading was given no word, and readingNamed then decides.
    const QString word = parser.value(ReadingOption);
    const std::optional<Reading> reading = readingNamed(word);
    if (!reading)
        return refused(QStringLiteral("There is no such reading"),
                       QStringLiteral("The readings are astrology, debt, lessons, soulmate, "
                                      "spiritual and profile."),
                       optionGiven(ReadingOption, word));
    // A file is only read through --open here; a positional one is refused.
    if (!parser.positionalArguments().isEmpty())
        return refused(QStringLiteral("Please Check The File."),
                       QStringLiteral("A reading opens a saved reading with --open."),
                       parser.positionalArguments().join(u' '));
    Request request{*reading, {}};
    // With --open the file replaces the name options.
    const std::optional<Refusal> refusal =
        parser.isSet(OpenOption) ? takeSavedReading(parser, request) : takeNames(parser, request);
    if (refusal)
        return {std::nullopt, *refusal};
    if (!parser.isSet(OpenOption)) {
        if (const std::optional<Refusal> dateRefusal = takeBirthDate(parser, request))
            return {std::nullopt, *dateRefusal};
    }
    // Last, because it reads the birth date that the previous step set.
    if (const std::optional<Refusal> momentRefusal = takeBirthMoment(parser, request))
        return {std::nullopt, *momentRefusal};
    return {request, {}};
}

// A text as its display page shows it, in lines ended by line feeds, with no empty lines at its
// end.
QString shownText(const QString &text)
{
    // For example "a\r\nb\r\n\r\n" becomes "a\nb"; printReading adds the final line feed back.
    QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    return shown;
}

QString signNameOrNone(std::optional<Zodiac::Sign> sign)
{
    return sign ? signName(*sign) : QString();
}

// The reading's text and its results, as JSON values named the same in every reading.
std::pair<QString, QJsonObject> readingResults(const Request &request)
{
    const Person &person = request.person;
    const QString name = person.fullName();
    const QDate &date = person.birthDate;
    QJsonObject results;
    // Without nodes the northNode and southNode keys are left out, not set empty.
    const auto addNodes = [&results](const NodeReading &reading) {
        if (reading.nodes) {
            results.insert(QStringLiteral("northNode"), signName(reading.nodes->north));
            results.insert(QStringLiteral("southNode"), signName(reading.nodes->south));
        }
    };
    // Every change of sign on the day of birth, as the readings tell of them.
    QJsonArray changes;
    // Collects into one array across calls, so the profile lists the north node's, Juno's and
    // Neptune's changes together, each labelled by body.
    const auto addChanges = [&changes](const char *body, const QList<SignChangeMoment> &moments) {
        for (const SignChangeMoment &moment : moments) {
            changes.append(
                QJsonObject{{QStringLiteral("body"), QLatin1String(body)},
                            {QStringLiteral("from"), signName(moment.from)},
                            {QStringLiteral("to"), signName(moment.to)},
                            {QStringLiteral("at"),
                             changeTime(moment).toString(QStringLiteral("yyyy-MM-ddTHH:mmZ"))}});
        }
    };
    // Adds the "changes" key, as an empty array when there are none. The debt and lessons readings
    // do not call it, so their results have no such key.
    const auto withChanges = [&results, &changes](const QString &text) {
        results.insert(QStringLiteral("changes"), changes);
        return std::pair{text, results};
    };
    const auto lessons = [](const QList<int> &digits) {
        QJsonArray array;
        for (const int digit : digits)
            array.append(digit);
        return array;
    };
    switch (request.reading) {
    case Reading::KarmicAstrology: {
        const NodeReading reading = nodeReading(name, date);
        addNodes(reading);
        addChanges("northNode", reading.changes);
        // Unlike debt and lessons, this text is not passed through shownText.
        return withChanges(nodeReadingText(reading));
    }
    case Reading::KarmicDebtNumber: {
        const int debt = karmicDebtNumber(nameNumbers(name), date.day());
        results.insert(QStringLiteral("karmicDebt"), debt);
        return {shownText(karmicDebtReading(name, debt)), results};
    }
    case Reading::KarmicLessonNumber:
        results.insert(QStringLiteral("karmicLessons"), lessons(missingLessonDigits(name)));
        return {shownText(karmicLessonReading(name)), results};
    case Reading::ZodiacSoulmateSign: {
        const std::optional<Zodiac::Sign> sign = junoSign(date);
        const QList<SignChangeMoment> dayChanges = ZodiacSoulmateSign.changesOn(date);
        results.insert(QStringLiteral("juno"), signNameOrNone(sign));
        addChanges("juno", dayChanges);
        return withChanges(zodiacSignText(ZodiacSoulmateSign, sign, dayChanges));
    }
    case Reading::ZodiacSpiritualSign: {
        const std::optional<Zodiac::Sign> sign = neptuneSign(date);
        const QList<SignChangeMoment> dayChanges = ZodiacSpiritualSign.changesOn(date);
        results.insert(QStringLiteral("neptune"), signNameOrNone(sign));
        addChanges("neptune", dayChanges);
        return withChanges(zodiacSignText(ZodiacSpiritualSign, sign, dayChanges));
    }
    case Reading::KarmicProfile: {
        const KarmicProfile profile = karmicProfile(person);
        addNodes(profile.nodes);
        results.insert(QStringLiteral("karmicDebt"), profile.debtNumber);
        results.insert(QStringLiteral("karmicLessons"), lessons(profile.lessonDigits));
        results.insert(QStringLiteral("juno"), signNameOrNone(profile.soulmateSign));
        results.insert(QStringLiteral("neptune"), signNameOrNone(profile.spiritualSign));
        addChanges("northNode", profile.nodes.changes);
        addChanges("juno", profile.junoChanges);
        addChanges("neptune", profile.neptuneChanges);
        return withChanges(profileText(profile));
    }
    }
    // Each enum case returns above, so this is reached only for a value outside the enum.
    Q_UNREACHABLE();
}

QJsonObject personObject(const Request &request)
{
    const Person &person = request.person;
    // The middle name is omitted when empty; the time and zone only when given.
    QJsonObject object{{QStringLiteral("name"), person.fullName()},
                       {QStringLiteral("born"), person.birthDate.toString(Qt::ISODate)}};
    if (hasThreeNames(request.reading)) {
        object.insert(QStringLiteral("first"), person.firstName);
        if (!person.middleName.isEmpty())
            object.insert(QStringLiteral("middle"), person.middleName);
        object.insert(QStringLiteral("last"), person.lastName);
    }
    if (person.birthTime.isValid())
        object.insert(QStringLiteral("time"), person.birthTime.toString(QStringLiteral("HH:mm")));
    if (!person.timeZone.isEmpty())
        object.insert(QStringLiteral("zone"), QString::fromUtf8(person.timeZone));
    return object;
}

// Written as UTF-8 bytes and flushed on each call, so standard output and standard error keep
// their order.
void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// One line: the message as the window shows it, why, and what was given.
void writeRefusal(const Refusal &refusal, const QStringList &arguments)
{
    QString line = QCoreApplication::applicationName() + QStringLiteral(": ") + refusal.message;
    // "There is no such reading" gains a period; a message ending in "!" is left alone.
    if (!line.endsWith(u'.') && !line.endsWith(u'!'))
        line += u'.';
    if (!refusal.reason.isEmpty())
        line += u' ' + refusal.reason;
    // Falls back to the arguments after the program's name.
    const QString given = refusal.given.isEmpty() ? arguments.mid(1).join(u' ') : refusal.given;
    line += QStringLiteral(" (") + given + QStringLiteral(")");
    // simplified keeps it to one line even when the message or what was given holds line breaks.
    write(stderr, line.simplified() + u'\n');
}

} // namespace

// json is the only option with no value name, so it is a flag.
QList<QCommandLineOption> readingOptions()
{
    return {
        {ReadingOption,
         QStringLiteral("Prints a reading instead of opening a window: astrology, debt, lessons, "
                        "soulmate, spiritual or profile."),
         QStringLiteral("reading")},
        {NameOption,
         QStringLiteral("The name, as typed into the reading's name box. debt, lessons and "
                        "profile take its first word as the first name, its last word as the "
                        "last name, and the words between as the middle name."),
         QStringLiteral("name")},
        {FirstOption, QStringLiteral("The first name, in place of --name."),
         QStringLiteral("first")},
        {MiddleOption, QStringLiteral("The middle name, in place of --name."),
         QStringLiteral("middle")},
        {LastOption, QStringLiteral("The last name, in place of --name."), QStringLiteral("last")},
        {BornOption, QStringLiteral("The date of birth, as YYYY-MM-DD."), QStringLiteral("date")},
        {OpenOption,
         QStringLiteral("A saved Karmic Astrology reading to print (with --reading "
                        "astrology), as Open shows it."),
         QStringLiteral("file")},
        {TimeOption,
         QStringLiteral("The time of birth, as HH:MM on a 24-hour clock (profile only): every sign "
                        "is the one at that moment."),
         QStringLiteral("time")},
        {ZoneOption,
         QStringLiteral("The time zone of the place of birth, as AREA/CITY (profile only; "
                        "Universal Time where not given)."),
         QStringLiteral("zone")},
        {JsonOption, QStringLiteral("Prints the reading as one JSON object.")},
    };
}

void addReadingOptions(QCommandLineParser &parser)
{
    parser.addOptions(readingOptions());
}

int printReading(const QCommandLineParser &parser, const QStringList &arguments)
{
    // isTerminalCommand sends any reading option here, so for example --name alone arrives without
    // --reading.
    if (!parser.isSet(ReadingOption)) {
        writeRefusal({QStringLiteral("There is no reading to give"),
                      QStringLiteral("The reading's options go with --reading."), QString()},
                     arguments);
        return ReadingCommandFailed;
    }
    const Checked checked = checkRequest(parser);
    if (!checked.request) {
        writeRefusal(checked.refusal, arguments);
        return ReadingCommandFailed;
    }
    const Request &request = *checked.request;
    // Computed before --json is looked at, so both outputs carry the same text.
    const auto [text, results] = readingResults(request);
    if (!parser.isSet(JsonOption)) {
        write(stdout, text + u'\n');
        return 0;
    }
    // The reading's results come first; format, reading, person and text are added beside them.
    QJsonObject object = results;
    object.insert(QStringLiteral("format"), 1);
    object.insert(QStringLiteral("reading"), readingKind(request.reading).word.toString());
    object.insert(QStringLiteral("person"), personObject(request));
    object.insert(QStringLiteral("text"), text);
    write(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
    return 0;
}

} // namespace Lumo
