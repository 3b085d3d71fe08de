/*
 * Exercises the input pages where a name and birth date are entered before a reading is shown. It
 * covers their captions and date lists, the messages Next gives for bad entries, and which
 * characters name boxes accept whether typed, pasted, dropped or committed by an input method. It
 * also covers tab order and label buddies, Next from the File menu and from Enter, the ways to
 * exit, and scrolling when the main window is at its minimum size. All rows run against one main
 * window made in initTestCase. init empties the messages m_desktop recorded and cleanup closes the
 * row's reading, so each row counts only its own messages.
 */
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"
#include "support/textentry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Lumo;
using namespace Lumo::Testing;

class tst_InputForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void freshFormShowsItsListsAndCaptions_data();
    void freshFormShowsItsListsAndCaptions();
    void validateEntry_data();
    void validateEntry();
    void nameBoxesTakeLettersOnly_data();
    void nameBoxesTakeLettersOnly();
    void nameBoxesTakeEveryRouteAsTyping_data();
    void nameBoxesTakeEveryRouteAsTyping();
    void tabOrder_data();
    void tabOrder();
    void everyFieldHasItsLabel_data();
    void everyFieldHasItsLabel();
    void fileMenuNextRunsNext_data();
    void fileMenuNextRunsNext();
    void enterPressesNext_data();
    void enterPressesNext();
    void exitClosesTheReadingAndShowsStartPanel_data();
    void exitClosesTheReadingAndShowsStartPanel();
    void focusedControlScrollsIntoView_data();
    void focusedControlScrollsIntoView();
    void wheelOverAListScrollsTheFormUnlessTheListHasFocus_data();
    void wheelOverAListScrollsTheFormUnlessTheListHasFocus();

private:
    // Opens the reading's input page in a shrunk main window and returns its window scrolled to
    // the top, or nullptr when the page never needs scrolling.
    ReadingWindow *openSqueezedReading(Reading reading);

    // Its messages list records each message box raised, with its text, icon and buttons;
    // messageTexts() gives the texts alone.
    ScriptedDesktop m_desktop;
};

namespace {

// Returns every item's text in list order; an empty combo box gives an empty list.
QStringList itemTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// Both bounds are included: numbers(1, 31) gives "1" to "31", which is 31 entries, and a first
// above the last gives an empty list.
QStringList numbers(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts.append(QString::number(n));
    return texts;
}

// The input page's reading shows its display page.
bool displayShown()
{
    // Returns false when no reading is open, when it has made no display page yet, or when its
    // input page is still the current one.
    ReadingWindow *reading = openedReading();
    return reading && reading->displayPage() && reading->currentPage() == reading->displayPage();
}

constexpr Reading Astrology = Reading::KarmicAstrology;
constexpr Reading KarmicDebt = Reading::KarmicDebtNumber;
constexpr Reading KarmicLesson = Reading::KarmicLessonNumber;
constexpr Reading Soulmate = Reading::ZodiacSoulmateSign;
constexpr Reading Spiritual = Reading::ZodiacSpiritualSign;
constexpr Reading Profile = Reading::KarmicProfile;

} // namespace

void tst_InputForms::initTestCase()
{
    // Closing a reading's last window must not quit the application while rows remain.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow();
}

void tst_InputForms::init()
{
    // Rows check exact message counts, so messages left by the previous row must not carry over.
    m_desktop.messages.clear();
}

void tst_InputForms::cleanup()
{
    // Each row opens a reading; closing it here lets the next row open its own.
    closeReading();
}

void tst_InputForms::cleanupTestCase()
{
    closeAllWindows();
}

void tst_InputForms::freshFormShowsItsListsAndCaptions_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("nextCaption");
    QTest::addColumn<QString>("exitCaption");
    // The year list runs from firstYear to lastYear inclusive: to 2050 on the debt and lesson
    // pages, and to 2100 on the others.
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");

    // clang-format off
    QTest::newRow("Karmic Astrology")      << Astrology    << "frmKarmicAstrologyMain"     << "Lumo Karmic Astrology"      << "Get My &Karmic Astrology Interpretation" << "&Exit" << 1900 << 2100;
    QTest::newRow("Karmic Debt Number")    << KarmicDebt   << "frmKarmicDebtNumberMain"    << "Lumo Karmic Debt Number"    << "&Next" << "E&xit" << 1900 << 2050;
    QTest::newRow("Karmic Lesson Number")  << KarmicLesson << "frmKarmicLessonNumberMain"  << "Lumo Karmic Lesson Number"  << "&Next" << "E&xit" << 1900 << 2050;
    QTest::newRow("Zodiac Soulmate Sign")  << Soulmate     << "frmZodiacSoulmateSignMain"  << "Lumo Zodiac Soulmate Sign"  << "Find My Zodiac &Soulmate Sign" << "&Exit" << 1900 << 2100;
    QTest::newRow("Zodiac Spiritual Sign") << Spiritual    << "frmZodiacSpiritualSignMain" << "Lumo Zodiac Spiritual Sign" << "Find My Zodiac &Spiritual Sign" << "&Exit" << 1900 << 2100;
    QTest::newRow("Karmic Profile")        << Profile      << "frmKarmicProfileMain"       << "Lumo Karmic Profile"        << "Show My Karmic &Profile" << "E&xit" << 1900 << 2100;
    // clang-format on
}

void tst_InputForms::freshFormShowsItsListsAndCaptions()
{
    QFETCH(Reading, reading);
    QFETCH(QString, formName);
    QFETCH(QString, caption);
    QFETCH(QString, nextCaption);
    QFETCH(QString, exitCaption);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);

    InputPage *form = openInputPage(reading);
    QVERIFY(form);
    QCOMPARE(form->objectName(), formName);
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(frameAround(form)->windowTitle(), caption);
    QCOMPARE(button(form, "cmdNext")->text(), nextCaption);
    QCOMPARE(button(form, "cmdExit")->text(), exitCaption);

    // The day list always holds 31 days, whatever month is picked, so impossible dates such as 31
    // April are only caught when Next is pressed.
    QCOMPARE(itemTexts(control<QComboBox>(form, "cboDate")), numbers(1, 31));
    QCOMPARE(itemTexts(control<QComboBox>(form, "cboMonth")),
             QStringList({"January", "February", "March", "April", "May", "June", "July", "August",
                          "September", "October", "November", "December"}));
    QCOMPARE(itemTexts(control<QComboBox>(form, "cboYear")), numbers(firstYear, lastYear));
    // A fresh page selects each list's first item, so with firstYear 1900 the birth date reads as
    // 1 January 1900.
    QCOMPARE(control<QComboBox>(form, "cboDate")->currentText(), QString("1"));
    QCOMPARE(control<QComboBox>(form, "cboMonth")->currentText(), QString("January"));
    QCOMPARE(control<QComboBox>(form, "cboYear")->currentText(), QString::number(firstYear));
    QCOMPARE(form->birthDate(), QDate(firstYear, 1, 1));
    // No list is editable, so only the listed values can be chosen.
    for (const QComboBox *list :
         {control<QComboBox>(form, "cboDate"), control<QComboBox>(form, "cboMonth"),
          control<QComboBox>(form, "cboYear")})
        QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));

    // control returns null for a box the page lacks, and the loop skips those: single-name pages
    // have txtName, and the others have first, middle and last name boxes.
    const QList<QLineEdit *> nameBoxes = {
        control<QLineEdit>(form, "txtName"), control<QLineEdit>(form, "txtFirstName"),
        control<QLineEdit>(form, "txtMiddleName"), control<QLineEdit>(form, "txtLastName")};
    for (const QLineEdit *box : nameBoxes) {
        if (box)
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    }
    // txtName is missing exactly on the pages for which hasNameBoxes reports true.
    QCOMPARE(control<QLineEdit>(form, "txtName") == nullptr, hasNameBoxes(reading));

    // Opened in the workspace, horizontally centred, at its top; the start panel is hidden.
    QCOMPARE(shownPage(), form);
    QVERIFY(form->isVisible());
    QVERIFY(!startPanelVisible());
    const QWidget *frame = frameAround(form);
    QVERIFY(qobject_cast<const QMdiSubWindow *>(frame));
    const int areaWidth = mainWindow()->workspace()->viewport()->width();
    QCOMPARE(frame->y(), 0);
    // With a 900-pixel viewport and a 600-pixel frame, the page sits at x = 150; a frame wider
    // than the viewport is clamped to 0.
    QCOMPARE(frame->x(), qMax(0, (areaWidth - frame->width()) / 2));
}

void tst_InputForms::validateEntry_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("firstName"); // the only name on single-name forms
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("day"); // an empty text leaves the list without a selection
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message"); // empty: the entry is accepted
    QTest::addColumn<QString>("focus");   // where the focus goes; cmdNext when it stays

    // Date errors that leave the focus where it was, on the Next button that was clicked.
    const QString stays = "cmdNext";
    // The two date messages differ only by the space before the '!': on these rows the first comes
    // for 29 or 30 February in a year without that day, and the second for the 31st of a 30-day
    // month.
    const QString febOrMonth = "Please Enter Correct Date Or Month!";
    const QString thirtyFirstOrMonth = "Please Enter Correct Date Or Month !";

    // A name of only spaces is no name.
    // clang-format off
    const std::tuple<const char *, Reading, const char *> singleNameForms[]{
        {"astrology", Astrology, "1940"},
        {"soulmate",  Soulmate,  "1930"},
        {"spiritual", Spiritual, "1900"}};
    // clang-format on
    for (const auto &[label, form, year] : singleNameForms) {
        // clang-format off
        QTest::addRow("%s: name of spaces", label) << form << "   " << "" << "1" << "January" << year << "Please Enter Your Name" << "txtName";
        // clang-format on
    }
    // clang-format off
    QTest::newRow("lesson: first name of spaces")            << KarmicLesson << "   " << "LEE" << "1"  << "January"   << "1900" << "Please Enter Your First Name" << "txtFirstName";
    // Both names are only spaces, yet only the first name is reported, because the first name is
    // checked before the last.
    QTest::newRow("debt: first and last name of spaces")     << KarmicDebt   << "  "  << " "   << "1"  << "January"   << "1900" << "Please Enter Your First Name" << "txtFirstName";
    QTest::newRow("lesson: last name of spaces")             << KarmicLesson << "ANN" << "  "  << "1"  << "January"   << "1900" << "Please Enter Your Last Name" << "txtLastName";

    QTest::newRow("debt: no first and no last name")         << KarmicDebt   << ""    << ""    << "1"  << "January"   << "1900" << "Please Enter Your First Name" << "txtFirstName";
    QTest::newRow("lesson: no last name")                    << KarmicLesson << "ANN" << ""    << "1"  << "January"   << "1900" << "Please Enter Your Last Name" << "txtLastName";
    // An empty day and month yield only the day message, so the day is checked before the month.
    QTest::newRow("debt: no day and no month")               << KarmicDebt   << "ANN" << "LEE" << ""   << ""          << "1900" << "Please Specify Your Birth Date" << "cboDate";
    QTest::newRow("lesson: no month")                        << KarmicLesson << "ANN" << "LEE" << "1"  << ""          << "1900" << "Please Specify Your Birth Month" << "cboMonth";
    QTest::newRow("debt: no year")                           << KarmicDebt   << "ANN" << "LEE" << "1"  << "January"   << ""     << "Please Specify Your Birth Year" << "cboYear";
    // Leading and trailing spaces are accepted; only a name made of nothing but spaces is refused.
    QTest::newRow("debt: names padded with spaces")          << KarmicDebt   << " ANN" << "LEE " << "1"  << "January"   << "1900" << "" << "";
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000, divisible by 400,
    // does.
    QTest::newRow("debt: 29 February 1900")                  << KarmicDebt   << "ANN" << "LEE" << "29" << "February"  << "1900" << febOrMonth << stays;
    QTest::newRow("lesson: 29 February 2000")                << KarmicLesson << "ANN" << "LEE" << "29" << "February"  << "2000" << "" << "";
    QTest::newRow("lesson: 31 September 2050")               << KarmicLesson << "ANN" << "LEE" << "31" << "September" << "2050" << thirtyFirstOrMonth << stays;
    // 31 December 2050 is the last day the debt page's year list offers, and it is accepted.
    QTest::newRow("debt: 31 December 2050")                  << KarmicDebt   << "ANN" << "LEE" << "31" << "December"  << "2050" << "" << "";

    QTest::newRow("astrology: no name")                      << Astrology    << ""    << ""    << "1"  << "January"   << "1940" << "Please Enter Your Name" << "txtName";
    // With both a missing name and an impossible date, only the name message comes, because the
    // name is checked first.
    QTest::newRow("astrology: no name and 29 February 1941") << Astrology    << ""    << ""    << "29" << "February"  << "1941" << "Please Enter Your Name" << "txtName";
    // On the astrology page, a 29 February in a year without one gives its own message and moves
    // the focus to the day list, while 31 June keeps the focus on Next.
    QTest::newRow("astrology: 29 February 1941")             << Astrology    << "ANN" << ""    << "29" << "February"  << "1941" << "Please Enter Correct Date Of Birth !" << "cboDate";
    QTest::newRow("astrology: 31 June 1960")                 << Astrology    << "ANN" << ""    << "31" << "June"      << "1960" << "Please Enter Correct Date of Birth !" << stays;
    QTest::newRow("astrology: 29 February 1940")             << Astrology    << "ANN" << ""    << "29" << "February"  << "1940" << "" << "";
    QTest::newRow("soulmate: no name")                       << Soulmate     << ""    << ""    << "1"  << "January"   << "1930" << "Please Enter Your Name" << "txtName";
    QTest::newRow("soulmate: 30 February 2000")              << Soulmate     << "ANN" << ""    << "30" << "February"  << "2000" << febOrMonth << stays;
    QTest::newRow("soulmate: 31 April 1930")                 << Soulmate     << "ANN" << ""    << "31" << "April"     << "1930" << thirtyFirstOrMonth << stays;
    QTest::newRow("soulmate: 31 March 2012")                 << Soulmate     << "ANN" << ""    << "31" << "March"     << "2012" << "" << "";
    QTest::newRow("spiritual: no name")                      << Spiritual    << ""    << ""    << "1"  << "January"   << "1900" << "Please Enter Your Name" << "txtName";
    QTest::newRow("spiritual: 29 February 1900")             << Spiritual    << "ANN" << ""    << "29" << "February"  << "1900" << febOrMonth << stays;
    // 2024 is divisible by 4 and not by 100, so 29 February 2024 exists.
    QTest::newRow("spiritual: 29 February 2024")             << Spiritual    << "ANN" << ""    << "29" << "February"  << "2024" << "" << "";
    QTest::newRow("spiritual: 31 November 1999")             << Spiritual    << "ANN" << ""    << "31" << "November"  << "1999" << thirtyFirstOrMonth << stays;

    // The profile's name boxes and lists are checked as the numerology forms' are.
    QTest::newRow("profile: no first name")                  << Profile      << ""    << "LEE" << "1"  << "January"   << "1900" << "Please Enter Your First Name" << "txtFirstName";
    QTest::newRow("profile: last name of spaces")            << Profile      << "ANN" << "  "  << "1"  << "January"   << "1900" << "Please Enter Your Last Name" << "txtLastName";
    QTest::newRow("profile: no year")                        << Profile      << "ANN" << "LEE" << "1"  << "January"   << ""     << "Please Specify Your Birth Year" << "cboYear";
    // 2100 is divisible by 100 but not by 400, so it has no 29 February; 31 December 2100 is the
    // year list's last day and is accepted.
    QTest::newRow("profile: 29 February 2100")               << Profile      << "ANN" << "LEE" << "29" << "February"  << "2100" << febOrMonth << stays;
    QTest::newRow("profile: 31 April 2030")                  << Profile      << "ANN" << "LEE" << "31" << "April"     << "2030" << thirtyFirstOrMonth << stays;
    QTest::newRow("profile: 31 December 2100")               << Profile      << "ANN" << "LEE" << "31" << "December"  << "2100" << "" << "";
    // clang-format on
}

void tst_InputForms::validateEntry()
{
    QFETCH(Reading, reading);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // enterName and pickDate fill the page; messages are cleared after them so only what Next
    // raises is counted.
    InputPage *form = openInputPage(reading);
    enterName(form, firstName, lastName);
    pickDate(form, day, month, year);
    m_desktop.messages.clear();

    clickNext(form);

    // An empty message column marks an accepted entry: the input page hides and its reading's
    // display page is shown.
    if (message.isEmpty()) {
        QCOMPARE(m_desktop.messageTexts(), QStringList());
        QVERIFY(!form->isVisible());
        QVERIFY(displayShown());
        QVERIFY(shownPage()->isVisible());
        QVERIFY(!startPanelVisible());
        return;
    }

    // A refused entry gives exactly one information box with only an Ok button, moves the focus to
    // the row's field, keeps the input page shown and makes no display page.
    QCOMPARE(m_desktop.messageTexts(), QStringList(message));
    QCOMPARE(m_desktop.messages.first().icon, QMessageBox::Information);
    QCOMPARE(m_desktop.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(shownPage(), form);
    QVERIFY(!form->displayPage());
    // The day picked survives the refusal; for rows with an empty day, the list still has no
    // selection and its text is empty.
    QCOMPARE(control<QComboBox>(form, "cboDate")->currentText(), day);
}

void tst_InputForms::nameBoxesTakeLettersOnly_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("boxName");
    // One row per name box: three for the kinds hasNameBoxes marks, and txtName alone for the
    // rest.
    for (const ReadingKind &kind : readingKinds()) {
        const QStringList boxes = hasNameBoxes(kind.reading)
                                      ? QStringList{"txtFirstName", "txtMiddleName", "txtLastName"}
                                      : QStringList{"txtName"};
        for (const QString &box : boxes)
            QTest::addRow("%s %s", readingWord(kind.reading), qPrintable(box))
                << kind.reading << box;
    }
}

// Every name box takes letters, as capitals, spaces, hyphens and apostrophes; any other typed
// character is refused with a message and leaves the box as it was.
void tst_InputForms::nameBoxesTakeLettersOnly()
{
    QFETCH(Reading, reading);
    QFETCH(QString, boxName);
    InputPage *form = openInputPage(reading);
    auto *box = form->findChild<QLineEdit *>(boxName);
    QVERIFY(box);
    box->setFocus();
    m_desktop.messages.clear();

    // Small letters come out as capitals, and space, apostrophe and hyphen are kept.
    QTest::keyClicks(box, "ann o'neil-l");
    // A small letter with an accent, as a keyboard with that key types it.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    QTest::keyClicks(box, "e");
    // The typed é is kept and raised to É, like the plain letters.
    QCOMPARE(box->text(), QString("ANN O'NEIL-LÉE"));
    QVERIFY(m_desktop.messages.isEmpty());

    // A digit is refused: the text stays as it was and one information message with only Ok comes.
    QTest::keyClick(box, '7');
    QCOMPARE(box->text(), QString("ANN O'NEIL-LÉE"));
    QCOMPARE(m_desktop.messageTexts(), QStringList("Please Enter only Letters"));
    QCOMPARE(m_desktop.messages.first().icon, QMessageBox::Information);
    QCOMPARE(m_desktop.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Each of the three refused characters raises its own message on top of the one for '7',
    // making four in all, since the list was not cleared.
    QTest::keyClicks(box, ".,1");
    QCOMPARE(box->text(), QString("ANN O'NEIL-LÉE"));
    QCOMPARE(m_desktop.messages.size(), 4);

    m_desktop.messages.clear();
    // Backspace is not a character to refuse: it deletes the last letter and raises no message.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString("ANN O'NEIL-LÉ"));
    QVERIFY(m_desktop.messages.isEmpty());
}

void tst_InputForms::nameBoxesTakeEveryRouteAsTyping_data()
{
    QTest::addColumn<TextRoute>("route");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("expected"); // after "ANN " was typed
    // A refused text is dropped whole, not filtered: "7 up" leaves "ANN ", not "ANN UP". Accepted
    // text is raised to capitals, so "lee" gives "ANN LEE".
    QTest::addColumn<bool>("refused");

    for (TextRoute route : {TextRoute::Paste, TextRoute::Drop, TextRoute::InputMethod}) {
        // Names each row by route and purpose, and adds the route first to match the column order.
        const auto row = [route](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", routeName(route), what) << route;
        };
        // clang-format off
        row("single name, small letters") << Astrology    << "lee"        << "ANN LEE"        << false;
        row("single name, accent")        << Soulmate     << "Zoë"        << "ANN ZOË"        << false;
        // Letters outside the Latin alphabet count as letters too.
        row("single name, Cyrillic")      << Astrology    << "Иван"       << "ANN ИВАН"       << false;
        row("single name, digits")        << Spiritual    << "7 up"       << "ANN "           << true;
        row("numerology, accent")         << KarmicDebt   << "zoë"        << "ANN ZOË"        << false;
        row("numerology, punctuation")    << KarmicLesson << "o'neil-lee" << "ANN O'NEIL-LEE" << false;
        row("numerology, a digit")        << KarmicLesson << "o'neil-2"   << "ANN "           << true;
        row("profile, a full stop")       << Profile      << "lee."       << "ANN "           << true;
        // clang-format on
    }
}

// Text that is pasted, dropped or committed by an input method gives the result typing would.
void tst_InputForms::nameBoxesTakeEveryRouteAsTyping()
{
    QFETCH(Reading, reading);
    QFETCH(TextRoute, route);
    QFETCH(QString, entered);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    InputPage *form = openInputPage(reading);
    // Single-name pages enter into txtName, and the others into txtFirstName.
    QLineEdit *box = control<QLineEdit>(form, "txtName") ? control<QLineEdit>(form, "txtName")
                                                         : control<QLineEdit>(form, "txtFirstName");
    box->setFocus();
    // Typed first, so the routed text lands after existing content.
    QTest::keyClicks(box, "ann ");
    // Clearing leaves only the messages the routed text raises to be counted.
    m_desktop.messages.clear();

    enterText(box, route, entered);

    QCOMPARE(box->text(), expected);
    QCOMPARE(m_desktop.messageTexts(),
             refused ? QStringList("Please Enter only Letters") : QStringList());
    // An accepted insertion leaves the cursor at the end, as typing would: "ANN LEE" puts it at 7.
    if (!refused)
        QCOMPARE(box->cursorPosition(), expected.size());
}

void tst_InputForms::tabOrder_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QStringList>("order");
    const QStringList singleName = {"txtName", "cboDate", "cboMonth",
                                    "cboYear", "cmdNext", "cmdExit"};
    // The numerology pages tab to the month list before the day list.
    const QStringList numerology = {"txtFirstName", "txtMiddleName", "txtLastName", "cboMonth",
                                    "cboDate",      "cboYear",       "cmdNext",     "cmdExit"};
    // clang-format off
    QTest::newRow("Karmic Astrology")      << Astrology    << singleName;
    QTest::newRow("Karmic Debt Number")    << KarmicDebt   << numerology;
    QTest::newRow("Karmic Lesson Number")  << KarmicLesson << numerology;
    QTest::newRow("Zodiac Soulmate Sign")  << Soulmate     << singleName;
    QTest::newRow("Zodiac Spiritual Sign") << Spiritual    << singleName;
    // clang-format on
}

void tst_InputForms::tabOrder()
{
    QFETCH(Reading, reading);
    QFETCH(QStringList, order);
    InputPage *form = openInputPage(reading);
    // Focus starts on the first field, and each step records the focused widget's name and then
    // presses Tab, so the Tab from the last field is pressed but not checked.
    form->findChild<QWidget *>(order.first())->setFocus();

    QStringList visited;
    for (qsizetype step = 0; step < order.size(); ++step) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
}

void tst_InputForms::everyFieldHasItsLabel_data()
{
    // Reuses the tab-order rows, so the fields checked are those the tab order visits.
    tabOrder_data();
}

// Each field is the buddy of its label, so the label's mnemonic and screen readers reach it.
void tst_InputForms::everyFieldHasItsLabel()
{
    QFETCH(Reading, reading);
    QFETCH(QStringList, order);
    InputPage *form = openInputPage(reading);

    QStringList buddies;
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        if (label->buddy())
            buddies.append(label->buddy()->objectName());
    }
    // Buttons are skipped; every other field must be the buddy of exactly one label, so a missing
    // label and a doubled one both fail.
    for (const QString &field : order) {
        if (!field.startsWith("cmd"))
            QVERIFY2(buddies.count(field) == 1, qPrintable(field));
    }
}

void tst_InputForms::fileMenuNextRunsNext_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("itemName");
    // clang-format off
    QTest::newRow("Karmic Astrology")      << Astrology    << "mnuFile" << "mnuNext";
    QTest::newRow("Karmic Debt Number")    << KarmicDebt   << "nuFile"  << "mnuNext";
    QTest::newRow("Karmic Lesson Number")  << KarmicLesson << "nuFile"  << "mnuNext";
    QTest::newRow("Zodiac Soulmate Sign")  << Soulmate     << "mnuFile" << "mnuFindSoulmateSign";
    QTest::newRow("Zodiac Spiritual Sign") << Spiritual    << "mnuFile" << "mnuFindMySpritualSgn";
    QTest::newRow("Karmic Profile")        << Profile      << "mnuFile" << "mnuNext";
    // clang-format on
}

void tst_InputForms::fileMenuNextRunsNext()
{
    QFETCH(Reading, reading);
    QFETCH(QString, menuName);
    QFETCH(QString, itemName);
    InputPage *form = openInputPage(reading);
    auto *menu = form->findChild<QMenu *>(menuName);
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("&File"));
    // The menu is the page's, shown in the main window's menu bar while the page is.
    QVERIFY(form->actions().contains(menu->menuAction()));
    // The item must be found by name on the page and must also belong to that menu.
    QAction *next = form->findChild<QAction *>(itemName);
    QVERIFY(next && menu->actions().contains(next));

    next->trigger(); // an empty name is refused
    QCOMPARE(m_desktop.messages.size(), 1);
    QVERIFY(!form->displayPage());

    // With both names given, the same item runs Next through; flushDeletes runs posted deletions
    // before the page's visibility is read.
    enterName(form, "ANN", "LEE");
    next->trigger();
    flushDeletes();
    QVERIFY(!form->isVisible());
    QVERIFY(displayShown());
}

// Next is the default button: Enter in a name box or a list runs it, as clicking it does; Enter
// on another button presses that button.
void tst_InputForms::enterPressesNext_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("opensReading");
    // clang-format off
    QTest::newRow("astrology, name box")    << Astrology    << "txtName"       << true;
    QTest::newRow("astrology, year list")   << Astrology    << "cboYear"       << true;
    QTest::newRow("debt, last name box")    << KarmicDebt   << "txtLastName"   << true;
    QTest::newRow("lesson, month list")     << KarmicLesson << "cboMonth"      << true;
    QTest::newRow("soulmate, name box")     << Soulmate     << "txtName"       << true;
    QTest::newRow("spiritual, day list")    << Spiritual    << "cboDate"       << true;
    QTest::newRow("profile, middle name")   << Profile      << "txtMiddleName" << true;
    QTest::newRow("astrology, Exit button") << Astrology    << "cmdExit"       << false;
    // clang-format on
}

void tst_InputForms::enterPressesNext()
{
    QFETCH(Reading, reading);
    QFETCH(QString, field);
    QFETCH(bool, opensReading);
    QPointer<InputPage> form = openInputPage(reading);
    // cmdNext must be the page's default button for Enter to reach it from a field.
    QVERIFY(button(form, "cmdNext")->isDefault());
    auto *target = form->findChild<QWidget *>(field);
    QVERIFY(target);
    target->setFocus();

    QTest::keyClick(target, Qt::Key_Return); // an empty name is refused, as by Next
    // On a field, Return runs Next and the empty name raises one message; on the Exit button,
    // Return presses Exit and raises none.
    QCOMPARE(m_desktop.messages.size(), opensReading ? 1 : 0);
    if (!opensReading) {
        // After flushing deletions, the page is destroyed and no reading remains open.
        flushDeletes();
        QVERIFY(form.isNull()); // Exit pressed
        QVERIFY(!openedReading());
        return;
    }

    enterName(form, "ANN", "LEE");
    // The second press uses the keypad Enter, so both Enter keys are shown to run Next.
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    flushDeletes();
    QVERIFY(!form->isVisible());
    QVERIFY(displayShown());
}

void tst_InputForms::exitClosesTheReadingAndShowsStartPanel_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("way");
    for (const ReadingKind &kind : readingKinds()) {
        // Every kind is exited three ways: by its Exit button, its Exit menu item and its frame's
        // close box.
        for (const char *way : {"cmdExit", "mnuExit", "close box"})
            QTest::addRow("%s %s", readingWord(kind.reading), way) << kind.reading << QString(way);
    }
}

void tst_InputForms::exitClosesTheReadingAndShowsStartPanel()
{
    QFETCH(Reading, reading);
    QFETCH(QString, way);
    QPointer<InputPage> form = openInputPage(reading);
    QPointer<ReadingWindow> window = openedReading();
    QVERIFY(window);
    QVERIFY(!startPanelVisible());

    if (way == "cmdExit")
        QTest::mouseClick(button(form, way), Qt::LeftButton);
    else if (way == "mnuExit")
        form->findChild<QAction *>(way)->trigger();
    else
        QVERIFY(frameAround(form)->close());
    flushDeletes();

    // The input page and its reading window are both destroyed, and the start panel comes back
    // over an empty workspace.
    QVERIFY(form.isNull());
    QVERIFY(window.isNull());
    QVERIFY(!openedReading());
    QVERIFY(startPanelVisible());
    QVERIFY(mainWindow()->workspace()->subWindowList().isEmpty());
}

// The reading's input page in a main window at its smallest, so that the page's top part scrolls.
ReadingWindow *tst_InputForms::openSqueezedReading(Reading reading)
{
    MainWindow *main = mainWindow();
    // showNormal leaves any maximized or full-screen state first, so the resize to the minimum
    // size takes effect.
    main->showNormal();
    main->resize(main->minimumSize());
    openInputPage(reading);
    ReadingWindow *window = openedReading();
    // qWaitFor polls until the scroll bar has room to move, meaning the page is taller than its
    // view, and gives up after its default timeout, in which case nullptr is returned.
    if (!window ||
        !QTest::qWaitFor([window] { return window->verticalScrollBar()->maximum() > 0; }))
        return nullptr;
    // Starts from the top so the lowest controls lie below the view.
    window->verticalScrollBar()->setValue(0);
    return window;
}

static bool isInView(ReadingWindow *window, QWidget *control)
{
    // The control's whole rectangle, mapped into viewport coordinates, must fit inside the
    // viewport; a partly hidden control counts as out of view.
    const QRect rect(control->mapTo(window->viewport(), QPoint(0, 0)), control->size());
    return window->viewport()->rect().contains(rect);
}

void tst_InputForms::focusedControlScrollsIntoView_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<bool>("byTab");

    // One single-name page and one numerology page, each focused by Tab and by setFocus.
    for (Reading reading : {Astrology, KarmicDebt}) {
        QTest::addRow("%s, Tab", readingWord(reading)) << reading << true;
        QTest::addRow("%s, programmatic", readingWord(reading)) << reading << false;
    }
}

// The lowest control of the squeezed page's top part, out of view, gets the focus.
void tst_InputForms::focusedControlScrollsIntoView()
{
    QFETCH(Reading, reading);
    QFETCH(bool, byTab);
    ReadingWindow *window = openSqueezedReading(reading);
    QVERIFY(window);

    QList<QWidget *> controls;
    for (QWidget *child : window->widget()->findChildren<QWidget *>()) {
        // Candidates are controls visible inside the window that take focus by Tab.
        if (child->isVisibleTo(window) && child->focusPolicy() & Qt::TabFocus)
            controls.append(child);
    }
    QVERIFY(!controls.isEmpty());
    // y is measured in the page's coordinates, so scrolling does not change which control is
    // lowest.
    const auto yOf = [window](QWidget *w) { return w->mapTo(window->widget(), QPoint(0, 0)).y(); };
    QWidget *lowest = *std::max_element(controls.cbegin(), controls.cend(),
                                        [&](QWidget *a, QWidget *b) { return yOf(a) < yOf(b); });
    // If squeezing left the lowest control in view, the test would prove nothing, so that is
    // checked first.
    QVERIFY2(!isInView(window, lowest), "nothing lies out of view");

    if (byTab) {
        // Focusing the previous control may itself scroll, so the view is put back at the top
        // before Tab moves the focus on.
        lowest->previousInFocusChain()->setFocus(Qt::OtherFocusReason);
        window->verticalScrollBar()->setValue(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
        lowest->setFocus(Qt::OtherFocusReason);
    }
    // QTRY macros keep processing events, since the scroll may follow the focus change rather than
    // come with it.
    QTRY_COMPARE(QApplication::focusWidget(), lowest);
    QTRY_VERIFY(isInView(window, lowest));
}

void tst_InputForms::wheelOverAListScrollsTheFormUnlessTheListHasFocus_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<bool>("focused");

    for (Reading reading : {Astrology, KarmicDebt}) {
        QTest::addRow("%s, list without focus", readingWord(reading)) << reading << false;
        QTest::addRow("%s, focused list", readingWord(reading)) << reading << true;
    }
}

void tst_InputForms::wheelOverAListScrollsTheFormUnlessTheListHasFocus()
{
    QFETCH(Reading, reading);
    QFETCH(bool, focused);
    ReadingWindow *window = openSqueezedReading(reading);
    QVERIFY(window);
    auto *list = window->widget()->findChild<QComboBox *>();
    QVERIFY(list);
    // A middle item leaves room to move either way; a 31-item list would get index 15.
    list->setCurrentIndex(list->count() / 2);
    if (focused)
        list->setFocus(Qt::OtherFocusReason);
    else
        window->window()->setFocus(Qt::OtherFocusReason);
    QScrollBar *scroll = window->verticalScrollBar();
    scroll->setValue(0);
    const int index = list->currentIndex();

    // One notch down with the pointer over the list, delivered as the application delivers it.
    const QPoint centre = list->rect().center();
    // An angle delta of (0, -120) is one standard notch toward the bottom.
    QWheelEvent notch(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &notch);

    if (focused) {
        // A focused list takes the notch and moves to the next item.
        QCOMPARE(list->currentIndex(), index + 1);
    } else {
        // Without focus, the list keeps its item and does not take focus, and the notch scrolls
        // the page down from the top instead.
        QCOMPARE(list->currentIndex(), index);
        QVERIFY(scroll->value() > 0);
        QVERIFY(!list->hasFocus());
    }
}

QTEST_MAIN(tst_InputForms)
#include "tst_inputforms.moc"
