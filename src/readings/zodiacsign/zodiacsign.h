#pragma once

#include "common/names.h"
#include "common/paragraphs.h"
#include "common/signchanges.h"

#include <QDate>
#include <QString>

#include <optional>

namespace Lumo {

// A zodiac sign reading: the sign a body stood in on the date of birth and what the reading says
// of it. The Zodiac Soulmate Sign reads Juno's sign, the Zodiac Spiritual Sign Neptune's.
struct ZodiacSignReading
{
    // The captions of its pages, and of its part of the Karmic Profile.
    struct Captions
    {
        QString title;    // the pages' window title
        QString intro;    // what the input page says of the reading
        QString find;     // Next, on the input page and in its File menu
        QString frame;    // the frame around the sign on the display page
        QString knownAs;  // what the body is known as
        QString placedIn; // the caption of the sign
    };
    Captions captions;
    // The body's sign on a date from 1 January 1900 to 31 December 2100; nothing for any other.
    std::optional<Zodiac::Sign> (*signOn)(const QDate &date);
    // What the reading says of a sign.
    QString (*describe)(Zodiac::Sign sign);
    // The body, as the reading names it when it tells of a change of sign: "Juno".
    QString body;
    // Every change of the body's sign from 1900 to 2100, to the minute in UT.
    std::span<const SignChangeMoment> (*moments)();

    // The changes of the body's sign on the day of birth in UT; none on most days.
    QList<SignChangeMoment> changesOn(const QDate &date) const
    {
        return changesOnDay(moments(), date);
    }
};

// What the display page shows of the sign below its frame's title: what the body is known as, the
// sign (captioned) and its description, then what it says of each change of the body's sign on
// the day. Without a sign, the sign is empty and there is no description.
QList<Paragraph> zodiacSignParagraphs(const ZodiacSignReading &reading,
                                      std::optional<Zodiac::Sign> sign,
                                      const QList<SignChangeMoment> &changes = {});

// What the reading says of a change of the body's sign on the day of birth.
QString zodiacSignChangeText(const ZodiacSignReading &reading, const SignChangeMoment &change);

// The reading's text as its display page shows it: the frame's title, then the paragraphs above,
// a line for each.
QString zodiacSignText(const ZodiacSignReading &reading, std::optional<Zodiac::Sign> sign,
                       const QList<SignChangeMoment> &changes = {});

extern const ZodiacSignReading ZodiacSoulmateSign;
extern const ZodiacSignReading ZodiacSpiritualSign;

// Juno's sign: the program's table's from 1930 to 2012, and for every other day from 1900 to
// 2100 the sign computed at 00:00 UT.
std::optional<Zodiac::Sign> junoSign(const QDate &date);
// Neptune's sign: the program's table's from 1900 to 2024, and after it the sign computed at
// 00:00 UT, to 2100.
std::optional<Zodiac::Sign> neptuneSign(const QDate &date);

// Every change of Juno's and of Neptune's sign from 1900 to 2100, to the minute in UT.
std::span<const SignChangeMoment> junoMoments();
std::span<const SignChangeMoment> neptuneMoments();

// The description of the partner who suits Juno in the sign.
QString describeSoulmateSign(Zodiac::Sign sign);
// The paragraph on Neptune in the sign.
QString describeSpiritualSign(Zodiac::Sign sign);

} // namespace Lumo
