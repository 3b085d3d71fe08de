#include "karmicprofile.h"

#include "common/birthmoment.h"
#include "readings/astrology/lunarnodes.h"
#include "readings/numerology/karmicdebt.h"
#include "readings/numerology/karmiclessons.h"
#include "readings/numerology/namenumbers.h"
#include "readings/zodiacsign/zodiacsign.h"

namespace Lumo {

QString profileTitle(const Person &person)
{
    return QStringLiteral("Karmic Profile of ") + person.fullName();
}

KarmicProfile karmicProfile(const Person &person)
{
    const QDate &date = person.birthDate;
    const QString name = person.fullName();
    KarmicProfile profile;
    profile.person = person;
    profile.nodes = nodeReading(name, date);
    profile.debtNumber = karmicDebtNumber(nameNumbers(name), date.day());
    profile.lessonDigits = missingLessonDigits(name);
    profile.soulmateSign = junoSign(date);
    profile.spiritualSign = neptuneSign(date);
    // The changes said are those of the day of birth in the person's zone; a time or a zone that
    // did not pass birthMoment() counts as none given, and the day is the day in UT.
    const std::optional<BirthMoment> moment =
        birthMoment(date, person.birthTime, person.timeZone).moment;
    const QDateTime dayStart = moment ? moment->dayStart : QDateTime(date, QTime(0, 0), Qt::UTC);
    const QDateTime dayEnd = moment ? moment->dayEnd : dayStart.addDays(1);
    profile.nodes.changes = changesBetween(northNodeMoments(), dayStart, dayEnd);
    profile.junoChanges = changesBetween(junoMoments(), dayStart, dayEnd);
    profile.neptuneChanges = changesBetween(neptuneMoments(), dayStart, dayEnd);
    if (const std::optional<QDateTime> utc = moment ? moment->utc : std::nullopt) {
        if (const std::optional<Zodiac::Sign> north = signAt(northNodeMoments(), *utc))
            profile.nodes.nodes = nodeSignTexts(*north);
        profile.soulmateSign = signAt(junoMoments(), *utc);
        profile.spiritualSign = signAt(neptuneMoments(), *utc);
        profile.momentText = birthMomentText(date, person.birthTime, person.timeZone, *moment);
    }
    return profile;
}

} // namespace Lumo
