#pragma once

#include "readings/astrology/astrologydisplaypage.h"
#include "readings/astrology/astrologyinputpage.h"
#include "readings/astrology/karfile.h"
#include "support/mainwindowfixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace Lumo::Testing {

// The reading ANN, 5 May 1960 (North Node in Virgo) as Save writes it.
inline QByteArray annReading()
{
    return encodeKarFile({QStringLiteral("ANN"), QDate(1960, 5, 5)});
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The Karmic Astrology reading on screen: "NAME: North Node sign" while its display page shows,
// "NAME" while its input page does, empty when it is not open.
inline QString shownReading()
{
    auto *input = readingPage<AstrologyInputPage>();
    if (!input)
        return QString();
    auto *display = shownPage<AstrologyDisplayPage>();
    if (!display)
        return control<QLineEdit>(input, "txtName")->text();
    return control<QLineEdit>(input, "txtName")->text() + QStringLiteral(": ") +
           control<QLabel>(display, "lblNorthSign")->text();
}

} // namespace Lumo::Testing
