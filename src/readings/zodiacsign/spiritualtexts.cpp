/*
 * Gives the fixed text the Zodiac Spiritual Sign reading shows for each sign; the display page and
 * zodiacSignParagraphs reach it through ZodiacSignReading::describe.
 */
#include "zodiacsign.h"

#include <array>

namespace Lumo {

// Looks the text up by the sign's value, so the array order must follow the order of Zodiac::Sign,
// with the comments above each entry naming its sign. at() throws std::out_of_range for a value
// outside the twelve signs instead of reading past the array. Each entry is one string joined from
// adjacent literals at compile time, so the trailing space in each piece is what separates its
// words. Several texts name Neptune outright, since ZodiacSpiritualSign bases the reading on
// Neptune's placement; they are written as a few sentences that run straight on, with no line
// breaks inside.
QString describeSpiritualSign(Zodiac::Sign sign)
{
    // In zodiac order, Aries first.
    static constexpr std::array<QStringView, 12> descriptions{
        // Aries
        u"You are a spiritual pioneer who follows your own inner light. Your imagination is "
        u"bold and quick, and you dream of brave new beginnings. Your intuition urges you to "
        u"act on faith rather than wait. Learn patience so that your ideals can take root.",
        // Taurus
        u"You look for the sacred in nature, in beauty and in simple comforts. Your "
        u"imagination gives form to dreams through art, music and the senses. Your intuition "
        u"is calm and patient, and it grows with time. Try not to make material security your "
        u"only faith.",
        // Gemini
        u"You get along well with people thanks to your good communication skills. Your "
        u"intuition speaks through words, ideas and quick exchanges more than long silences. "
        u"You find spiritual meaning in learning and in sharing what you know.",
        // Cancer
        u"You tend to give a lot of importance to your home and family. Your intuition is "
        u"strongest where you feel safe and loved. You dream of a perfect home and may idealize "
        u"the past. Caring for others comes naturally to you.",
        // Leo
        u"You would do well in the showbiz industry. Your imagination longs for a stage, and "
        u"you have a gift for turning dreams into something others can enjoy. Your spirit "
        u"shines brightest when you create with your heart.",
        // Virgo
        u"This will make you question the religious beliefs and come up with impractical ideas "
        u"at times. You look for the sacred in service and useful daily work. Doubt may cloud "
        u"your faith, so you want proof. Healing others brings you inner peace.",
        // Libra
        u"You will love to live a relaxed and easy life. You dream of harmony, beauty and of a "
        u"perfect love. Your intuition shows itself in art and in your sense of fairness. Try "
        u"not to idealize partners beyond who they are.",
        // Scorpio
        u"You can become self destructive if you are not careful. Your feelings run "
        u"very deep and you are drawn to the hidden sides of life. Mysteries, death "
        u"and rebirth hold a dark fascination for you. Facing your fears can turn "
        u"this intensity into true spiritual power.",
        // Sagittarius
        u"You believe in justice and will strive to help the world. Faraway lands and foreign "
        u"ideas fire your imagination. You seek the truth through philosophy and travel. Your "
        u"faith in people keeps your spirit hopeful.",
        // Capricorn
        u"Matters of ecology and environment will be of keen importance to you. You "
        u"bring your dreams down to earth and give them a practical shape that will "
        u"last. Your spiritual path asks you to respect tradition while quietly "
        u"reforming old structures.",
        // Aquarius
        u"Both Neptune and Aquarius are opposite in nature. Neptune dissolves boundaries while "
        u"Aquarius seeks clear and detached reason. You dream of a fairer world built by "
        u"science and friendship. Your intuition often works through groups.",
        // Pisces
        u"You can be very inspiring in matters of religion and selflessness. Neptune "
        u"is at home here, so your compassion runs very deep. Guard your boundaries "
        u"and keep your feet on the ground.",
    };
    // The view points into static storage; toString copies it into a new QString for each call, so
    // callers may change the result freely.
    return descriptions.at(sign).toString();
}

} // namespace Lumo
