#include "nodereading.h"

#include "lunarnodes.h"

namespace Lumo {

QString NodeReading::northSign() const
{
    return nodes ? northNodeName(nodes->north) : QString();
}

QString NodeReading::southSign() const
{
    return nodes ? signName(nodes->south) : QString();
}

NodeReading nodeReading(const QString &name, const QDate &birthDate)
{
    NodeReading reading{name, birthDate, std::nullopt};
    if (const std::optional<Zodiac::Sign> north = northNodeSign(birthDate))
        reading.nodes = nodeSignTexts(*north);
    return reading;
}

} // namespace Lumo
