#pragma once

#include "common/shift.h"

#include <QByteArray>
#include <QString>

namespace Lumo::Testing {

// A ".kar" file of the first version as Save writes one, of any fields: a date no calendar has
// too.
inline QByteArray karLines(const QString &name, const QString &day, const QString &month,
                           const QString &year)
{
    QByteArray bytes;
    for (const QString &field : {name, day, month, year})
        bytes += shiftEncode(field).toLatin1() + "\r\n";
    return bytes;
}

} // namespace Lumo::Testing
