/*
 * Tests the support dialog: its controls and fixed layout, the random support message, the checks
 * and the query URL behind Refer A Friend Now, refusal of spaces in the e-mail fields, field
 * hints, links, leaving it, and the Return key. Each test gets the dialog from supportDialog or
 * activeDialog, drives it with QTest, and reads from a ScriptedDesktop the message boxes and URL
 * opens it asked for. cleanup closes every window after each function and data row, so the next
 * one gets a new dialog. Tests that must see the program end run their step through
 * runEventLoopAfter, which returns 0 if the program quit and 1 if it still ran.
 */
#include "app/supportdialog.h"
#include "common/buildconfig.h"
#include "common/vendorpages.h"
#include "forms/linkbutton.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {
// Text of the critical message expected when a space is typed into either e-mail field.
const QString CannotContainSpace = QStringLiteral("Email Address Cannot Contain Space");

// Runs the application's event loop as the program does, does `step` in it, and tells whether
// the program ended (0) or was still running when the loop was stopped from outside (1).
int runEventLoopAfter(const std::function<void()> &step)
{
    // The step runs only once exec has started, so the program's own quit request lands in a loop
    // that is really running.
    QTimer::singleShot(0, qApp, [step] {
        step();
        // This second timer is queued behind whatever the step posted, so a quit the program asked
        // for is handled first and exec returns 0; the exit with 1 happens only if the loop is
        // still running.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    });
    // Blocks until one of the two exits above and returns its code.
    return QCoreApplication::exec();
}

// The support dialog that is shown, or a new one.
SupportDialog *supportDialog()
{
    // Reuses the dialog already on screen, so repeated calls in one test act on the same window;
    // only closing all windows makes the next call build a fresh one.
    if (SupportDialog *dialog = shownWindow<SupportDialog>())
        return dialog;
    return showSupportDialog();
}

// The dialog carries WA_ShowWithoutActivating, so showing it does not make it active; key tests
// call this to raise it and wait for activation, and get nullptr if that times out, which callers
// catch with QVERIFY.
SupportDialog *activeDialog()
{
    SupportDialog *dialog = supportDialog();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        return nullptr;
    return dialog;
}

// Looks a field up as a plain QWidget, so one call serves both the QLineEdit fields and the
// QPlainTextEdit message; null if no child has that name.
QWidget *field(SupportDialog *dialog, const QString &name)
{
    return dialog->findChild<QWidget *>(name);
}
} // namespace

class tst_SupportDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void showsItsControls();
    void picksEverySupportMessage();
    void submit_data();
    void submit();
    void staysOpenForFurtherReferrals();
    void spaceInEmail_data();
    void spaceInEmail();
    void placeholders_data();
    void placeholders();
    void links();
    void leavingEndsTheProgram_data();
    void leavingEndsTheProgram();
    void returnKey_data();
    void returnKey();
    void closingMainWindowShowsDialogAndKeepsRunning();
};

void tst_SupportDialog::initTestCase()
{
    // Makes QStandardPaths return test locations, so the run does not read or write the user's
    // real folders.
    QStandardPaths::setTestModeEnabled(true);
    // As in the program: closing the main window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_SupportDialog::cleanup()
{
    // Runs after every function and data row, so each starts without a dialog and the next one
    // picks its message again.
    closeAllWindows();
}

void tst_SupportDialog::showsItsControls()
{
    SupportDialog *dialog = supportDialog();

    QVERIFY(dialog->isVisible());
    // The version is spliced in by literal concatenation with LUMO_PROGRAM_VERSION, so the title
    // changes with the build configuration.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Lumo Tessaray v" LUMO_PROGRAM_VERSION));
    QCOMPARE(control<QLabel>(dialog, "lblNagScreen2Caption")->text(),
             QStringLiteral("Lumo Tessaray v" LUMO_PROGRAM_VERSION));
    QCOMPARE(dialog->size(), QSize(741, 315));
    QCOMPARE(dialog->font().family(), QStringLiteral("Verdana"));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(dialog->testAttribute(Qt::WA_ShowWithoutActivating));
    // Only checks membership, since the message is chosen at random on each load.
    QVERIFY(SupportDialog::supportMessages().contains(control<QLabel>(dialog, "Label2")->text()));
    QVERIFY(!control<QCheckBox>(dialog, "Check1")->isChecked());
    QCOMPARE(control<QGroupBox>(dialog, "Frame6")->title(),
             QStringLiteral("Download Orrel Softwares"));
    QCOMPARE(control<LinkButton>(dialog, "lblGoToHome")->text(),
             QStringLiteral("Click Here To Visit Orrel Softwares"));
    QCOMPARE(control<QGroupBox>(dialog, "Frame2")->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(control<QPlainTextEdit>(dialog, "txtMessage")->verticalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOn);
    QCOMPARE(control<QPushButton>(dialog, "cmdSubmit")->text(),
             QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(control<QPushButton>(dialog, "cmdClose")->text(), QStringLiteral("E&xit"));
    // Everything fits the fixed client area.
    QVERIFY(dialog->minimumSizeHint().width() <= 741);
    QVERIFY(dialog->minimumSizeHint().height() <= 315);
    // Modeless: the other windows stay usable while it is up.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_SupportDialog::picksEverySupportMessage()
{
    // The pool must hold four distinct texts; a duplicate would shrink the set and fail here.
    QCOMPARE(QSet<QString>(SupportDialog::supportMessages().cbegin(),
                           SupportDialog::supportMessages().cend())
                 .size(),
             4);
    QSet<QString> shown;
    // Stops as soon as all four are seen; if each load picked uniformly, missing one in 80 loads
    // would happen with chance about 4 x (3/4)^80, roughly 4e-10.
    for (int load = 0; load < 80 && shown.size() < 4; ++load) {
        shown.insert(control<QLabel>(supportDialog(), "Label2")->text());
        // Closing forces the next supportDialog call to build a new dialog, which picks its
        // message anew.
        closeAllWindows();
    }
    QCOMPARE(shown.size(), 4);
}

void tst_SupportDialog::submit_data()
{
    // The five typed values go to the fields in this order; exactly one of message and query is
    // non-empty in each row.
    QTest::addColumn<QStringList>("typed"); // name, e-mail, message, friend's name and e-mail
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("query");

    const QStringList placeholders = {"Your Name", "Your Email Address", "Your Message",
                                      "Friend's Name", "Friend's Email Address"};
    const QStringList valid = {"Ann", "ann@example.com", "Hello", "Bob", "bob@example.org"};
    const auto with = [&valid](int index, const QString &text) {
        QStringList fields = valid;
        fields[index] = text;
        return fields;
    };

    // A field left empty, or holding only spaces, counts as not filled in.
    // clang-format off
    QTest::newRow("untouched")                         << QStringList{"", "", "", "", ""}             << "Please Enter Proper Email Address"     << QString();
    // The rows show the e-mail check comes first: with all five hints typed as text, the e-mail
    // message appears rather than the name message.
    QTest::newRow("hints typed")                       << placeholders                                << "Please Enter Proper Email Address"     << QString();
    QTest::newRow("both e-mails empty")                << QStringList{"Ann", "", "Hello", "Bob", " "} << "Please Enter Proper Email Address"     << QString();
    QTest::newRow("same e-mail twice")                 << with(4, " ann@example.com")                 << "Please Enter Distinct Email Addresses" << QString();
    QTest::newRow("name only spaces")                  << with(0, "   ")                              << "Please Enter Your Name"                << QString();
    QTest::newRow("message only spaces")               << with(2, " \n ")                             << "Please Enter Your Message"             << QString();
    QTest::newRow("@ without .")                       << with(1, "ann@example")                      << "Please Enter Proper Email Address"     << QString();
    QTest::newRow("name still Your Name")              << with(0, "Your Name")                        << "Please Enter Your Name"                << QString();
    QTest::newRow("message empty")                     << with(2, "")                                 << "Please Enter Your Message"             << QString();
    QTest::newRow("message still Your Message")        << with(2, "Your Message")                     << "Please Enter Your Message"             << QString();
    QTest::newRow("friend's name still Friend's Name") << with(3, "Friend's Name")                    << "Please Enter Your Friend's Name"       << QString();
    // Fields are trimmed before encoding, so " Ann " becomes taf1=Ann, and @ is sent as %40.
    QTest::newRow("valid, trimmed")                    << QStringList{" Ann ", "ann@example.com ", "Hello", "Bob", " bob@example.org"} << QString()                               << "taf1=Ann&taf2=ann%40example.com&taf3=Hello&taf4=Bob&taf5=bob%40example.org";
    // Standard percent-encoding of each value: space %20, & %26, + %2B, # %23, comma %2C, line
    // break %0A, = %3D.
    QTest::newRow("special characters and two lines")  << QStringList{"Tom & Jerry", "tom+jerry@example.com", "Hi #1,\nsee a=b", "Bob", "bob@example.org"} << QString()                               << "taf1=Tom%20%26%20Jerry&taf2=tom%2Bjerry%40example.com&taf3=Hi%20%231%2C%0Asee%20a%3Db&taf4=Bob&taf5=bob%40example.org";
    // clang-format on
}

void tst_SupportDialog::submit()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, query);

    // Created before the dialog acts, so it collects every message and URL open from this row.
    ScriptedDesktop desktop;
    SupportDialog *dialog = supportDialog();
    control<QLineEdit>(dialog, "txtName")->setText(typed[0]);
    control<QLineEdit>(dialog, "txtEmail")->setText(typed[1]);
    control<QPlainTextEdit>(dialog, "txtMessage")->setPlainText(typed[2]);
    control<QLineEdit>(dialog, "txtFriendName")->setText(typed[3]);
    control<QLineEdit>(dialog, "txtFriendEmail")->setText(typed[4]);

    // A real mouse click, so the button's enabled state and its click handling are both exercised.
    QTest::mouseClick(control<QPushButton>(dialog, "cmdSubmit"), Qt::LeftButton);

    if (message.isEmpty()) {
        QVERIFY(desktop.messages.isEmpty());
        // taf6 holds the whole vendor base address percent-encoded, slashes and colon included,
        // while the same base stays readable at the front of the URL.
        const QString productFolder =
            QString::fromLatin1(QUrl::toPercentEncoding(vendorPageBase()));
        QCOMPARE(desktop.openedUrls.size(), 1);
        QCOMPARE(desktop.openedUrls[0].toString(QUrl::FullyEncoded),
                 vendorPageBase() + "ssd.php?page=velk-refer-a-friend&" + query +
                     "&taf6=" + productFolder);
    } else {
        // Exactly one message; a second one, such as a further check firing, would fail this
        // comparison.
        QCOMPARE(desktop.messageTexts(), QStringList{message});
        QCOMPARE(desktop.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(desktop.messages[0].buttons, QMessageBox::Ok);
        QVERIFY(desktop.openedUrls.isEmpty());
        // The fields stay as they were.
        QCOMPARE(control<QLineEdit>(dialog, "txtName")->text(), typed[0]);
        QCOMPARE(control<QPlainTextEdit>(dialog, "txtMessage")->toPlainText(), typed[2]);
    }
}

void tst_SupportDialog::staysOpenForFurtherReferrals()
{
    ScriptedDesktop desktop;
    SupportDialog *dialog = supportDialog();
    control<QLineEdit>(dialog, "txtName")->setText("Ann");
    control<QLineEdit>(dialog, "txtEmail")->setText("ann@example.com");
    control<QPlainTextEdit>(dialog, "txtMessage")->setPlainText("Hello");
    control<QLineEdit>(dialog, "txtFriendName")->setText("Bob");
    control<QLineEdit>(dialog, "txtFriendEmail")->setText("bob@example.org");

    // click() skips mouse events; the second submit changes only the friend's e-mail, so the
    // second URL must differ in taf5 alone and the dialog must still be up.
    control<QPushButton>(dialog, "cmdSubmit")->click();
    control<QLineEdit>(dialog, "txtFriendEmail")->setText("cy@example.net");
    control<QPushButton>(dialog, "cmdSubmit")->click();

    QCOMPARE(shownWindow<SupportDialog>(), dialog);
    QCOMPARE(desktop.openedUrls.size(), 2);
    QVERIFY(desktop.openedUrls[1].toString(QUrl::FullyEncoded).contains("taf5=cy%40example.net"));
}

void tst_SupportDialog::spaceInEmail_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<bool>("refused");

    // clang-format off
    QTest::newRow("txtEmail")                   << "txtEmail"       << true;
    QTest::newRow("txtFriendEmail")             << "txtFriendEmail" << true;
    QTest::newRow("txtName takes spaces")       << "txtName"        << false;
    QTest::newRow("txtFriendName takes spaces") << "txtFriendName"  << false;
    // clang-format on
}

void tst_SupportDialog::spaceInEmail()
{
    QFETCH(QString, fieldName);
    QFETCH(bool, refused);

    ScriptedDesktop desktop;
    SupportDialog *dialog = activeDialog();
    QVERIFY(dialog);
    auto *box = dialog->findChild<QLineEdit *>(fieldName);
    box->setFocus();
    // Focus moves away before typing, so the test also proves the refusal puts the focus back on
    // the e-mail field.
    control<QPushButton>(dialog, "cmdSubmit")
        ->setFocus(); // focus is elsewhere when the message box closes
    box->setText("ann");
    // Cursor after "ann", so the space and the x are appended at the end.
    box->setCursorPosition(3);

    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClicks(box, "x");

    if (refused) {
        // The space is dropped and the x still accepted, giving "annx"; a name field keeps it,
        // giving "ann x".
        QCOMPARE(box->text(), QStringLiteral("annx"));
        QCOMPARE(desktop.messageTexts(), QStringList{CannotContainSpace});
        QCOMPARE(desktop.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(QApplication::focusWidget(), box);
    } else {
        QCOMPARE(box->text(), QStringLiteral("ann x"));
        QVERIFY(desktop.messages.isEmpty());
    }
}

void tst_SupportDialog::placeholders_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("placeholder");

    // clang-format off
    QTest::newRow("txtName")        << "txtName"        << "Your Name";
    QTest::newRow("txtEmail")       << "txtEmail"       << "Your Email Address";
    QTest::newRow("txtMessage")     << "txtMessage"     << "Your Message";
    QTest::newRow("txtFriendName")  << "txtFriendName"  << "Friend's Name";
    QTest::newRow("txtFriendEmail") << "txtFriendEmail" << "Friend's Email Address";
    // clang-format on
}

// Each field starts empty with its hint, which stays until something is typed, also while the
// field has the focus; typed text stays when the field is left and entered again.
void tst_SupportDialog::placeholders()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, placeholder);

    ScriptedDesktop desktop;
    SupportDialog *dialog = activeDialog();
    QVERIFY(dialog);
    QWidget *box = field(dialog, fieldName);
    auto *line = qobject_cast<QLineEdit *>(box);
    auto *plain = qobject_cast<QPlainTextEdit *>(box);
    // For these five names exactly one cast succeeds: txtMessage is the plain text edit, the rest
    // are line edits.
    const auto text = [=] { return line ? line->text() : plain->toPlainText(); };
    QCOMPARE(line ? line->placeholderText() : plain->placeholderText(), placeholder);
    QCOMPARE(text(), QString());

    QWidget *elsewhere = control<QPushButton>(dialog, "cmdClose");
    box->setFocus();
    // Gaining focus must not put the hint into the text; the hint is placeholder text only.
    QCOMPARE(text(), QString());
    QTest::keyClicks(box, "abc");
    elsewhere->setFocus();
    box->setFocus();
    QCOMPARE(text(), QStringLiteral("abc"));
}

void tst_SupportDialog::links()
{
    ScriptedDesktop desktop;
    SupportDialog *dialog = supportDialog();

    // Clicking Check1 opens the home page and leaves it unchecked; setChecked(true) does the same,
    // so two home URLs are recorded before the link button's page.
    QTest::mouseClick(control<QCheckBox>(dialog, "Check1"), Qt::LeftButton);
    QVERIFY(!control<QCheckBox>(dialog, "Check1")->isChecked());
    control<QCheckBox>(dialog, "Check1")->setChecked(true);
    QVERIFY(!control<QCheckBox>(dialog, "Check1")->isChecked());
    QTest::mouseClick(control<LinkButton>(dialog, "lblGoToHome"), Qt::LeftButton);

    QCOMPARE(desktop.openedUrls, (QList<QUrl>{vendorPageUrl(Page::Home), vendorPageUrl(Page::Home),
                                              vendorPageUrl(Page::OtherPrograms)}));
}

void tst_SupportDialog::leavingEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("cmdClose")           << "cmdClose";
    QTest::newRow("close box")          << "close box";
    QTest::newRow("Escape")             << "Escape";
    QTest::newRow("Escape in txtMessage") << "Escape in txtMessage";
    QTest::newRow("Return on cmdClose") << "Return on cmdClose";
    // clang-format on
}

void tst_SupportDialog::leavingEndsTheProgram()
{
    QFETCH(QString, how);
    ScriptedDesktop desktop;
    // The two mouse paths need no keyboard focus; the key paths need an active window so keyClick
    // reaches the focused widget. QPointer shows later whether the dialog was destroyed.
    QPointer<SupportDialog> dialog =
        how == "cmdClose" || how == "close box" ? supportDialog() : activeDialog();
    QVERIFY(dialog);

    // Leaving should end the program, so the step runs inside the real event loop and the result
    // must be 0.
    const int result = runEventLoopAfter([dialog, how] {
        // Optionally moves focus first, then sends the key to whatever has focus; the txtMessage
        // row shows the plain text edit does not keep Escape for itself.
        const auto press = [dialog](const char *focus, Qt::Key key) {
            if (focus)
                control(dialog, focus)->setFocus();
            QTest::keyClick(dialog->focusWidget(), key);
        };
        if (how == "close box")
            dialog->close();
        else if (how == "Escape")
            press(nullptr, Qt::Key_Escape);
        else if (how == "Escape in txtMessage")
            press("txtMessage", Qt::Key_Escape);
        else if (how == "Return on cmdClose")
            press("cmdClose", Qt::Key_Return);
        else
            QTest::mouseClick(control<QPushButton>(dialog, "cmdClose"), Qt::LeftButton);
    });

    QCOMPARE(result, 0);
    flushDeletes();
    // After flushDeletes the pointer must be null: the dialog was destroyed, not only hidden.
    QVERIFY(dialog.isNull());
    QVERIFY(!shownWindow<SupportDialog>());
}

void tst_SupportDialog::returnKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("filledIn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("sent");

    // clang-format off
    QTest::newRow("new line in txtMessage")   << "txtMessage"     << true  << "Hello\n" << false;
    QTest::newRow("txtFriendEmail sends")     << "txtFriendEmail" << true  << "Hello"    << true;
    QTest::newRow("txtName checks the entry") << "txtName"        << false << ""         << false;
    QTest::newRow("Check1 checks the entry")  << "Check1"         << false << ""         << false;
    // clang-format on
}

// Return presses the default button, Refer A Friend Now, but in the message it starts a new
// line: a referral is sent only from a finished form, never while the message is written.
void tst_SupportDialog::returnKey()
{
    QFETCH(QString, focus);
    QFETCH(bool, filledIn);
    QFETCH(QString, message);
    QFETCH(bool, sent);

    ScriptedDesktop desktop;
    SupportDialog *dialog = activeDialog();
    QVERIFY(dialog);
    if (filledIn) {
        control<QLineEdit>(dialog, "txtName")->setText("Ann");
        control<QLineEdit>(dialog, "txtEmail")->setText("ann@example.com");
        control<QPlainTextEdit>(dialog, "txtMessage")->setPlainText("Hello");
        control<QLineEdit>(dialog, "txtFriendName")->setText("Bob");
        control<QLineEdit>(dialog, "txtFriendEmail")->setText("bob@example.org");
    }
    auto *box = control<QPlainTextEdit>(dialog, "txtMessage");
    // Puts the cursor at the end so the new line follows Hello, giving "Hello\n".
    box->moveCursor(QTextCursor::End);
    // qPrintable's buffer lives until the end of this full expression, long enough for the lookup.
    QWidget *target = control(dialog, qPrintable(focus));
    target->setFocus();

    QTest::keyClick(target, Qt::Key_Return);

    QCOMPARE(box->toPlainText(), message);
    QCOMPARE(desktop.openedUrls.size(), sent ? 1 : 0);
    QCOMPARE(desktop.messageTexts(),
             filledIn ? QStringList() : QStringList{"Please Enter Proper Email Address"});
    // No Return press may close the dialog.
    QCOMPARE(shownWindow<SupportDialog>(), dialog);
}

// The main window closes with its reading and leaves the support dialog, and the program runs on
// until the dialog is left.
void tst_SupportDialog::closingMainWindowShowsDialogAndKeepsRunning()
{
    ScriptedDesktop desktop;
    QPointer<MainWindow> main = mainWindow();
    QPointer<QWidget> display = openDisplayPage(Reading::ZodiacSoulmateSign);
    QVERIFY(display);
    QCOMPARE(display->objectName(), QString("frmZodiacSoulmateSignDisplay"));
    QPointer<QWidget> input = readingPage<InputPage>();
    QVERIFY(input);

    // With quit on last window closed turned off and the dialog shown, closing the main window
    // must leave the loop running, so the outside exit returns 1.
    QCOMPARE(runEventLoopAfter([main] { main->close(); }), 1);

    flushDeletes();
    // The main window and both reading pages are destroyed, not merely hidden.
    QVERIFY(main.isNull());
    QVERIFY(input.isNull());
    QVERIFY(display.isNull());
    SupportDialog *dialog = shownWindow<SupportDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString("frmNagScreen2"));

    // The Exit button alone must end the program, returning 0, and leave no window behind.
    QCOMPARE(runEventLoopAfter([dialog] { control<QPushButton>(dialog, "cmdClose")->click(); }), 0);
    verifyNoWindowLeft();
}

// Creates the QApplication and runs the private slots in declaration order; the moc include is
// required because the Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_SupportDialog)
#include "tst_supportdialog.moc"
