#include "profiledocument.h"

#include "forms/fixedcolours.h"
#include "karmicprofile.h"
#include "profiletext.h"

#include <QTextCursor>
#include <QTextDocument>

namespace Lumo {

namespace {

using Role = ProfileParagraph::Role;

// Appends paragraphs to a document, each with its own block and character format. The document
// hears of them as one change, when the writer goes: a document shown in a box is laid out once,
// not again after each paragraph.
class DocumentWriter
{
public:
    explicit DocumentWriter(QTextDocument &document) : m_cursor(&document)
    {
        m_cursor.beginEditBlock();
    }
    ~DocumentWriter() { m_cursor.endEditBlock(); }
    DocumentWriter(const DocumentWriter &) = delete;
    DocumentWriter &operator=(const DocumentWriter &) = delete;

    void write(const ProfileParagraph &paragraph)
    {
        switch (paragraph.role) {
        case Role::Person:
            heading(1, paragraph.text);
            break;
        case Role::Reading:
            heading(2, paragraph.text);
            break;
        case Role::Part:
            heading(3, paragraph.text);
            break;
        case Role::Text:
            text(paragraph.text, QFont::Normal);
            break;
        case Role::Number:
            text(paragraph.text, QFont::Bold);
            break;
        case Role::Captioned:
            captioned(paragraph.text, paragraph.value);
            break;
        }
    }

private:
    // Level 1 is the person, level 2 a reading, level 3 a part of one.
    void heading(int level, const QString &text)
    {
        QTextBlockFormat block;
        block.setHeadingLevel(level);
        block.setTopMargin(level == 1 ? 0 : 18 - 3 * level);
        block.setBottomMargin(6);
        QTextCharFormat characters;
        characters.setFontWeight(QFont::Bold);
        // As HTML's h1 to h3.
        characters.setProperty(QTextFormat::FontSizeAdjustment, 4 - level);
        startParagraph(block, characters);
        m_cursor.insertText(text, characters);
    }

    void text(const QString &text, QFont::Weight weight)
    {
        QTextCharFormat characters;
        characters.setFontWeight(weight);
        startParagraph(paragraphFormat(), characters);
        m_cursor.insertText(text, characters);
    }

    // A caption with its value, the value in the readings' red.
    void captioned(const QString &caption, const QString &value)
    {
        const QTextCharFormat plain;
        QTextCharFormat emphasised;
        emphasised.setFontWeight(QFont::Bold);
        emphasised.setForeground(FixedColour::Sign);
        startParagraph(paragraphFormat(), plain);
        m_cursor.insertText(caption + QStringLiteral(": "), plain);
        m_cursor.insertText(value, emphasised);
    }

    static QTextBlockFormat paragraphFormat()
    {
        QTextBlockFormat block;
        block.setBottomMargin(6);
        return block;
    }

    // The document's first paragraph is already there; every later one is a new block.
    void startParagraph(const QTextBlockFormat &block, const QTextCharFormat &characters)
    {
        if (m_started) {
            m_cursor.insertBlock(block, characters);
        } else {
            m_cursor.setBlockFormat(block);
            m_cursor.setBlockCharFormat(characters);
            m_started = true;
        }
    }

    QTextCursor m_cursor;
    bool m_started = false;
};

} // namespace

void writeProfileDocument(const KarmicProfile &profile, QTextDocument &document)
{
    document.clear();
    document.setMetaInformation(QTextDocument::DocumentTitle, profileTitle(profile.person));
    DocumentWriter writer(document);
    for (const ProfileParagraph &paragraph : profileParagraphs(profile))
        writer.write(paragraph);
}

} // namespace Lumo
