/*
 * Gives the fixed text the Zodiac Soulmate Sign reading shows for each sign, through
 * ZodiacSignReading::describe.
 */
#include "zodiacsign.h"

#include <array>

namespace Lumo {

// Looks the text up by the sign's value, so the array order must match the order of Zodiac::Sign.
// at() throws std::out_of_range for a value outside the twelve signs. Each entry is one string
// joined from adjacent literals at compile time, and the trailing space in each piece is what
// separates the words.
QString describeSoulmateSign(Zodiac::Sign sign)
{
    // In zodiac order, Aries first. Capricorn's text ends with a space and Sagittarius's has
    // no closing full stop: both are shown exactly so.
    static constexpr std::array<QStringView, 12> descriptions{
        u"This isn't going to be an easy match. You partner may be dominating and "
        u"aggressive.",
        u"This combination describes a stable partner but one who may be stubborn. "
        u"He may also have a lot of appreciation for beauty in any form.",
        u"You love to talk and would love a partner who does the same. Variety is "
        u"what you need in life. Cleverness is something you can surely look for in "
        u"your partner.",
        u"A caring and sensitive partner is someone who would nurture you and you "
        u"would do the same for him / her.",
        u"You will like a loud partner, one who is flamboyant and happening. But on "
        u"the negative side your partner may become bossy and arrogant if you are "
        u"not too careful.",
        u"You need a partner who takes care of you and is good at what he does.",
        u"You would love a partner who has a lot of creative interests and is "
        u"refined. He may also be very expressive about his feelings.",
        u"An intense and brooding partner is the one for you.",
        u"Your partner will be from a totally different background. He may not be "
        u"that patient but have a heart of gold. Traveling would also be well "
        u"enjoyed",
        u"Your partner will need to be very meticulous and organized. ",
        u"Your partner may not be like the rest and very unconventional. He may not "
        u"think like others do and have very different ideas.",
        u"You can live with imaginary partners. Even if you have a real partner you "
        u"will tend to make up for his shortcomings by imagining the rest.",
    };
    // The view points into static storage; toString copies it into a new QString on each call.
    return descriptions.at(sign).toString();
}

} // namespace Lumo
