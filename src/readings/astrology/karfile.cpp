#include "karfile.h"

#include "common/birthyears.h"
#include "common/filenames.h"
#include "common/names.h"
#include "common/shift.h"

#include <QByteArrayView>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Lumo {

namespace {

constexpr int KarFieldCount = 4;

// A field longer than a line's bytes is cut there, and the rest of its line is skipped. No more
// than MaxFileBytes are read at all, so a wrong file cannot hang the program or fill memory: a
// line that runs past that budget simply ends it, and the lines after it are missing. The longest
// name the name box takes (a QLineEdit's 32767 characters, up to 4 bytes each in UTF-8) still
// fits a line, so every name the program saves reads back whole.
constexpr qsizetype LongestName = 32767;
constexpr qsizetype MaxFileBytes = 4 * LongestName + 1024;

// The first version of the file holds shifted single-byte lines; later ones start with a line
// "%KAR" and their number, in characters that the first version's reading turns into nothing, so
// that a program that knows only the first version refuses them as no saved reading.
constexpr int FirstVersion = 1;
constexpr int NamesInUtf8 = 2;
constexpr int LatestVersion = NamesInUtf8;
constexpr QByteArrayView VersionTag = "%KAR ";

QByteArray encodedLine(const QString &text)
{
    return (shiftEncode(text) + CrLf).toLatin1();
}

// The first version keeps a character whose code is at most 170, which its shift keeps.
bool fitsFirstVersion(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 170; });
}

QByteArray readAtMost(QIODevice &device, qsizetype maxBytes)
{
    QByteArray data;
    if (!device.isReadable())
        return data;
    while (data.size() < maxBytes) {
        const QByteArray chunk = device.read(maxBytes - data.size());
        if (chunk.isEmpty())
            break;
        data.append(chunk);
    }
    return data;
}

qsizetype lineEndPosition(QByteArrayView text)
{
    const auto end =
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    return end - text.begin();
}

// Length of the line end at position: 2 for CR LF, 1 for a lone CR or LF, 0 at the end of text.
qsizetype lineEndLength(QByteArrayView text, qsizetype position)
{
    if (position >= text.size())
        return 0;
    const bool crLf =
        text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n';
    return crLf ? 2 : 1;
}

// The first line of the text and the text after it.
std::pair<QByteArrayView, QByteArrayView> firstLine(QByteArrayView text)
{
    const qsizetype end = lineEndPosition(text);
    return {text.first(end), text.sliced(end + lineEndLength(text, end))};
}

// Up to maxLines lines of the first version, decoded; fewer when the text ends first.
QStringList shiftedLines(QByteArrayView text, int maxLines)
{
    QStringList lines;
    while (lines.size() < maxLines && !text.isEmpty()) {
        const auto [line, rest] = firstLine(text);
        lines.append(
            shiftDecode(QString::fromLatin1(line.first(std::min(line.size(), LongestName)))));
        text = rest;
    }
    return lines;
}

// Up to maxLines lines of UTF-8 text; nothing when a line is not UTF-8.
std::optional<QStringList> utf8Lines(QByteArrayView text, int maxLines)
{
    QStringList lines;
    while (lines.size() < maxLines && !text.isEmpty()) {
        const auto [line, rest] = firstLine(text);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        lines.append(decoder(line.first(std::min(line.size(), 4 * LongestName))));
        if (decoder.hasError())
            return std::nullopt;
        text = rest;
    }
    return lines;
}

// The version a file says it is of, and what follows that line; the first version says none.
// Nothing for a line that starts as a version's but gives no number after the first version.
std::optional<std::pair<int, QByteArrayView>> fileVersion(QByteArrayView text)
{
    if (!text.startsWith(VersionTag))
        return std::pair{FirstVersion, text};
    const auto [line, rest] = firstLine(text);
    bool isNumber = false;
    const int version = line.sliced(VersionTag.size()).toByteArray().toInt(&isNumber);
    if (!isNumber || version <= FirstVersion)
        return std::nullopt;
    return std::pair{version, rest};
}

const QString NotASavedReading = QStringLiteral("It is not a saved reading.");
const QString NotARegularFile = QStringLiteral("It is not a regular file.");

QString cannotRead(const QString &error)
{
    return QStringLiteral("It could not be read: %1.").arg(error);
}

// Opens a regular file for reading. On Unix the open itself cannot block (O_NONBLOCK) and the
// type is checked again on the open handle, so a file swapped for a FIFO or a device after the
// first look is still refused. Gives the refusal, or an empty text when the file is open.
QString openRegularFile(QFile &file)
{
#ifdef Q_OS_UNIX
    // The name's bytes as the system gave them, also where they are not UTF-8.
    const QByteArray nativePath = nativeFileName(file.fileName());
    struct stat status = {};
    if (::stat(nativePath.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotARegularFile;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return cannotRead(qt_error_string(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return NotARegularFile;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannotRead(file.errorString());
    }
#else
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile())
        return NotARegularFile;
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(file.errorString());
#endif
    return {};
}

bool isListedDay(const QString &day)
{
    const int number = day.toInt();
    return number >= 1 && number <= 31 && day == QString::number(number);
}

bool isListedYear(const QString &year)
{
    const int number = year.toInt();
    return number >= FirstBirthYear && number <= LastBirthYear && year == QString::number(number);
}

// 1 to 12 for a month name as the lists hold it, 0 for any other text.
int monthNumber(const QString &monthName)
{
    return int(monthNames().indexOf(monthName)) + 1;
}

// Why the date of birth cannot be shown, or an empty text: the day, month name and year must be
// as the input form's lists hold them, and a real calendar date.
QString birthDateRefusal(const KarFields &fields)
{
    const int month = monthNumber(fields.monthName);
    if (!isListedDay(fields.day) || month == 0 || !isListedYear(fields.year))
        return QStringLiteral("Its date of birth is outside the lists.");
    if (!QDate::isValid(fields.year.toInt(), month, fields.day.toInt()))
        return QStringLiteral("Its date of birth is not a calendar date.");
    return {};
}

} // namespace

QByteArray encodeKarFile(const SavedReading &reading)
{
    const QDate &date = reading.birthDate;
    const QStringList fields{reading.name, QString::number(date.day()),
                             monthNames().value(date.month() - 1), QString::number(date.year())};
    QByteArray bytes;
    if (fitsFirstVersion(reading.name)) {
        for (const QString &field : fields)
            bytes += encodedLine(field);
        return bytes;
    }
    bytes = VersionTag.toByteArray() + QByteArray::number(NamesInUtf8) + "\r\n";
    for (const QString &field : fields)
        bytes += (field + CrLf).toUtf8();
    return bytes;
}

std::optional<KarFields> readKarFile(QIODevice &device)
{
    // Only the first four lines of fields count; anything after them is ignored.
    const QByteArray head = readAtMost(device, MaxFileBytes);
    const auto version = fileVersion(head);
    if (!version)
        return std::nullopt;
    const auto [number, text] = *version;
    if (number > LatestVersion) {
        KarFields later;
        later.version = number;
        return later;
    }
    const std::optional<QStringList> lines =
        number == FirstVersion ? shiftedLines(text, KarFieldCount) : utf8Lines(text, KarFieldCount);
    if (!lines || lines->size() < KarFieldCount)
        return std::nullopt;
    const QString &name = lines->at(0);
    const bool hasControl = std::any_of(
        name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (name.trimmed().isEmpty() || hasControl)
        return std::nullopt;
    return KarFields{number, name, lines->at(1), lines->at(2), lines->at(3)};
}

SavedReadingFile readSavedReading(const QString &filePath)
{
    if (const QString host = remoteFileHost(filePath); !host.isEmpty())
        return {.reading = std::nullopt,
                .refusal = QStringLiteral("It is on another computer: %1.").arg(host)};
    if (!isKarFileName(filePath))
        return {.reading = std::nullopt, .refusal = NotASavedReading};
    QFile file(filePath);
    if (QString refusal = openRegularFile(file); !refusal.isEmpty())
        return {.reading = std::nullopt, .refusal = refusal};
    return readSavedReading(file);
}

SavedReadingFile readSavedReading(QIODevice &device)
{
    const std::optional<KarFields> fields = readKarFile(device);
    if (!fields)
        return {.reading = std::nullopt, .refusal = NotASavedReading};
    if (fields->version > LatestVersion)
        return {.reading = std::nullopt,
                .refusal = QStringLiteral("It was saved by a later version of the program, as "
                                          "version %1 of saved readings.")
                               .arg(fields->version)};
    if (QString refusal = birthDateRefusal(*fields); !refusal.isEmpty())
        return {.reading = std::nullopt, .refusal = refusal};
    const QDate birthDate(fields->year.toInt(), monthNumber(fields->monthName),
                          fields->day.toInt());
    return {.reading = SavedReading{fields->name, birthDate}, .refusal = {}};
}

QString savedReadingRefusalMessage(const QString &filePath, const QString &refusal)
{
    // An address is shown as it was given; a path as the system writes it.
    const QString shown = remoteFileHost(filePath).isEmpty()
                              ? QDir::toNativeSeparators(fileNameForDisplay(filePath))
                              : filePath;
    return QStringLiteral("Please Check The File.\n%1: %2").arg(shown, refusal);
}

bool isKarFileName(const QString &fileName)
{
    return fileName.endsWith(QLatin1StringView("kar"), Qt::CaseSensitive);
}

} // namespace Lumo
