#pragma once

class QTextDocument;

namespace Lumo {

struct KarmicProfile;

// Writes the profile into the document, replacing what it held, paragraph by paragraph as
// profileParagraphs gives them (writeDocument), titled as the profile.
void writeProfileDocument(const KarmicProfile &profile, QTextDocument &document);

} // namespace Lumo
