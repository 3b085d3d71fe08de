#pragma once

#include <QByteArray>
#include <QDate>
#include <QIODevice>
#include <QString>

#include <optional>

namespace Lumo {

// A saved Karmic Astrology reading: whose it is and the date of birth.
struct SavedReading
{
    QString name;
    QDate birthDate;

    bool operator==(const SavedReading &) const = default;
};

// The four fields of a ".kar" file, decoded back into plain text, and the version of the file.
struct KarFields
{
    int version = 1;
    QString name;
    QString day;
    QString monthName;
    QString year;
};

// A saved reading read from a file, or why it was refused.
struct SavedReadingFile
{
    std::optional<SavedReading> reading; // set when the file holds a reading the form can show
    QString refusal;                     // otherwise why not, in words for the user
};

// Reads the saved reading at filePath and checks it fully before anything is shown: a file:
// address of a file on another computer is refused, the name must end in "kar", the path must lead
// to a regular file (a FIFO, socket or device, or a link to one, is refused without being opened
// for a blocking read), the file must hold a saved reading (readKarFile), and its day, month name
// and year must be what the input form's lists hold and a real calendar date.
SavedReadingFile readSavedReading(const QString &filePath);
// The checks of the file's contents alone, from the current position of the device.
SavedReadingFile readSavedReading(QIODevice &device);

// The message for a refused file: "Please Check The File." and, on a second line, the file and
// why it was refused.
QString savedReadingRefusalMessage(const QString &filePath, const QString &refusal);

// Bytes of a ".kar" file: the name, the day, the month name and the year, each as one line ended by
// CR LF. Where every character of the name has a code of at most 170, the first version, which
// every copy of the program reads: each line shiftEncode text in single-byte (Latin-1) codes.
// Otherwise the second version, which keeps any name: a line "%KAR 2", then the lines in UTF-8.
QByteArray encodeKarFile(const SavedReading &reading);

// Reads a ".kar" file from the current position of the device: the first four lines are the
// fields (shiftDecode of the Latin-1 line; in the second version, after its "%KAR 2" line, UTF-8
// text); anything after them is ignored. A line ends at CR LF, a lone LF or a lone CR. Gives
// nothing when the file has fewer than four lines, a line of the second version is no UTF-8, or
// its name is empty, only spaces, or holds control characters, so a file that is not a saved
// reading is refused as a whole. A file of a later version gives its version and no fields. The
// read is bounded, so a huge or binary file chosen by mistake cannot hang the program.
std::optional<KarFields> readKarFile(QIODevice &device);

// True when the last three characters of the name are exactly "kar" (case-sensitive).
bool isKarFileName(const QString &fileName);

} // namespace Lumo
