/*
 * Opens reading display pages and runs mouse and keyboard actions on their read-only text boxes.
 * Each test fills the clipboard and, where the platform has one, the selection before the action,
 * and checks both afterwards. Other tests check that a drag still selects text and that no context
 * menu opens. readingBox opens a page and scrolls the box into view so that events land on pixels
 * that are on screen. cleanup closes the reading after every test, so each test opens its own
 * page.
 */
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace Lumo;
using namespace Lumo::Testing;

// Short names used to keep the data rows in one aligned table.
constexpr Reading Astrology = Reading::KarmicAstrology;
constexpr Reading KarmicDebt = Reading::KarmicDebtNumber;
constexpr Reading KarmicLesson = Reading::KarmicLessonNumber;

// A reading's text cannot be copied out of the program, yet whatever other programs put on the
// clipboard (or the X11 primary selection) stays there, whatever the user does in our boxes.
class tst_Clipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void readingBoxesLeaveTheClipboardAlone_data();
    void readingBoxesLeaveTheClipboardAlone();
    void mouseSelectsWithoutCopying();
    void readingBoxesOfferNoContextMenu();

private:
    ScriptedDesktop m_desktop;
};

static const QString Copied = QStringLiteral("copied in another program");
static const QString Selected = QStringLiteral("selected in another program");

static void fillClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(Copied);
    // The selection is only set, and later checked, where the platform supports one, as on X11.
    if (clipboard->supportsSelection())
        clipboard->setText(Selected, QClipboard::Selection);
}

static void verifyClipboardUntouched()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QCOMPARE(clipboard->text(), Copied);
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), Selected);
}

// A box may lie below the visible part of the workspace: scroll down to it, as a user would.
// As a user would: the reading scrolls its page when the workspace is too short for it.
static void scrollIntoView(QWidget *widget)
{
    // Walks up from the widget to each enclosing ReadingWindow and asks it to scroll the widget's
    // parent into view. For a viewport that parent is the box itself. It stops once at least half
    // of the widget's height shows.
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *reading = qobject_cast<ReadingWindow *>(parent)) {
            reading->ensureWidgetVisible(widget->parentWidget());
            if (widget->visibleRegion().boundingRect().height() >= widget->height() / 2)
                return;
        }
    }
    // Otherwise it steps the workspace's scroll bar down from its minimum. If half of the widget
    // never shows, the bar is left at the last value tried.
    QScrollBar *scroll = mainWindow()->workspace()->verticalScrollBar();
    for (int value = scroll->minimum(); value <= scroll->maximum(); value += scroll->singleStep()) {
        scroll->setValue(value);
        if (widget->visibleRegion().boundingRect().height() >= widget->height() / 2)
            return;
    }
}

static QPlainTextEdit *readingBox(Reading reading, const QString &boxName)
{
    DisplayPage *display = openDisplayPage(reading);
    // Null when the page did not open or has no box of that name; callers check with QVERIFY.
    auto *box = display ? display->findChild<QPlainTextEdit *>(boxName) : nullptr;
    if (box)
        scrollIntoView(box->viewport());
    return box;
}

static QPoint visibleCentre(QWidget *widget)
{
    // The centre of the visible part only, so a click never falls on a hidden part of a box that
    // is partly scrolled off.
    return widget->visibleRegion().boundingRect().center();
}

void tst_Clipboard::initTestCase()
{
    // Closing a reading between tests must not quit the application; the mainWindow() call creates
    // the window before the first test.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow();
}

void tst_Clipboard::cleanup()
{
    closeReading();
}

void tst_Clipboard::cleanupTestCase()
{
    closeAllWindows();
}

void tst_Clipboard::readingBoxesLeaveTheClipboardAlone_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("action");
    // clang-format off
    const QList<std::pair<Reading, QString>> boxes = {
        {Astrology,    "txtNorthDesc"},
        {Astrology,    "txtSouthDesc"},
        {KarmicDebt,   "txtDisplay"},
        {KarmicLesson, "txtDisplay"}};
    // clang-format on
    const char *readings[] = {"astrology", "debt", "lesson"};
    for (const auto &[reading, box] : boxes) {
        for (const char *action : {"move", "drag select", "double click", "Ctrl+A Ctrl+C",
                                   "Ctrl+Insert", "new reading text"}) {
            // The row name takes its word from readings, indexed by the integer value of the
            // reading. Four boxes times six actions make 24 rows.
            QTest::addRow("%s %s %s", readings[int(reading)], qPrintable(box), action)
                << reading << box << QString(action);
        }
    }
}

void tst_Clipboard::readingBoxesLeaveTheClipboardAlone()
{
    QFETCH(Reading, reading);
    QFETCH(QString, boxName);
    QFETCH(QString, action);

    QPlainTextEdit *box = readingBox(reading, boxName);
    QVERIFY(box);
    QWidget *surface = box->viewport();
    const QPoint inside = visibleCentre(surface);
    fillClipboard();

    if (action == "move") {
        QTest::mouseMove(surface, inside);
    } else if (action == "drag select") {
        // A drag from near the top-left corner to the centre selects text the same way a user
        // would.
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(surface, inside);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, inside);
    } else if (action == "double click") {
        QTest::mouseDClick(surface, Qt::LeftButton, {}, inside);
    } else if (action == "Ctrl+A Ctrl+C") {
        // The box needs focus for the key events to act on it.
        box->setFocus();
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keySequence(box, QKeySequence::Copy);
        // Both the platform's Copy sequence and a literal Ctrl+C are tried, since the platform's
        // Copy need not be Ctrl+C.
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    } else if (action == "Ctrl+Insert") {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
    } else {
        // Changing the text must not touch the clipboard either.
        box->appendPlainText("more");
    }

    verifyClipboardUntouched();
}

// The selection still works for the eye (and for printing a selection), it just goes nowhere.
void tst_Clipboard::mouseSelectsWithoutCopying()
{
    QPlainTextEdit *box = readingBox(Astrology, "txtNorthDesc");
    QVERIFY(box);
    QWidget *surface = box->viewport();
    fillClipboard();

    // Pressing at (4, 4) puts the start of the selection on the first character, which the check
    // of selectionStart() against 0 relies on.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(surface, visibleCentre(surface));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, visibleCentre(surface));

    const QTextCursor selection = box->textCursor();
    QVERIFY(selection.hasSelection());
    QCOMPARE(selection.selectionStart(), 0);
    // More than 10 characters must be selected, so a drag that selects nearly nothing does not
    // pass.
    QVERIFY(selection.selectedText().size() > 10);
    verifyClipboardUntouched();
}

void tst_Clipboard::readingBoxesOfferNoContextMenu()
{
    QPlainTextEdit *box = readingBox(KarmicDebt, "txtDisplay");
    QVERIFY(box);
    box->selectAll();
    const QPoint inside = visibleCentre(box->viewport());
    // The event is of the Mouse kind, at the visible centre, with the matching global position,
    // like a right-click there.
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside,
                              box->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(box->viewport(), &request);

    // Neither an open popup nor a menu created under the box may result.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(box->findChildren<QMenu *>().isEmpty());
}

QTEST_MAIN(tst_Clipboard)
#include "tst_clipboard.moc"
