/*
 * Checks how saved reading files are written and read back. encodeKarFile turns a name and birth
 * date into bytes. readKarFile reads any QIODevice into KarFields, or returns nothing for a
 * refused file. readSavedReading and savedReadingRefusalMessage add the refusal text and the
 * message a user sees. The tests pin the exact bytes of both file versions, round-trip names in
 * several scripts, run the reader over a table of damaged input, and feed it random and endless
 * data to check that fields stay bounded and that reading stops. isKarFileName is checked on file
 * names alone.
 */
#include "readings/astrology/karfile.h"
#include "support/karlines.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumo;
using namespace Lumo::Testing;

// An endless file: repeats its pattern for as long as it is read, and counts what it gave.
class EndlessDevice : public QIODevice
{
public:
    // pattern must not be empty, since readData indexes it modulo its size.
    explicit EndlessDevice(const QByteArray &repeated) : pattern(repeated) {}
    // Total bytes handed out so far. It is both the read position within the pattern and the
    // figure the endless-file test bounds.
    qint64 delivered = 0;

    // Sequential, so QIODevice offers no size or end to stop at; a reader only stops by its own
    // choice.
    bool isSequential() const override { return true; }

protected:
    // Always fills the whole request and never returns 0 or -1, so the data has no end. Example:
    // with a 3-byte pattern, delivered 4 and maxSize 2, it copies pattern[1] and pattern[2], then
    // delivered becomes 6.
    qint64 readData(char *data, qint64 maxSize) override
    {
        for (qint64 i = 0; i < maxSize; ++i)
            data[i] = pattern[(delivered + i) % pattern.size()];
        delivered += maxSize;
        return maxSize;
    }
    // Writes are refused; the device only serves reads.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray pattern;
};

class tst_KarFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodesTheExactBytes();
    void roundTrip_data();
    void roundTrip();
    void eachNameWritesTheVersionItNeeds_data();
    void eachNameWritesTheVersionItNeeds();
    void laterVersionIsRefusedWithItsNumber();
    void read_data();
    void read();
    void randomBytesGiveBoundedFields();
    void endlessFileReturnsBoundedFields_data();
    void endlessFileReturnsBoundedFields();
    void isKarFileName_data();
    void isKarFileName();
};

namespace {

// Wraps the bytes in a read-only QBuffer so the reader takes them from a device, as it would from
// a file.
std::optional<KarFields> readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readKarFile(buffer);
}

// The four fields, or no entry at all for a refused file.
QStringList asList(const std::optional<KarFields> &fields)
{
    if (!fields)
        return {};
    // The order is name, day, month name, year, matching every expected list in the data tables.
    return {fields->name, fields->day, fields->monthName, fields->year};
}

// The name box's longest text, a QLineEdit's default maximum length.
constexpr qsizetype MaxFieldLength = 32767;

} // namespace

// Pins the first version's bytes for one name and date. The file has no version line: just four
// shifted lines, each ending in CR LF (0D0A).
void tst_KarFile::encodesTheExactBytes()
{
    const QByteArray expected = QByteArray::fromHex("96A3A30D0A8A0D0AA2B6CE0D0A868E8B850D0A");
    QCOMPARE(encodeKarFile({QStringLiteral("ANN"), QDate(1960, 5, 5)}), expected);
}

// Rows cover the first and last days of the date lists, names at the name box's maximum length in
// both one-byte and multi-byte scripts, and a character outside the Basic Multilingual Plane.
void tst_KarFile::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");

    // clang-format off
    QTest::newRow("ANN")                        << "ANN"                        << QDate(1960, 5, 5);
    QTest::newRow("two words, last day")        << "MARY ANN SMITH"             << QDate(2009, 12, 31);
    QTest::newRow("first day of the lists")     << "ANN"                        << QDate(1900, 1, 1);
    QTest::newRow("last day of the lists")      << "ANN"                        << QDate(2100, 12, 31);
    // Exactly MaxFieldLength characters: a name this long must come back whole, not cut.
    QTest::newRow("longest name the box takes") << QString(MaxFieldLength, 'A') << QDate(1940, 1, 1);
    QTest::newRow("accented Latin-1")           << "JOSÉ"                       << QDate(1960, 5, 5);
    QTest::newRow("Polish")                     << "ŁUCJA NOWAK"                << QDate(1960, 5, 5);
    QTest::newRow("Cyrillic")                   << "ИВАН ПЕТРОВ"                << QDate(2100, 12, 31);
    QTest::newRow("longest Cyrillic name")      << QString(MaxFieldLength, u'Ж') << QDate(1940, 1, 1);
    // The emoji is a surrogate pair of two QChars in QString and four bytes in UTF-8.
    QTest::newRow("outside the BMP")            << "ANN 😀"                      << QDate(1960, 5, 5);
    // clang-format on
}

void tst_KarFile::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QBuffer buffer;
    buffer.setData(encodeKarFile({name, birthDate}));
    buffer.open(QIODevice::ReadOnly);
    // This reader also gives a refusal text, which is printed if the round trip is refused.
    const SavedReadingFile saved = readSavedReading(buffer);
    QVERIFY2(saved.reading, qPrintable(saved.refusal));
    // Name and date must come back equal, field for field.
    QCOMPARE(*saved.reading, (SavedReading{name, birthDate}));
}

void tst_KarFile::eachNameWritesTheVersionItNeeds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // shiftedDate holds the same three date lines in the first version's encoding; they are the
    // bytes that end the file expected in encodesTheExactBytes.
    const QByteArray date = "5\r\nMay\r\n1960\r\n";
    const QByteArray shiftedDate = QByteArray::fromHex("8A0D0AA2B6CE0D0A868E8B850D0A");
    // The first version shifts codes up to 170 into one byte each; a name with any other
    // character (É is 201) is written as the second version, in UTF-8 after its version line.
    // clang-format off
    QTest::newRow("ASCII: first version")       << "ANN O'NEIL-LEE" << QByteArray::fromHex("96A3A375A47CA39A9EA182A19A9A0D0A") + shiftedDate;
    // U+00AA is code 170, the highest code the first version takes, so this name still stays in
    // the first version.
    QTest::newRow("code 170: first version")    << "ANN\u00AA"     << QByteArray::fromHex("96A3A3FF0D0A") + shiftedDate;
    QTest::newRow("accented Latin-1: second")   << "JOSÉ"           << "%KAR 2\r\nJOS\xC3\x89\r\n" + date;
    QTest::newRow("Polish: second")             << "ŁUCJA NOWAK"    << "%KAR 2\r\n\xC5\x81UCJA NOWAK\r\n" + date;
    QTest::newRow("Cyrillic: second")           << "ИВАН"           << "%KAR 2\r\n\xD0\x98\xD0\x92\xD0\x90\xD0\x9D\r\n" + date;
    // clang-format on
}

void tst_KarFile::eachNameWritesTheVersionItNeeds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeKarFile({name, QDate(1960, 5, 5)}), bytes);
    const std::optional<KarFields> fields = readBytes(bytes);
    QVERIFY(fields);
    // The reader reports which version it read: 2 when the bytes open with the version line,
    // otherwise 1.
    QCOMPARE(fields->version, bytes.startsWith("%KAR 2") ? 2 : 1);
    QCOMPARE(asList(fields), (QStringList{name, "5", "May", "1960"}));
}

// A program that knows versions 1 and 2 cannot tell what a later one holds: it says which version
// the file is of rather than calling it no saved reading.
void tst_KarFile::laterVersionIsRefusedWithItsNumber()
{
    // The path overload is used here, so the bytes go to a real file in a temporary directory;
    // QTemporaryDir removes it when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("later.kar"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%KAR 3\r\nANN\r\n5\r\nMay\r\n1960\r\n");
    file.close();

    const SavedReadingFile saved = readSavedReading(path);
    QVERIFY(!saved.reading);
    QVERIFY2(saved.refusal.contains(QStringLiteral("later version")), qPrintable(saved.refusal));
    QVERIFY2(saved.refusal.contains(QStringLiteral("version 3")), qPrintable(saved.refusal));
    // The user's message starts with a fixed first line, and the rest ends with the reader's own
    // refusal, so the version number reaches the user.
    const QString message = savedReadingRefusalMessage(path, saved.refusal);
    QCOMPARE(message.section(u'\n', 0, 0), QStringLiteral("Please Check The File."));
    QVERIFY2(message.section(u'\n', 1).endsWith(saved.refusal), qPrintable(message));
}

void tst_KarFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");

    // These four are the first-version lines from encodesTheExactBytes, reused below to build
    // damaged files.
    const QByteArray ann = QByteArray::fromHex("96A3A3");
    const QByteArray five = QByteArray::fromHex("8A");
    const QByteArray may = QByteArray::fromHex("A2B6CE");
    const QByteArray year = QByteArray::fromHex("868E8B85");

    // Refused files give no fields at all.
    // clang-format off
    QTest::newRow("empty file")                    << QByteArray()                                        << QStringList{};
    // Fewer than four lines are refused, even when every line present is valid.
    QTest::newRow("two lines")                     << ann + "\r\n" + five + "\r\n"                        << QStringList{};
    QTest::newRow("three lines")                   << ann + "\r\n" + five + "\r\n" + may + "\r\n"         << QStringList{};
    QTest::newRow("empty name")                    << karLines("", "1", "January", "1940")               << QStringList{};
    QTest::newRow("name of only spaces")           << karLines("   ", "1", "January", "1940")            << QStringList{};
    // Spaces around a name are kept as they are; a name made only of spaces is refused.
    QTest::newRow("name padded with spaces")       << karLines(" ANN ", "5", "May", "1960")              << QStringList{" ANN ", "5", "May", "1960"};
    // Only the first four lines are read, so a fifth line is ignored.
    QTest::newRow("fifth line ignored")            << ann + "\r\n" + five + "\r\n" + may + "\r\n" + year + "\r\n" + ann + "\r\n" << QStringList{"ANN", "5", "May", "1960"};
    // A lone LF or a lone CR ends a line just as CR LF does, and the last line needs no line end.
    QTest::newRow("lone LF")                       << ann + "\n" + five + "\n" + may + "\n" + year + "\n" << QStringList{"ANN", "5", "May", "1960"};
    QTest::newRow("lone CR, no end on last line")  << ann + "\r" + five + "\r" + may + "\r" + year        << QStringList{"ANN", "5", "May", "1960"};
    // CR LF, LF and CR each end one empty line here, so the name is empty and the file is refused.
    QTest::newRow("empty lines")                   << QByteArray("\r\n\n\r") + year                       << QStringList{};
    // Text written without the first version's shift is refused.
    QTest::newRow("unshifted capitals")            << QByteArray("ANN\r\n5\r\nMay\r\n1960\r\n")           << QStringList{};
    // "a" decodes to a control character.
    QTest::newRow("unshifted text")                << QByteArray("ann\r\n5\r\nmay\r\n1960\r\n")           << QStringList{};
    // One character in the name that decodes as control refuses the whole file.
    QTest::newRow("control character in the name") << QByteArray::fromHex("96A3A35F") + "\r\n" + five + "\r\n" + may + "\r\n" + year << QStringList{};
    // Codes below 85 vanish in decoding; 0xFF decodes to 170.
    QTest::newRow("long name cut")                 << QByteArray(MaxFieldLength + 1000, '\x96') + "\r\n" + five + "\r\n" + may + "\r\n" + year << QStringList{QString(MaxFieldLength, 'A'), "5", "May", "1960"};
    // The empty day, month and year lines are accepted here; only the name has to be non-empty.
    QTest::newRow("binary with NUL")               << QByteArray::fromHex("9600A3FF0D0A01020D0D0A0D0A")   << QStringList{"AN" + QString(QChar(170)), "", "", ""};
    QTest::newRow("second version")                << QByteArray("%KAR 2\r\nANN\r\n5\r\nMay\r\n1960\r\n")      << QStringList{"ANN", "5", "May", "1960"};
    QTest::newRow("second version, lone LF")       << QByteArray("%KAR 2\nANN\n5\nMay\n1960")               << QStringList{"ANN", "5", "May", "1960"};
    // The second version also needs four lines after its version line.
    QTest::newRow("second version, three lines")   << QByteArray("%KAR 2\r\nANN\r\n5\r\nMay\r\n")           << QStringList{};
    // A byte that is not valid UTF-8 refuses a second-version file instead of being replaced.
    QTest::newRow("second version, no UTF-8")      << QByteArray("%KAR 2\r\nJOS\xC9\r\n5\r\nMay\r\n1960\r\n") << QStringList{};
    QTest::newRow("second version, empty name")    << QByteArray("%KAR 2\r\n \r\n5\r\nMay\r\n1960\r\n")   << QStringList{};
    // A tab inside a second-version name refuses the file, as a control character does in the
    // first version.
    QTest::newRow("second version, control")       << QByteArray("%KAR 2\r\nA\tN\r\n5\r\nMay\r\n1960\r\n") << QStringList{};
    // A version line must carry a number, and saying version 1 in a version line is refused; the
    // first version is only recognised with no version line.
    QTest::newRow("version line without number")  << QByteArray("%KAR x\r\nANN\r\n5\r\nMay\r\n1960\r\n")  << QStringList{};
    QTest::newRow("version 1 said in words")       << QByteArray("%KAR 1\r\nANN\r\n5\r\nMay\r\n1960\r\n")  << QStringList{};
    // A later version gives its number and no fields.
    QTest::newRow("later version")                 << QByteArray("%KAR 3\r\nANN\r\n5\r\nMay\r\n1960\r\n")  << QStringList{"", "", "", ""};
    // clang-format on
}

void tst_KarFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    // An empty list stands for a refused file, so a refusal can be told apart from four empty
    // fields.
    QCOMPARE(asList(readBytes(bytes)), fields);
}

void tst_KarFile::randomBytesGiveBoundedFields()
{
    // A fixed seed makes the megabyte of noise the same on every run, so a failure can be
    // reproduced.
    QRandomGenerator random(20240501);
    QByteArray blob(1024 * 1024, Qt::Uninitialized);
    for (char &byte : blob)
        byte = char(random.bounded(256));

    // Whether or not the noise is refused, every field returned stays within the box's length and
    // uses codes no higher than 170.
    for (const QString &field : asList(readBytes(blob))) {
        QVERIFY(field.size() <= MaxFieldLength);
        for (const QChar c : field)
            QVERIFY(c.unicode() <= 170);
    }
}

void tst_KarFile::endlessFileReturnsBoundedFields_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QStringList>("fields");

    // clang-format off
    QTest::newRow("one endless line")    << QByteArray("\x96")     << QStringList{};
    QTest::newRow("endless short lines") << QByteArray("\x96\r\n") << QStringList{"A", "A", "A", "A"};
    // clang-format on
}

void tst_KarFile::endlessFileReturnsBoundedFields()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QStringList, fields);
    EndlessDevice device(pattern);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(asList(readKarFile(device)), fields);
    // At most 1024 × 1024 = 1,048,576 bytes may be taken from a source with no end, so the reader
    // must stop on its own.
    QVERIFY2(device.delivered <= 1024 * 1024, qPrintable(QString::number(device.delivered)));
}

// Only the last three characters count: the match is case-sensitive and needs no dot. So
// "readingkar" and "kar" pass, "a.KAR" and "a.kar " do not, and "ar" is too short.
void tst_KarFile::isKarFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isKar");

    // clang-format off
    QTest::newRow("a.kar")                     << "a.kar"                      << true;
    QTest::newRow("path")                      << "/home/ann/readings/ann.kar" << true;
    QTest::newRow("only the last three count") << "readingkar"                 << true;
    QTest::newRow("kar")                       << "kar"                        << true;
    QTest::newRow("upper case")                << "a.KAR"                      << false;
    QTest::newRow("mixed case")                << "a.Kar"                      << false;
    QTest::newRow("trailing space")            << "a.kar "                     << false;
    QTest::newRow("other extension")           << "a.txt"                      << false;
    QTest::newRow("too short")                 << "ar"                         << false;
    QTest::newRow("empty")                     << ""                           << false;
    // clang-format on
}

void tst_KarFile::isKarFileName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isKar);
    QCOMPARE(Lumo::isKarFileName(fileName), isKar);
}

// QTEST_APPLESS_MAIN creates no QApplication; these tests use only buffers, files and strings.
QTEST_APPLESS_MAIN(tst_KarFile)
#include "tst_karfile.moc"
