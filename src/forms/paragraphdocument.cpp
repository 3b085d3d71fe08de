#include "paragraphdocument.h"

#include "fixedcolours.h"

#include <QTextCursor>
#include <QTextDocument>

namespace Lumo {

namespace {

using Role = Paragraph::Role;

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

    void write(const Paragraph &paragraph)
    {
        switch (paragraph.role) {
        case Role::Title:
            heading(1, paragraph.text);
            break;
        case Role::Heading:
            heading(2, paragraph.text);
            break;
        case Role::Subheading:
            heading(3, paragraph.text);
            break;
        case Role::Text:
            text(paragraph.text, QFont::Normal);
            break;
        case Role::Strong:
            text(paragraph.text, QFont::Bold);
            break;
        case Role::Captioned:
            captioned(paragraph.text, paragraph.value);
            break;
        }
    }

private:
    // Level 1 is the title, level 2 a part, level 3 a part of a part.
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

void writeDocument(QTextDocument &document, const QString &title,
                   const QList<Paragraph> &paragraphs)
{
    document.clear();
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    DocumentWriter writer(document);
    for (const Paragraph &paragraph : paragraphs)
        writer.write(paragraph);
}

} // namespace Lumo
