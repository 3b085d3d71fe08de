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
    const std::optional<BirthMoment> moment =
        birthMoment(date, person.birthTime, person.timeZone).moment;
    if (!moment || !profile.nodes.nodes) {
        profile.junoChanges = ZodiacSoulmateSign.changesOn(date);
        profile.neptuneChanges = ZodiacSpiritualSign.changesOn(date);
        return profile;
    }
    profile.nodes.changes = changesBetween(northNodeMoments(), moment->dayStart, moment->dayEnd);
    profile.junoChanges = changesBetween(junoMoments(), moment->dayStart, moment->dayEnd);
    profile.neptuneChanges = changesBetween(neptuneMoments(), moment->dayStart, moment->dayEnd);
    if (const std::optional<QDateTime> &utc = moment->utc) {
        if (const std::optional<Zodiac::Sign> north = signAt(northNodeMoments(), *utc))
            profile.nodes.nodes = nodeSignTexts(*north);
        profile.soulmateSign = signAt(junoMoments(), *utc);
        profile.spiritualSign = signAt(neptuneMoments(), *utc);
        profile.momentText = birthMomentText(date, person.birthTime, person.timeZone, *moment);
    }
    return profile;
}

} // namespace Lumo
