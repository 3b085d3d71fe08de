/*
 * Drives the pages that show a finished reading through the shared main window: opening one from
 * its input page, going back to that input page by button or File menu, and closing the whole
 * reading by Exit, its menu item or the frame's close box. Each slot runs once per row of its
 * _data table. init arms a failure on workspace warnings, and cleanup closes the reading a row
 * opened, so every row starts with no reading open. The two helpers snapshot what a page shows or
 * holds, so a test can compare a page before and after a round trip.
 */
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// Short names for the reading kinds that fill the rows of the data tables.
constexpr Reading Astrology = Reading::KarmicAstrology;
constexpr Reading KarmicDebt = Reading::KarmicDebtNumber;
constexpr Reading KarmicLesson = Reading::KarmicLessonNumber;
constexpr Reading Soulmate = Reading::ZodiacSoulmateSign;
constexpr Reading Spiritual = Reading::ZodiacSpiritualSign;
constexpr Reading Profile = Reading::KarmicProfile;

// Everything a display page shows of its reading.
QStringList readingShown(const DisplayPage *display)
{
    // Each label, plain text box and text browser adds one "objectName: text" entry in
    // findChildren order, so two snapshots are equal only when the same widgets hold the same
    // texts in the same order.
    QStringList shown;
    for (const QLabel *label : display->findChildren<QLabel *>())
        shown.append(label->objectName() + ": " + label->text());
    for (const QPlainTextEdit *box : display->findChildren<QPlainTextEdit *>())
        shown.append(box->objectName() + ": " + box->toPlainText());
    for (const QTextBrowser *box : display->findChildren<QTextBrowser *>())
        shown.append(box->objectName() + ": " + box->toPlainText());
    return shown;
}

// The entry of an input page as the user left it.
QStringList entries(const InputPage *form)
{
    // Line edits come first, then the day, month and year lists by their current text; a list with
    // no selection adds its name with empty text.
    QStringList texts;
    for (const QLineEdit *box : form->findChildren<QLineEdit *>())
        texts.append(box->objectName() + ": " + box->text());
    for (const QComboBox *list :
         {control<QComboBox>(form, "cboDate"), control<QComboBox>(form, "cboMonth"),
          control<QComboBox>(form, "cboYear")})
        texts.append(list->objectName() + ": " + list->currentText());
    return texts;
}

} // namespace

class tst_DisplayForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void nextShowsTheDisplayForm_data();
    void nextShowsTheDisplayForm();
    void backReturnsToTheInputForm_data();
    void backReturnsToTheInputForm();
    void exitClosesTheReading_data();
    void exitClosesTheReading();

private:
    ScriptedDesktop m_desktop;
};

void tst_DisplayForms::initTestCase()
{
    // Otherwise, closing a reading's last window would quit the application and end the run before
    // the remaining rows.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow();
}

// Qt's workspace warns when it is laid out while a sub-window of its is half destroyed.
void tst_DisplayForms::init()
{
    // Called in init so the pattern holds for every row of every test function; a matching warning
    // fails that row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QMdiArea::")));
}

void tst_DisplayForms::cleanup()
{
    // Every row opens a reading; closing it here lets the next row open its own from scratch.
    closeReading();
}

void tst_DisplayForms::cleanupTestCase()
{
    closeAllWindows();
}

void tst_DisplayForms::nextShowsTheDisplayForm_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("caption");
    // Names of the plain text boxes that must hold the reading; the sign pages have none to check,
    // so their lists are empty.
    QTest::addColumn<QStringList>("textBoxes");
    // clang-format off
    QTest::newRow("astrology") << Astrology    << "frmKarmicAstrologyDisplay"     << "Lumo Karmic Astrology"      << QStringList{"txtNorthDesc", "txtSouthDesc"};
    QTest::newRow("debt")      << KarmicDebt   << "frmKarmicDebtNoDisplay"        << "Lumo Karmic Debt Number"    << QStringList{"txtDisplay"};
    QTest::newRow("lesson")    << KarmicLesson << "frmKarmicLessionNoDisplay"     << "Lumo Karmic Lesson Number"  << QStringList{"txtDisplay"};
    QTest::newRow("soulmate")  << Soulmate     << "frmZodiacSoulmateSignDisplay"  << "Lumo Zodiac Soulmate Sign"  << QStringList();
    QTest::newRow("spiritual") << Spiritual    << "frmZodiacSpiritualSignDisplay" << "Lumo Zodiac Spiritual Sign" << QStringList();
    // clang-format on
}

void tst_DisplayForms::nextShowsTheDisplayForm()
{
    QFETCH(Reading, reading);
    QFETCH(QString, formName);
    QFETCH(QString, caption);
    QFETCH(QStringList, textBoxes);

    DisplayPage *display = openDisplayPage(reading);
    QVERIFY(display);
    QCOMPARE(display->objectName(), formName);
    QCOMPARE(display->windowTitle(), caption);
    QCOMPARE(shownPage(), display);
    QVERIFY(display->isVisible());
    QVERIFY(!startPanelVisible());
    // The input page stays alive but hidden behind the display page, and the reading holds exactly
    // these two pages.
    InputPage *input = readingPage<InputPage>();
    QVERIFY(input && !input->isVisible());
    QCOMPARE(readingPages().size(), 2);

    const QWidget *frame = frameAround(display);
    QCOMPARE(frame->windowTitle(), caption);
    QCOMPARE(frame->y(), 0);
    // The frame is centred horizontally at the workspace's top: an 800-pixel viewport and a
    // 500-pixel frame give x = 150, and qMax clamps a frame wider than the viewport to x = 0.
    QCOMPARE(frame->x(),
             qMax(0, (mainWindow()->workspace()->viewport()->width() - frame->width()) / 2));

    for (const QString &name : textBoxes) {
        auto *box = display->findChild<QPlainTextEdit *>(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY(box->isReadOnly());
        QVERIFY(box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY2(!box->toPlainText().isEmpty(), "the reading is written into the box");
        // Position 0 means the cursor is left at the text's start, not after the text written into
        // the box.
        QCOMPARE(box->textCursor().position(), 0);
    }
}

void tst_DisplayForms::backReturnsToTheInputForm_data()
{
    QTest::addColumn<Reading>("reading");
    // Each row names the object to use: a mnu prefix picks a menu action to trigger, and any other
    // name a push button to click; the debt and lesson pages' button is named cmdback.
    QTest::addColumn<QString>("way");
    // clang-format off
    QTest::addRow("astrology cmdBack")     << Astrology    << "cmdBack";
    QTest::addRow("astrology mnuFileBack") << Astrology    << "mnuFileBack";
    QTest::addRow("debt cmdback")          << KarmicDebt   << "cmdback";
    QTest::addRow("lesson cmdback")        << KarmicLesson << "cmdback";
    QTest::addRow("soulmate cmdBack")      << Soulmate     << "cmdBack";
    QTest::addRow("soulmate mnuFileBack")  << Soulmate     << "mnuFileBack";
    QTest::addRow("spiritual cmdBack")     << Spiritual    << "cmdBack";
    QTest::addRow("spiritual mnuFileBack") << Spiritual    << "mnuFileBack";
    QTest::addRow("profile cmdBack")       << Profile      << "cmdBack";
    QTest::addRow("profile mnuFileBack")   << Profile      << "mnuFileBack";
    // clang-format on
}

void tst_DisplayForms::backReturnsToTheInputForm()
{
    QFETCH(Reading, reading);
    QFETCH(QString, way);

    // QPointer turns null if a page is deleted, so the checks below can tell a hidden page from a
    // destroyed one.
    QPointer<DisplayPage> display = openDisplayPage(reading);
    QVERIFY(display);
    QPointer<InputPage> input = readingPage<InputPage>();
    const QStringList entered = entries(input);
    const QStringList shown = readingShown(display);

    if (way.startsWith("mnu"))
        display->findChild<QAction *>(way)->trigger();
    else
        QTest::mouseClick(button(display, way), Qt::LeftButton);
    // Runs the deletions the back step may have posted, so the checks see their outcome.
    flushDeletes();

    QCOMPARE(shownPage(), input.data());
    QVERIFY(input->isVisible());
    // Going back hides the display page without destroying it.
    QVERIFY(display && !display->isVisible());
    QCOMPARE(entries(input), entered);
    QVERIFY(!startPanelVisible());
    // Only one sub-window remains in the workspace; going back adds no frame of its own.
    QCOMPARE(mainWindow()->workspace()->subWindowList().size(), 1);

    // Next again shows the same reading, and nothing else.
    clickNext(input);
    DisplayPage *again = shownPage<DisplayPage>();
    QVERIFY(again && again->isVisible());
    QCOMPARE(readingShown(again), shown);
}

void tst_DisplayForms::exitClosesTheReading_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("way");
    // Exit button and Exit menu rows are added only for these four kinds; the close-box row is
    // added for every kind readingKinds() lists.
    for (Reading reading : {Astrology, Soulmate, Spiritual, Profile}) {
        QTest::addRow("%s cmdExit", readingWord(reading)) << reading << "cmdExit";
        QTest::addRow("%s mnuExit", readingWord(reading)) << reading << "mnuExit";
    }
    for (const ReadingKind &kind : readingKinds())
        QTest::addRow("%s close box", readingWord(kind.reading)) << kind.reading << "close box";
}

// Exit on the display page, and its close box, close the whole reading, its input page too.
void tst_DisplayForms::exitClosesTheReading()
{
    QFETCH(Reading, reading);
    QFETCH(QString, way);

    QPointer<DisplayPage> display = openDisplayPage(reading);
    QVERIFY(display);
    QPointer<InputPage> input = readingPage<InputPage>();

    // The close-box route calls close() on the frame, which returns true only when the close is
    // accepted.
    if (way == "cmdExit")
        QTest::mouseClick(button(display, way), Qt::LeftButton);
    else if (way == "mnuExit")
        display->findChild<QAction *>(way)->trigger();
    else
        QVERIFY(frameAround(display)->close());
    flushDeletes();

    // Both pages are destroyed, not hidden, no reading stays open, and the start panel returns
    // over an empty workspace.
    QVERIFY(display.isNull());
    QVERIFY(input.isNull());
    QVERIFY(!openedReading());
    QVERIFY(startPanelVisible());
    QVERIFY(mainWindow()->workspace()->subWindowList().isEmpty());
}

QTEST_MAIN(tst_DisplayForms)
#include "tst_displayforms.moc"
