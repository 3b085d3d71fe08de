#pragma once

class QTextDocument;

namespace Lumo {

struct KarmicProfile;

// Writes the profile into the document, replacing what it held, paragraph by paragraph as
// profileParagraphs gives them: the person's name a heading of level 1, each reading's a heading
// of level 2, each part's of level 3; a caption and its value share a paragraph as
// "caption: value". The document is black on white, with the signs and keywords in the readings'
// red, for the screen and for paper alike; its title is the profile's.
void writeProfileDocument(const KarmicProfile &profile, QTextDocument &document);

} // namespace Lumo
