#include "namenumbers.h"

#include <QStringList>

#include <utility>

namespace Lumo {

namespace {

// Latin letters with no accent to drop, counted by how they are usually spelt in Latin letters.
constexpr std::pair<char16_t, QStringView> LatinSpellings[] = {
    {u'Ł', u"L"},  {u'Ø', u"O"},  {u'Đ', u"D"},  {u'Ð', u"D"},  {u'Ħ', u"H"},  {u'Ŧ', u"T"},
    {u'ß', u"SS"}, {u'ẞ', u"SS"}, {u'Æ', u"AE"}, {u'Œ', u"OE"}, {u'Þ', u"TH"}, {u'Ŋ', u"NG"},
};

// A letter with an accent or other mark stands for its base letter: É for E, Ö for O.
QChar baseLetter(QChar c)
{
    while (c.decompositionTag() == QChar::Canonical)
        c = c.decomposition().front();
    return c;
}

bool isCountedLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool countsForNothing(QChar c)
{
    return c == u' ' || c == u'-' || c == u'\'' || c == u'\u2019' || c.isMark();
}

// The Latin capitals a character counts as; nothing for a letter that cannot be counted.
QString countedLetters(QChar c)
{
    const QChar base = baseLetter(c.toUpper());
    if (isCountedLetter(base))
        return QString(base);
    for (const auto &[letter, spelling] : LatinSpellings) {
        if (base == QChar(letter))
            return spelling.toString();
    }
    // Compatibility forms (a ligature, a full-width letter) count as their plain letters.
    const QString plain = QString(c).normalized(QString::NormalizationForm_KD).toUpper();
    QString counted;
    for (const QChar part : plain) {
        if (isCountedLetter(part))
            counted += part;
        else if (!part.isMark())
            return QString();
    }
    return counted;
}

bool isVowel(QChar c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

} // namespace

int letterValue(QChar c)
{
    c = baseLetter(c);
    if (!isCountedLetter(c))
        return 0;
    return (c.unicode() - u'A') % 9 + 1;
}

QString countedName(const QString &name)
{
    QString counted;
    for (const QChar c : name)
        counted += countsForNothing(c) && !c.isMark() ? QString(c) : countedLetters(c);
    return counted;
}

QString uncountableLetters(const QString &name)
{
    QString letters;
    for (const QChar c : name) {
        if (!countsForNothing(c) && countedLetters(c).isEmpty() && !letters.contains(c))
            letters += c;
    }
    return letters;
}

QString uncountableLettersMessage(const QString &letters)
{
    QStringList listed;
    for (const QChar c : letters)
        listed.append(c);
    return QStringLiteral("These letters cannot be counted: %1. Please Enter the name in Latin "
                          "letters.")
        .arg(listed.join(QStringLiteral(", ")));
}

QString countedAsLine(const QString &name)
{
    const QString counted = countedName(name);
    return counted == name ? QString() : QStringLiteral("Counted as: ") + counted;
}

NameNumbers nameNumbers(const QString &name)
{
    NameNumbers numbers;
    qint64 yTotal = 0;
    for (const QChar c : countedName(name)) {
        const int value = letterValue(c);
        numbers.destiny += value;
        if (isVowel(c))
            numbers.soulUrge += value;
        else
            numbers.innerDream += value;
        if (c == u'Y')
            yTotal += value;
    }
    // Every vowel is worth at least 1, so a zero sum means the name has none:
    // then Y takes the vowel's place, while still counting as a consonant above.
    if (numbers.soulUrge == 0)
        numbers.soulUrge = yTotal;
    return numbers;
}

} // namespace Lumo
