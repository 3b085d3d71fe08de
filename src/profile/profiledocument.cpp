/*
 * Builds the profile's printed and saved document from the same paragraphs that give its plain
 * text.
 */
#include "profiledocument.h"

#include "forms/paragraphdocument.h"
#include "karmicprofile.h"
#include "profiletext.h"

namespace Lumo {

void writeProfileDocument(const KarmicProfile &profile, QTextDocument &document)
{
    writeDocument(document, profileTitle(profile.person), profileParagraphs(profile));
}

} // namespace Lumo
