#pragma once

#include "common/paragraphs.h"

class QTextDocument;

namespace Lumo {

// Writes the paragraphs into the document, replacing what it held, and gives it the title: the
// title a heading of level 1, each heading of level 2, each subheading of level 3, strong
// paragraphs bold, and a caption and its value in one paragraph as "caption: value". The document
// is black on white with the values in the readings' red, for the screen and for paper alike.
void writeDocument(QTextDocument &document, const QString &title,
                   const QList<Paragraph> &paragraphs);

} // namespace Lumo
