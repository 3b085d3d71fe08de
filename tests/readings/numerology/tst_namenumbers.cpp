/*
 * Tests how a name is turned into numbers. letterValue gives the digit of a single capital letter.
 * nameNumbers sums the letters of a full name into Destiny, SoulUrge and InnerDream, upper-casing
 * lower-case letters first. countedName shows the name as it is counted: accents stripped, other
 * Latin letters spelt out, and letters that cannot be counted dropped, while uncountableLetters
 * and uncountableLettersMessage name those dropped letters. The sums are qint64, and the last test
 * checks that they stay exact for names over a million letters long.
 */
#include "common/person.h"
#include "readings/numerology/namenumbers.h"

#include <QTest>

using namespace Lumo;

class tst_NameNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterValue_data();
    void letterValue();
    void fullNameTrimsEachPartAndKeepsInnerSpaces();
    void nameNumbers_data();
    void nameNumbers();
    void countedNames_data();
    void countedNames();
    void uncountableLettersAreNamedInOrder();
    void veryLongNamesDoNotOverflow();
};

void tst_NameNumbers::letterValue_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("value");
    // clang-format off
    QTest::newRow("A")                        << QChar(u'A')      << 1;
    QTest::newRow("I")                        << QChar(u'I')      << 9;
    QTest::newRow("J")                        << QChar(u'J')      << 1;
    QTest::newRow("R")                        << QChar(u'R')      << 9;
    QTest::newRow("S")                        << QChar(u'S')      << 1;
    QTest::newRow("Y")                        << QChar(u'Y')      << 7;
    QTest::newRow("Z")                        << QChar(u'Z')      << 8;
    // Characters just outside A to Z, small letters and digits are all worth 0. letterValue does
    // not upper-case on its own, although nameNumbers does.
    QTest::newRow("before A")                 << QChar(u'@')      << 0;
    QTest::newRow("after Z")                  << QChar(u'[')      << 0;
    QTest::newRow("lower case")               << QChar(u'a')      << 0;
    QTest::newRow("digit")                    << QChar(u'1')      << 0;
    // A marked capital counts as its base letter; a marked small letter stays worth nothing.
    QTest::newRow("E acute")                  << QChar(u'\u00C9') << 5;
    QTest::newRow("O diaeresis")              << QChar(u'\u00D6') << 6;
    QTest::newRow("Y acute")                  << QChar(u'\u00DD') << 7;
    QTest::newRow("small e acute")            << QChar(u'\u00E9') << 0;
    // Ø has no base letter, so letterValue gives 0, while countedName still counts it as O, as the
    // Søren row shows.
    QTest::newRow("O stroke, no base letter") << QChar(u'\u00D8') << 0;
    // clang-format on
}

void tst_NameNumbers::letterValue()
{
    QFETCH(QChar, letter);
    QFETCH(int, value);
    QCOMPARE(Lumo::letterValue(letter), value);
}

void tst_NameNumbers::fullNameTrimsEachPartAndKeepsInnerSpaces()
{
    // The all-blank middle name is dropped rather than leaving two spaces, and the space inside
    // the first name is kept.
    const Person person{QStringLiteral("  MARY ANN "), QStringLiteral("   "),
                        QStringLiteral(" LEE"), QDate(1960, 5, 5)};
    QCOMPARE(person.fullName(), QStringLiteral("MARY ANN LEE"));
}

namespace {
QString fullName(const QString &first, const QString &middle, const QString &last)
{
    return Person{first, middle, last, {}}.fullName();
}
} // namespace

void tst_NameNumbers::nameNumbers_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<qint64>("destiny");
    QTest::addColumn<qint64>("soulUrge");
    QTest::addColumn<qint64>("innerDream");
    // clang-format off
    QTest::newRow("ANN LEE")                  << "ANN"                    << ""    << "LEE"                    << qint64(24) << qint64(11) << qint64(13);
    QTest::newRow("padded parts")             << " ANN "                  << "  "  << " LEE"                   << qint64(24) << qint64(11) << qint64(13);
    // MAY adds M4 A1 Y7 = 12: SoulUrge rises by 1, for the A only, and InnerDream rises by 11, for
    // M and Y.
    QTest::newRow("middle name counts")       << "ANN"                    << "MAY" << "LEE"                    << qint64(36) << qint64(12) << qint64(24);
    // LYNN is L3 Y7 N5 N5 = 20. Y is its only vowel and goes into SoulUrge as 7, yet InnerDream is
    // the whole 20, so here the Y counts on both sides.
    QTest::newRow("Y as vowel")               << "LYNN"                   << ""    << ""                       << qint64(20) << qint64(7)  << qint64(20);
    QTest::newRow("Y as vowel, twice")        << "LYNN"                   << ""    << "SYX"                    << qint64(34) << qint64(14) << qint64(34);
    // In AMY the Y is expected among the consonants: SoulUrge 1 is the A alone, and InnerDream 11
    // is M4 + Y7.
    QTest::newRow("Y beside a vowel")         << "AMY"                    << ""    << ""                       << qint64(12) << qint64(1)  << qint64(11);
    QTest::newRow("digits only")              << "123"                    << ""    << ""                       << qint64(0)  << qint64(0)  << qint64(0);
    QTest::newRow("lower case as capitals")   << "AnN"                    << ""    << "lee"                    << qint64(24) << qint64(11) << qint64(13);
    // Z8 O6 E5 Y7 N5 N5 sums to 36. SoulUrge 11 comes from O and E, and InnerDream 25 from Z, Y, N
    // and N. So the marked Ë counts as a vowel and the marked Ý as a consonant.
    QTest::newRow("marked vowels are vowels") << QString::fromUtf8("ZOË") << ""    << QString::fromUtf8("ÝNN") << qint64(36) << qint64(11) << qint64(25);
    QTest::newRow("lower-case y as vowel")    << "LyNN"                   << ""    << ""                       << qint64(20) << qint64(7)  << qint64(20);
    // The hyphen and the apostrophe add nothing: ANNE-MARIE is 44 and O'NEIL is 28, giving 72. Its
    // vowels give 21 + 20 = 41 and its consonants 23 + 8 = 31.
    QTest::newRow("hyphen and apostrophe")    << "ANNE-MARIE"             << ""    << "O'NEIL"                 << qint64(72) << qint64(41) << qint64(31);
    // clang-format on
}

void tst_NameNumbers::nameNumbers()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(qint64, destiny);
    QFETCH(qint64, soulUrge);
    QFETCH(qint64, innerDream);
    const NameNumbers numbers = Lumo::nameNumbers(fullName(first, middle, last));
    QCOMPARE(numbers.destiny, destiny);
    QCOMPARE(numbers.soulUrge, soulUrge);
    QCOMPARE(numbers.innerDream, innerDream);
}

// Numerology counts the Latin letters A to Z: an accented letter as its base letter, a letter of
// its own by its usual Latin spelling. A name with letters it cannot count is named by them.
void tst_NameNumbers::countedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<qint64>("destiny");
    QTest::addColumn<QString>("uncountable");
    // clang-format off
    QTest::newRow("José Müller")        << "José Müller"       << "JOSE MULLER"       << qint64(40) << "";
    QTest::newRow("Ł")                  << "Łucja"             << "LUCJA"             << qint64(11) << "";
    QTest::newRow("ø")                  << "Søren"             << "SOREN"             << qint64(26) << "";
    // Spelling ß as SS adds a letter: S1 T2 R9 A1 S1 S1 E5 = 20.
    QTest::newRow("ß")                  << "Straße"            << "STRASSE"           << qint64(20) << "";
    QTest::newRow("Æ")                  << "Ægir"              << "AEGIR"             << qint64(31) << "";
    QTest::newRow("Œ")                  << "Œrsted"            << "OERSTED"           << qint64(32) << "";
    QTest::newRow("Þ")                  << "Þóra"              << "THORA"             << qint64(26) << "";
    QTest::newRow("Đ and đ")            << "Đorđe"             << "DORDE"             << qint64(28) << "";
    // The combining accent after the E is dropped, leaving J1 O6 S1 E5 = 13.
    QTest::newRow("accent as a mark")   << "JOSE\u0301"        << "JOSE"              << qint64(13) << "";
    QTest::newRow("hyphen, apostrophe") << "ANNE-MARIE O'NEIL" << "ANNE-MARIE O'NEIL" << qint64(72) << "";
    QTest::newRow("typographer's ’")    << "O’NEIL"            << "O’NEIL"            << qint64(28) << "";
    // Letters that cannot be counted are dropped from the counted name, but spaces stay.
    // uncountableLetters lists each such letter once, in order of first appearance, so the second
    // В and the second Ε are not repeated.
    QTest::newRow("Cyrillic")           << "ИВАН ПЕТРОВ"       << " "                 << qint64(0)  << "ИВАНПЕТРО";
    QTest::newRow("Latin and Greek")    << "ANN ΛΕΕ"           << "ANN "              << qint64(11) << "ΛΕ";
    // clang-format on
}

void tst_NameNumbers::countedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, counted);
    QFETCH(qint64, destiny);
    QFETCH(QString, uncountable);
    QCOMPARE(countedName(name), counted);
    QCOMPARE(Lumo::nameNumbers(name).destiny, destiny);
    QCOMPARE(uncountableLetters(name), uncountable);
    // The "Counted as" line is checked only for names that have no uncountable letters.
    if (!uncountable.isEmpty())
        return;
    // The reading says how it counted the name only where that is not the name as entered.
    const bool asEntered = name == counted;
    // countedAsLine is empty when counting leaves the name exactly as entered, as it does for the
    // hyphenated name and the ’ name. Otherwise it is "Counted as: " followed by the counted name.
    QCOMPARE(countedAsLine(name), asEntered ? QString() : QStringLiteral("Counted as: ") + counted);
}

void tst_NameNumbers::uncountableLettersAreNamedInOrder()
{
    // The message lists the letters in the order uncountableLetters gave them, separated by a
    // comma and a space.
    QCOMPARE(uncountableLettersMessage(uncountableLetters(QStringLiteral("ИВАН ПЕТРОВ"))),
             QStringLiteral("These letters cannot be counted: И, В, А, Н, П, Е, Т, Р, О. Please "
                            "Enter the name in Latin letters."));
}

void tst_NameNumbers::veryLongNamesDoNotOverflow()
{
    // 200,000 copies of ANNLEE make 1.2 million letters, and each sum is 200,000 times that of a
    // single copy: 24, 11 and 13.
    const NameNumbers withVowels = Lumo::nameNumbers(QStringLiteral("ANNLEE").repeated(200'000));
    QCOMPARE(withVowels.destiny, qint64(4'800'000));
    QCOMPARE(withVowels.soulUrge, qint64(2'200'000));
    QCOMPARE(withVowels.innerDream, qint64(2'600'000));

    // The repeated LYNN still has Y as its only vowel, so its sums are 250,000 times 20, 7 and 20.
    const NameNumbers yOnly = Lumo::nameNumbers(QStringLiteral("LYNN").repeated(250'000));
    QCOMPARE(yOnly.destiny, qint64(5'000'000));
    QCOMPARE(yOnly.soulUrge, qint64(1'750'000));
    QCOMPARE(yOnly.innerDream, qint64(5'000'000));
}

QTEST_APPLESS_MAIN(tst_NameNumbers)
#include "tst_namenumbers.moc"
