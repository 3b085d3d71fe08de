/*
 * Checks the table of node texts behind the node reading. The table has one row per North Node
 * sign, and each row pairs that sign with its opposite South Node sign and holds a description and
 * keywords for each node. Rows are looked up the way the reading shows them, by the North Node's
 * display name, so the misspelt "Aquarious" is the key for Aquarius. The data-driven test fixes
 * each description's opening words and exact length. The other tests pin the row order, the way
 * the two Leo passages are joined, and the only two rows whose keywords differ between the nodes.
 */
#include "readings/astrology/nodetexts.h"

#include <QTest>

using namespace Lumo;

class tst_NodeTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void description_data();
    void description();
    void leoPassagesJoinWithoutSpace_data();
    void leoPassagesJoinWithoutSpace();
    void rowsPairNorthWithSouthInTableOrder();
    void keywordsDifferOnlyWhereIntended();
};

namespace {

// The row whose North Node the reading shows so ("Aquarious" for Aquarius), or null.
const NodeSignTexts *rowShowing(const QString &north)
{
    // This is a linear search over every row. On a match it returns the address given by
    // nodeSignTexts rather than the loop variable, so rowsPairNorthWithSouthInTableOrder can check
    // that both lookups reach the same row object in the table.
    for (const NodeSignTexts &row : allNodeSignTexts()) {
        if (northNodeName(row.north) == north)
            return &nodeSignTexts(row.north);
    }
    // No row shows this name, so each caller must QVERIFY the pointer before using it.
    return nullptr;
}

} // namespace

void tst_NodeTexts::description_data()
{
    QTest::addColumn<QString>("northSign");
    QTest::addColumn<bool>("north");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");

    // Each call adds two rows, "<sign> north" and "<sign> south", and both are keyed by the North
    // Node sign. The south row reads the southDescription of that same table row, so its opening
    // names the opposite sign.
    const auto add = [](const char *northSign, const char *northOpening, int northLength,
                        const char *southOpening, int southLength) {
        QTest::addRow("%s north", northSign) << northSign << true << northOpening << northLength;
        QTest::addRow("%s south", northSign) << northSign << false << southOpening << southLength;
    };
    // clang-format off
    add("Libra",       "North Node in Libra denotes that you need to understand",           907,  "South Node in Aries denotes that you need to understand",           907);
    add("Virgo",       "North Node in Virgo denotes that you are too kind",                 755,  "South Node in Pisces denotes that you are too kind",                756);
    add("Leo",         "North Node in Leo indicates that you need to learn",                1195, "South Node in Aquarius indicates that you need to learn",           1197);
    add("Cancer",      "Learn how to accept and acknowledge the help received from others", 840,  "Learn how to accept and acknowledge the help received from others", 839);
    add("Gemini",      "With your north node in Gemini try and express yourself",           782,  "With your south Node in Sagittarius try and express yourself",      787);
    add("Taurus",      "North Node in Taurus denotes that you have to work",                914,  "South Node in Scorpio denotes that you have to work",               929);
    add("Aries",       "With your North node in Aries you need to work",                    963,  "With your South Node in Libra you need to work",                    961);
    add("Pisces",      "North node in Pisces denotes that you worry unnecessarily",         541,  "South Node in Virgo denotes that you worry unnecessarily",          540);
    // The key is "Aquarious" because rows are matched through northNodeName, but the expected text
    // itself spells the sign "Aquarius".
    add("Aquarious",   "North Node in Aquarius denotes that you tend to become",            719,  "South Node in Leo denotes that you tend to become",                 714);
    add("Capricorn",   "North Node in Capricorn denotes that you have a tendency",          695,  "South Node in Cancer denotes that you have a tendency",             692);
    add("Sagittarius", "North node in Sagittarius denotes that you are so very simulative", 770,  "South Node in Gemini denotes that you are so very simulative",      766);
    add("Scorpio",     "North Node is Scorpio denotes that you are self-reliant",           742,  "South Node in Taurus denotes that you are self-reliant",            740);
    // clang-format on
}

// Each description is one plain-ASCII paragraph with single spaces between words.
void tst_NodeTexts::description()
{
    QFETCH(QString, northSign);
    QFETCH(bool, north);
    QFETCH(QString, opening);
    QFETCH(int, length);

    const NodeSignTexts *row = rowShowing(northSign);
    QVERIFY(row);
    // The description fields are converted with toString so that the QString checks below can run
    // on them.
    const QString text = (north ? row->northDescription : row->southDescription).toString();
    // On failure the message prints as many leading characters of the text as the expected opening
    // has, so the two can be compared side by side.
    QVERIFY2(text.startsWith(opening), qPrintable(text.left(opening.size())));
    QCOMPARE(text.size(), length);
    // Together these checks hold each text to a single line: no CR or LF, no double space, nothing
    // that trimmed() would strip at either end, and every character within 0x20 to 0x7E, so a tab
    // or any non-ASCII letter fails the loop.
    QVERIFY(!text.contains(u'\r') && !text.contains(u'\n'));
    QVERIFY(!text.contains(QLatin1String("  ")));
    QCOMPARE(text.trimmed(), text);
    for (const QChar c : text)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, qPrintable(QString(c)));
}

void tst_NodeTexts::leoPassagesJoinWithoutSpace_data()
{
    QTest::addColumn<bool>("north");
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<QString>("secondOpening");
    QTest::addColumn<int>("secondLength");

    // clang-format off
    QTest::newRow("north") << true  << 660 << "Never jump out to follow the latest trend and fashion"       << 535;
    QTest::newRow("south") << false << 762 << "You are however an inspiring body for the others around you" << 435;
    // clang-format on
}

void tst_NodeTexts::leoPassagesJoinWithoutSpace()
{
    QFETCH(bool, north);
    QFETCH(int, firstLength);
    QFETCH(QString, secondOpening);
    QFETCH(int, secondLength);

    const NodeSignTexts *row = rowShowing(QStringLiteral("Leo"));
    QVERIFY(row);
    const QString text = (north ? row->northDescription : row->southDescription).toString();
    // The second passage must begin exactly at firstLength, directly after the first passage's
    // last character, with no space between them.
    QCOMPARE(text.indexOf(secondOpening), firstLength);
    // That last character of the first passage must be its full stop.
    QCOMPARE(text.at(firstLength - 1), u'.');
    // Everything after the join must be the second passage alone; for the north text that is 1195
    // - 660 = 535 characters.
    QCOMPARE(text.size() - firstLength, secondLength);
}

void tst_NodeTexts::rowsPairNorthWithSouthInTableOrder()
{
    // This is the expected table order as North sign and South sign pairs. Aquarius is spelt
    // "Aquarious" only on the North side, because the North side comes from northNodeName and the
    // South side from signName.
    const QList<std::pair<QString, QString>> pairs{
        {"Libra", "Aries"},      {"Virgo", "Pisces"},       {"Leo", "Aquarius"},
        {"Cancer", "Capricorn"}, {"Gemini", "Sagittarius"}, {"Taurus", "Scorpio"},
        {"Aries", "Libra"},      {"Pisces", "Virgo"},       {"Aquarious", "Leo"},
        {"Capricorn", "Cancer"}, {"Sagittarius", "Gemini"}, {"Scorpio", "Taurus"}};

    const auto &rows = allNodeSignTexts();
    // The table must hold exactly one row per listed pair.
    QCOMPARE(qsizetype(rows.size()), pairs.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(northNodeName(rows[i].north), pairs[qsizetype(i)].first);
        QCOMPARE(signName(rows[i].south), pairs[qsizetype(i)].second);
        // rowShowing must land on the row at this same index, so an earlier row showing the same
        // North Node name would fail here.
        QCOMPARE(rowShowing(pairs[qsizetype(i)].first), &rows[i]);
    }
}

void tst_NodeTexts::keywordsDifferOnlyWhereIntended()
{
    const NodeSignTexts *aries = rowShowing(QStringLiteral("Aries"));
    QVERIFY(aries);
    // Aries and Scorpio are the exceptions: Aries swaps to noun forms on the South side, and
    // Scorpio changes only the case of one letter in "Self-reliant".
    QCOMPARE(aries->northKeywords, QStringView(u"Co-dependent and Indecisive"));
    QCOMPARE(aries->southKeywords, QStringView(u"Co-dependency and Indecisiveness"));

    const NodeSignTexts *scorpio = rowShowing(QStringLiteral("Scorpio"));
    QVERIFY(scorpio);
    QCOMPARE(scorpio->northKeywords, QStringView(u"Stubborn and Self-Reliant"));
    QCOMPARE(scorpio->southKeywords, QStringView(u"Stubborn and Self-reliant"));

    for (const NodeSignTexts &row : allNodeSignTexts()) {
        // Every other row must carry identical keywords for both nodes.
        if (row.north != Zodiac::Aries && row.north != Zodiac::Scorpio)
            QCOMPARE(row.southKeywords, row.northKeywords);
    }
}

QTEST_APPLESS_MAIN(tst_NodeTexts)
#include "tst_nodetexts.moc"
