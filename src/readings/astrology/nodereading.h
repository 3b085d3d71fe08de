#pragma once

#include "common/paragraphs.h"
#include "common/signchanges.h"
#include "nodetexts.h"

#include <QDate>
#include <QString>

#include <optional>

namespace Lumo {

// A Karmic Astrology reading: shown on the display page, composed into the report and saved to
// ".kar" files.
struct NodeReading
{
    QString name;
    QDate birthDate;
    // The North Node's sign with the South Node's and what the reading says of both; nothing for
    // a date that is not a calendar date from 1900 to 2100.
    std::optional<NodeSignTexts> nodes;
    // The changes of the North Node's sign on the day of birth in UT; none on most days.
    QList<SignChangeMoment> changes;

    // The nodes' signs as the reading shows them: "Aquarious" for a North Node in Aquarius, the
    // plain sign name for the South Node. Empty without a sign.
    QString northSign() const;
    QString southSign() const;
};

// The reading for a name and a date of birth: the North Node sign of that date, its opposite, and
// their texts.
NodeReading nodeReading(const QString &name, const QDate &birthDate);

// The North and the South Node of the reading as its display page shows them, each under its
// subheading: what the node stands for, its sign and keywords (captioned), and its description.
// Then what it says of each change of the North Node's sign on the day.
QList<Paragraph> nodeParagraphs(const NodeReading &reading);

// What the reading says of a change of the North Node's sign on the day of birth.
QString nodeChangeText(const SignChangeMoment &change);

// The reading's text as its display page shows it: the page's heading and introduction, then
// the nodes, a line for each paragraph.
QString nodeReadingText(const NodeReading &reading);

} // namespace Lumo
