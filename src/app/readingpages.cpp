/*
 * Builds the input page a reading opens on: the two numerology readings share one page class told
 * apart by the value passed in, and the two zodiac sign readings share another that also takes the
 * reading itself.
 */
#include "readingpages.h"

#include "profile/profileinputpage.h"
#include "readings/astrology/astrologyinputpage.h"
#include "readings/numerology/numerologypages.h"
#include "readings/zodiacsign/signpages.h"
#include "readings/zodiacsign/zodiacsign.h"

namespace Lumo {

InputPage *createInputPage(Reading reading)
{
    switch (reading) {
    case Reading::KarmicAstrology:
        return new AstrologyInputPage;
    case Reading::KarmicDebtNumber:
        return new NumerologyInputPage(KarmicDebtNumber);
    case Reading::KarmicLessonNumber:
        return new NumerologyInputPage(KarmicLessonNumber);
    case Reading::ZodiacSoulmateSign:
        return new SignInputPage(reading, ZodiacSoulmateSign);
    case Reading::ZodiacSpiritualSign:
        return new SignInputPage(reading, ZodiacSpiritualSign);
    case Reading::KarmicProfile:
        return new ProfileInputPage;
    }
    // Each enumerator returns above, so only a value outside the enum reaches here.
    Q_UNREACHABLE();
}

} // namespace Lumo
