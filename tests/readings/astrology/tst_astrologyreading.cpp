/*
 * Drives the karmic astrology reading through its pages as a user would and checks what ends up on
 * screen. runReading types a name, picks a date and presses Next on the input page, then returns
 * the display page that is shown. Each test first creates its own MainWindowFixture and
 * ScriptedDesktop. The tests read the desktop's recorded messages to learn which message boxes
 * were raised. The three tests cover the shown labels and stored NodeReading for several dates,
 * going Back and asking again with a new date, and refused input that leaves the shown reading
 * untouched.
 */
#include "readings/astrology/astrologydisplaypage.h"
#include "readings/astrology/astrologyinputpage.h"
#include "readings/astrology/nodereading.h"
#include "readings/astrology/nodetexts.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Lumo;
using namespace Lumo::Testing;

// Every slot builds its own fixture and desktop, so no test relies on window state left behind by
// another.
class tst_AstrologyReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsBothNodes_data();
    void showsBothNodes();
    void backThenNewDateShowsOnlyTheNewReading();
    void refusedEntryLeavesTheShownReadingAlone();

private:
    AstrologyDisplayPage *runReading(const QString &name, const QString &day, const QString &month,
                                     const QString &year);
};

AstrologyDisplayPage *tst_AstrologyReading::runReading(const QString &name, const QString &day,
                                                       const QString &month, const QString &year)
{
    InputPage *input = openInputPage(Reading::KarmicAstrology);
    typeName(control<QLineEdit>(input, "txtName"), name);
    pickDate(input, day, month, year);
    QTest::mouseClick(control<QPushButton>(input, "cmdNext"), Qt::LeftButton);
    // May be null when no display page is in front; showsBothNodes and
    // backThenNewDateShowsOnlyTheNewReading check it with QVERIFY before using it.
    return shownPage<AstrologyDisplayPage>();
}

// Each row is one birth date, given as the strings the date pickers take, with the label texts it
// must produce; in every row the south sign is the one opposite the north. The third row words the
// north and south keywords differently, so a display that copies one keyword label into the other
// fails there.
void tst_AstrologyReading::showsBothNodes_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("north");
    QTest::addColumn<QString>("northKeywords");
    QTest::addColumn<QString>("south");
    QTest::addColumn<QString>("southKeywords");
    // clang-format off
    QTest::newRow("Virgo")                 << "15" << "June"    << "1960" << "Virgo"     << "Generous and Kind"           << "Pisces" << "Generous and Kind";
    QTest::newRow("Aquarious")             << "1"  << "January" << "1953" << "Aquarious" << "Domestic and Emotional"      << "Leo"    << "Domestic and Emotional";
    QTest::newRow("Aries keywords differ") << "1"  << "June"    << "1949" << "Aries"     << "Co-dependent and Indecisive" << "Libra"  << "Co-dependency and Indecisiveness";
    // clang-format on
}

void tst_AstrologyReading::showsBothNodes()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, north);
    QFETCH(QString, northKeywords);
    QFETCH(QString, south);
    QFETCH(QString, southKeywords);
    MainWindowFixture fixture;
    ScriptedDesktop desktop;

    // The name is typed in lower case, and the reading is expected to hold it upper-cased, as
    // checked further down.
    AstrologyDisplayPage *display = runReading(QStringLiteral("ann lee"), day, month, year);

    QVERIFY(display);
    // A valid name and date must raise no message box at all.
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(control<QLabel>(display, "lblNorthSign")->text(), north);
    QCOMPARE(control<QLabel>(display, "lblNorthKeyWord")->text(), northKeywords);
    QCOMPARE(control<QLabel>(display, "lblSouthSign")->text(), south);
    QCOMPARE(control<QLabel>(display, "lblSouthKeyWord")->text(), southKeywords);
    const NodeReading &reading = display->reading();
    // nodes must be filled before its descriptions can be compared with the two text boxes.
    QVERIFY(reading.nodes);
    QCOMPARE(control<QPlainTextEdit>(display, "txtNorthDesc")->toPlainText(),
             reading.nodes->northDescription);
    QCOMPARE(control<QPlainTextEdit>(display, "txtSouthDesc")->toPlainText(),
             reading.nodes->southDescription);
    // The north description must open with its caret at the very start, position 0, rather than at
    // the end of the inserted text.
    QCOMPARE(control<QPlainTextEdit>(display, "txtNorthDesc")->textCursor().position(), 0);

    // After Next, only the display page is visible: the input page and the start panel are both
    // hidden.
    QVERIFY(display->isVisible());
    QVERIFY(!readingPage<AstrologyInputPage>()->isVisible());
    QVERIFY(mainWindow()->startPanel()->isHidden());

    QCOMPARE(reading.name, QStringLiteral("ANN LEE"));
    // The month name is turned back into a number by its place in monthNames(): June sits at index
    // 5, so adding 1 gives month 6.
    QCOMPARE(reading.birthDate, QDate(year.toInt(), monthNames().indexOf(month) + 1, day.toInt()));
    QCOMPARE(reading.northSign(), north);
    QCOMPARE(reading.southSign(), south);
}

// Going Back keeps the typed name. A second Next must show a reading for the new date, not the
// first one again.
void tst_AstrologyReading::backThenNewDateShowsOnlyTheNewReading()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    AstrologyDisplayPage *first = runReading(QStringLiteral("ANN"), "15", "June", "1960");
    QVERIFY(first);
    QTest::mouseClick(control<QPushButton>(first, "cmdBack"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(!first->isVisible());

    auto *input = shownPage<AstrologyInputPage>();
    QVERIFY(input && input->isVisible());
    // The name typed for the first reading is still in the box after Back.
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("ANN"));
    pickDate(input, "1", "January", "1962");
    QTest::mouseClick(control<QPushButton>(input, "cmdNext"), Qt::LeftButton);

    auto *second = shownPage<AstrologyDisplayPage>();
    QVERIFY(second);
    QCOMPARE(second->reading().birthDate, QDate(1962, 1, 1));
    // The new date gives Leo north and Aquarius south, unlike the first reading's Virgo and
    // Pisces, so a display still showing the old reading fails here.
    QCOMPARE(control<QLabel>(second, "lblNorthSign")->text(), QStringLiteral("Leo"));
    QCOMPARE(control<QLabel>(second, "lblSouthSign")->text(), QStringLiteral("Aquarius"));
    QCOMPARE(control<QLabel>(second, "lblNorthKeyWord")->text(),
             QStringLiteral("Introvert, Shy and Timid"));
    // Only a fragment of the north description is checked, with contains, so edits elsewhere in
    // that text do not break the test.
    QVERIFY(
        control<QPlainTextEdit>(second, "txtNorthDesc")
            ->toPlainText()
            .contains(QStringLiteral(".Never jump out to follow the latest trend and fashion")));
}

// The input page stays behind the display page; a Next it refuses leaves the reading that is
// shown, and the report made from it, as they were.
void tst_AstrologyReading::refusedEntryLeavesTheShownReadingAlone()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    // A valid first reading is shown; its Virgo north sign is checked again at the end to prove it
    // survived.
    AstrologyDisplayPage *display = runReading(QStringLiteral("ANN"), "5", "May", "1960");
    // The input page sits hidden behind the display page, so it is driven by calling showReading
    // directly instead of clicking its Next button.
    auto *input = readingPage<AstrologyInputPage>();

    // First refusal: an empty name.
    control<QLineEdit>(input, "txtName")->clear();
    input->showReading();
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("BOB"));
    // Second refusal: a real name, but a February day that never exists.
    pickDate(input, "30", "February", "1953");
    input->showReading();

    // Each refused call raised exactly one message, in the same order as the calls.
    QCOMPARE(desktop.messageTexts(),
             QStringList({"Please Enter Your Name", "Please Enter Correct Date Of Birth !"}));
    // The display page is neither replaced nor moved out of the front.
    QCOMPARE(readingPage<AstrologyDisplayPage>(), display);
    QCOMPARE(shownPage(), display);
    QCOMPARE(display->reading().name, QStringLiteral("ANN"));
    QCOMPARE(display->reading().northSign(), QStringLiteral("Virgo"));
    QCOMPARE(control<QLabel>(display, "lblNorthSign")->text(), QStringLiteral("Virgo"));
}

// QTEST_MAIN creates a QApplication, which the widget pages in these tests need.
QTEST_MAIN(tst_AstrologyReading)
#include "tst_astrologyreading.moc"
