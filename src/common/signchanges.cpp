/*
 * Writes a reading's sentence for a sign change on the day of birth, giving both signs and the
 * change's minute in Universal Time.
 */
#include "signchanges.h"

namespace Lumo {

QString signChangeText(QStringView subject, QStringView signOf, const SignChangeMoment &moment)
{
    const QString from = signName(moment.from);
    const QString to = signName(moment.to);
    const QString time = changeTime(moment).toString(QStringLiteral("HH:mm"));
    // Each of %2 and %3 appears twice, and arg fills every occurrence.
    return QStringLiteral("On this day %1 moved from %2 into %3 at %4 Universal Time. If you were "
                          "born before then, your %5 is %2; from then on, it is %3.")
        .arg(subject, from, to, time, signOf);
}

} // namespace Lumo
