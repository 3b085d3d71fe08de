#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace Lumo {

// Who a reading is for: the names as the name boxes hold them, trimmed, and the date of birth. A
// reading with one name box holds the whole name as the first name.
struct Person
{
    QString firstName;
    QString middleName;
    QString lastName;
    QDate birthDate;
    // The time of birth where it is known (not valid where it is not), and the IANA id of the time
    // zone of the place of birth (empty for Universal Time).
    QTime birthTime = {};
    QByteArray timeZone = {};

    // The names joined by single spaces, without an empty middle name: "ANN MARIE LEE".
    QString fullName() const;

    bool operator==(const Person &) const = default;
};

// A date of birth as the readings write it: "May 5, 1960".
QString birthDateText(const QDate &date);

// "ANN MARIE LEE (May 5, 1960)", as the list of recent people offers a person; with a time of
// birth "ANN MARIE LEE (May 5, 1960, 14:20 Europe/Madrid)".
QString personText(const Person &person);

// Whether a name box takes the character: letters of any alphabet (with their accents), spaces,
// hyphens and apostrophes.
bool isNameCharacter(QChar c);

// A typed or pasted name as a name box holds it: its letters as capitals. Nothing when it holds
// a character no name box takes.
std::optional<QString> nameAsEntered(const QString &text);

} // namespace Lumo
