/*
 * Builds the program's fixed display texts: the title from the build's version, and the sign and
 * month lists as function-local statics, each built once on first use and shared by every caller.
 */
#include "names.h"

#include "common/buildconfig.h"

namespace Lumo {

const QString AppTitle = QStringLiteral("Lumo Tessaray v" LUMO_PROGRAM_VERSION);

const QStringList &signNames()
{
    static const QStringList names{
        QStringLiteral("Aries"),     QStringLiteral("Taurus"),   QStringLiteral("Gemini"),
        QStringLiteral("Cancer"),    QStringLiteral("Leo"),      QStringLiteral("Virgo"),
        QStringLiteral("Libra"),     QStringLiteral("Scorpio"),  QStringLiteral("Sagittarius"),
        QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces")};
    return names;
}

QString signName(Zodiac::Sign sign)
{
    // The enum runs 0 to 11 in the list's order, so Zodiac::Leo (4) picks "Leo".
    return signNames().at(sign);
}

const QStringList &monthNames()
{
    // Zero-based, unlike Calendar::Month, so a month number needs one subtracted first.
    static const QStringList names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

} // namespace Lumo
