#pragma once

#include "common/names.h"
#include "common/person.h"
#include "readings/astrology/nodereading.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace Lumo {

// The profile's title, and the title of its PDF: "Karmic Profile of ANN MARIE LEE".
QString profileTitle(const Person &person);

// The five readings of one person, each computed once with the reading's own functions, from the
// name and the date as that reading's input page takes them.
struct KarmicProfile
{
    Person person;
    NodeReading nodes;                         // Karmic Astrology: the North and the South Node
    int debtNumber = 0;                        // Karmic Debt Number; 0 when none applies
    QList<int> lessonDigits;                   // Karmic Lesson Numbers
    std::optional<Zodiac::Sign> soulmateSign;  // Juno's sign
    std::optional<Zodiac::Sign> spiritualSign; // Neptune's sign
    // The changes of Juno's and Neptune's signs on the day of birth in UT (the node's are in
    // nodes).
    QList<SignChangeMoment> junoChanges;
    QList<SignChangeMoment> neptuneChanges;
    // When the time of birth is known, what the profile says of the moment its signs are for.
    QString momentText;
};

// The profile of the person. Where the time of birth is known, every sign is the one at that
// moment; the changes said are those of the day of birth in the person's time zone (in UT where
// there is none). The time and the zone must have passed birthMoment().
KarmicProfile karmicProfile(const Person &person);

} // namespace Lumo
