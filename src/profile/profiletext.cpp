#include "profiletext.h"

#include "karmicprofile.h"
#include "readings/astrology/nodetexts.h"
#include "readings/numerology/karmicdebt.h"
#include "readings/numerology/karmiclessons.h"
#include "readings/readings.h"
#include "readings/zodiacsign/zodiacsign.h"

namespace Lumo {

namespace {

using Role = ProfileParagraph::Role;

class ProfileWriter
{
public:
    void add(Role role, const QString &text) { m_paragraphs.append({role, text}); }
    void heading(Reading reading) { add(Role::Reading, readingKind(reading).caption.toString()); }
    void captioned(const QString &caption, const QString &value)
    {
        m_paragraphs.append({Role::Captioned, caption, value});
    }
    // A paragraph only where the text has something to show.
    void textIfAny(const QString &text)
    {
        if (!text.isEmpty())
            add(Role::Text, text);
    }
    QList<ProfileParagraph> paragraphs() const { return m_paragraphs; }

private:
    QList<ProfileParagraph> m_paragraphs;
};

void writeNodes(ProfileWriter &writer, const NodeReading &reading)
{
    const NodeSignTexts noTexts{};
    const NodeSignTexts &texts = reading.nodes ? *reading.nodes : noTexts;
    writer.heading(Reading::KarmicAstrology);
    writer.add(Role::Part, QStringLiteral("North Node"));
    writer.add(Role::Text, northNodeExplanation().toString());
    writer.captioned(QStringLiteral("Your North Node Is Placed In"), reading.northSign());
    writer.captioned(QStringLiteral("Keywords"), texts.northKeywords.toString());
    writer.textIfAny(texts.northDescription.toString());
    writer.add(Role::Part, QStringLiteral("South Node"));
    writer.add(Role::Text, southNodeExplanation().toString());
    writer.captioned(QStringLiteral("Your South Node Is Placed In"), reading.southSign());
    writer.captioned(QStringLiteral("Keywords"), texts.southKeywords.toString());
    writer.textIfAny(texts.southDescription.toString());
}

void writeDebt(ProfileWriter &writer, int debtNumber)
{
    writer.heading(Reading::KarmicDebtNumber);
    writer.add(Role::Text, karmicDebtHeadline(debtNumber));
    writer.add(Role::Text, karmicDebtExplanation());
    writer.add(Role::Text, karmicDebtDescription(debtNumber));
}

void writeLessons(ProfileWriter &writer, const QList<int> &digits)
{
    writer.heading(Reading::KarmicLessonNumber);
    writer.add(Role::Text, karmicLessonHeadline(digits));
    writer.add(Role::Text, karmicLessonExplanation());
    for (const int digit : digits) {
        writer.add(Role::Number, QString::number(digit));
        writer.add(Role::Text, karmicLessonDescription(digit));
    }
    if (digits.isEmpty())
        writer.add(Role::Text, noKarmicLessonSentence());
}

void writeSign(ProfileWriter &writer, Reading reading, const ZodiacSignReading &signReading,
               std::optional<Zodiac::Sign> sign)
{
    const ZodiacSignReading::Captions &captions = signReading.captions;
    writer.heading(reading);
    writer.add(Role::Text, captions.knownAs);
    writer.captioned(captions.placedIn, sign ? signName(*sign) : QString());
    if (sign)
        writer.textIfAny(signReading.describe(*sign));
}

} // namespace

QList<ProfileParagraph> profileParagraphs(const KarmicProfile &profile)
{
    ProfileWriter writer;
    writer.add(Role::Person, profile.person.fullName());
    writer.add(Role::Text,
               QStringLiteral("Date Of Birth: ") + birthDateText(profile.person.birthDate));
    writeNodes(writer, profile.nodes);
    writeDebt(writer, profile.debtNumber);
    writeLessons(writer, profile.lessonDigits);
    writeSign(writer, Reading::ZodiacSoulmateSign, ZodiacSoulmateSign, profile.soulmateSign);
    writeSign(writer, Reading::ZodiacSpiritualSign, ZodiacSpiritualSign, profile.spiritualSign);
    return writer.paragraphs();
}

QString profileText(const KarmicProfile &profile)
{
    QStringList lines;
    for (const ProfileParagraph &paragraph : profileParagraphs(profile)) {
        lines.append(paragraph.role == Role::Captioned
                         ? paragraph.text + QStringLiteral(": ") + paragraph.value
                         : paragraph.text);
    }
    return lines.join(u'\n');
}

} // namespace Lumo
