/*
 * Tests the karmic debt number and the reading written from it. karmicDebtNumber takes the three
 * name sums from nameNumbers plus the birth day, and the rows expect either 0 or one of 13, 14, 16
 * and 19. karmicDebtReading builds a CRLF-separated text from a name and that number, and
 * karmicDebtParagraphs must hold the same non-empty lines. Each row name records that name's
 * Destiny, SoulUrge and InnerDream sums, so the chosen number can be traced by hand.
 */
#include "common/person.h"
#include "readings/numerology/karmicdebt.h"

#include <QTest>

using namespace Lumo;

class tst_KarmicDebt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void debtNumber_data();
    void debtNumber();
    void sumsAreComparedAtFullWidth();
    void readingWithoutDebt();
    void readingWithDebt();
    void readingSaysHowTheNameWasCounted();
    void paragraphsHoldTheReadingsLines_data();
    void paragraphsHoldTheReadingsLines();
    void descriptions_data();
    void descriptions();
};

void tst_KarmicDebt::debtNumber_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("debt");
    // Numbers in the row names: Destiny/SoulUrge/InnerDream.
    // clang-format off
    QTest::newRow("ANN LEE 24/11/13, day 1")                         << "ANN"  << ""  << "LEE"   << "1"  << 13;
    QTest::newRow("NED MA 19/6/13, day 1: InnerDream beats Destiny") << "NED"  << ""  << "MA"    << "1"  << 13;
    QTest::newRow("NED MA, day 16: BirthDay tested last")            << "NED"  << ""  << "MA"    << "16" << 16;
    QTest::newRow("ROY LEE 35/16/19, day 2")                         << "ROY"  << ""  << "LEE"   << "2"  << 19;
    QTest::newRow("MARK 16/1/15: Destiny alone")                     << "MARK" << ""  << ""      << "1"  << 16;
    QTest::newRow("EIL 17/14/3: SoulUrge alone")                     << "EIL"  << ""  << ""      << "1"  << 14;
    QTest::newRow("JOHN SMITH 44/15/29, day 1: none")                << "JOHN" << ""  << "SMITH" << "1"  << 0;
    QTest::newRow("JOHN SMITH, day 14")                              << "JOHN" << ""  << "SMITH" << "14" << 14;
    // The middle B is worth 2 and moves the sums to 26/11/15, so none of the four values is a debt
    // number.
    QTest::newRow("middle name moves ANN LEE off 13")                << "ANN"  << "B" << "LEE"   << "1"  << 0;
    // clang-format on
}

void tst_KarmicDebt::debtNumber()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, day);
    QFETCH(int, debt);
    // Person::fullName joins the name parts with single spaces, so an empty middle name leaves no
    // double space.
    const NameNumbers numbers = nameNumbers(Person{first, middle, last, {}}.fullName());
    QCOMPARE(karmicDebtNumber(numbers, day.toInt()), debt);
}

void tst_KarmicDebt::sumsAreComparedAtFullWidth()
{
    // 2^32 + 13 has the same low 32 bits as 13, and 65536 + 14 has the same low 16 bits as 14. The
    // expected results show that neither is taken as a debt number: only InnerDream 19 counts, and
    // with InnerDream 0 the result is 0.
    const qint64 wrapsTo13 = (qint64(1) << 32) + 13;
    QCOMPARE(karmicDebtNumber(NameNumbers{wrapsTo13, 65536 + 14, 19}, 1), 19);
    QCOMPARE(karmicDebtNumber(NameNumbers{wrapsTo13, 65536 + 14, 0}, 1), 0);
}

// No debt is said in one sentence, with no explanation of what a debt would be.
void tst_KarmicDebt::readingWithoutDebt()
{
    // For debt 0 the reading is the number line and the single no-debt sentence, followed by
    // trailing CRLFs; it has no explanation paragraph.
    QCOMPARE(karmicDebtReading(QStringLiteral("JOHN SMITH"), 0),
             QStringLiteral("Karmic Debt Number: 0\r\n\r\n"
                            "There is no Karmic Debt in your name and date of birth.\r\n\r\n"
                            "\r\n\r\n"));
}

void tst_KarmicDebt::readingWithDebt()
{
    // With a debt the layout is: the number line, a blank line, the fixed explanation, a blank
    // line, the description for that number, then four CRLFs.
    QCOMPARE(karmicDebtReading(QStringLiteral("ANN LEE"), 13),
             QStringLiteral("Karmic Debt Number: 13\r\n\r\n"
                            "This number signifies some mistake or misuse of opportunities in "
                            "your previous lifetime that reflects in the present lifetime. You "
                            "can rectify the error in this lifetime by taking an additional "
                            "burden known as Karmic Debt.\r\n\r\n") +
                 karmicDebtDescription(13) + QStringLiteral("\r\n\r\n\r\n\r\n"));
}

// Where counting changed the name, the line saying how stands right under the first line.
void tst_KarmicDebt::readingSaysHowTheNameWasCounted()
{
    const QString name = QStringLiteral("JOSÉ MÜLLER");
    // When counting changes the name, the "Counted as" line takes the place of the blank line
    // under the number line. Read together with readingWithoutDebt, this also expects
    // karmicDebtDescription(0) to be the no-debt sentence.
    QCOMPARE(karmicDebtReading(name, 0),
             QStringLiteral("Karmic Debt Number: 0\r\nCounted as: JOSE MULLER\r\n\r\n") +
                 karmicDebtDescription(0) + QStringLiteral("\r\n\r\n\r\n\r\n"));
    // section(..., 1) drops everything before the first blank line, that is the number line and
    // the "Counted as" line. The rest must match the reading of the name as already counted.
    QCOMPARE(karmicDebtReading(name, 14).section(QStringLiteral("\r\n\r\n"), 1),
             karmicDebtReading(QStringLiteral("JOSE MULLER"), 14)
                 .section(QStringLiteral("\r\n\r\n"), 1));
}

// The Karmic Profile writes the same reading paragraph by paragraph.
void tst_KarmicDebt::paragraphsHoldTheReadingsLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("debt");
    QTest::newRow("no debt") << "JOHN SMITH" << 0;
    QTest::newRow("debt") << "ANN LEE" << 13;
    // Counting turns the Ł into L, so this row brings a "Counted as" line into the paragraphs.
    QTest::newRow("counted, debt") << "ŁUCJA NOWAK" << 19;
}

void tst_KarmicDebt::paragraphsHoldTheReadingsLines()
{
    QFETCH(QString, name);
    QFETCH(int, debt);
    // SkipEmptyParts drops the blank lines, so the comparison covers the non-empty lines and their
    // order but not the spacing between them.
    const QStringList lines =
        karmicDebtReading(name, debt).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // plainText must join the paragraphs with single LFs to equal the joined lines.
    QCOMPARE(plainText(karmicDebtParagraphs(name, debt)), lines.join(u'\n'));
}

void tst_KarmicDebt::descriptions_data()
{
    QTest::addColumn<int>("debt");
    QTest::addColumn<QString>("opening");
    // clang-format off
    QTest::newRow("13") << 13 << "People with this number your kitty are hard worker and strugglers. ";
    QTest::newRow("14") << 14 << "Be optimistic and goal oriented, you will come up with flying colors. ";
    QTest::newRow("16") << 16 << "This number is probably the route to attain the real truth of life. ";
    QTest::newRow("19") << 19 << "You are a self-made man forced to stand on your own feet without any help of others. ";
    // clang-format on
}

void tst_KarmicDebt::descriptions()
{
    QFETCH(int, debt);
    QFETCH(QString, opening);
    const QString text = karmicDebtDescription(debt);
    QVERIFY(text.startsWith(opening));
    // Each description must be between 400 and 570 characters long; on failure the actual length
    // is printed.
    QVERIFY2(text.size() >= 400 && text.size() <= 570, qPrintable(QString::number(text.size())));
    // One paragraph of plain text: printable ASCII, single spaces, no line breaks.
    QVERIFY(!text.contains(QStringLiteral("  ")));
    for (const QChar c : text)
        QVERIFY2(c >= u' ' && c <= u'~', qPrintable(text));
}

QTEST_APPLESS_MAIN(tst_KarmicDebt)
#include "tst_karmicdebt.moc"
