#include "karmicprofile.h"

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
    profile.junoChanges = ZodiacSoulmateSign.changesOn(date);
    profile.neptuneChanges = ZodiacSpiritualSign.changesOn(date);
    return profile;
}

} // namespace Lumo
