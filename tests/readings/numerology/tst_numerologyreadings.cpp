/*
 * Drives the main window through the numerology readings the way a user would and checks what it
 * shows. Each test builds a MainWindowFixture and a ScriptedDesktop, fills an input page's boxes
 * and birth date, presses Next and reads the display page's text. That text is compared with
 * karmicDebtReading or karmicLessonReading after turning CRLF into LF. The ScriptedDesktop records
 * message boxes and print dialogs, and its printerSetup callback lets the PDF tests send the
 * printout to a temporary file, read back with pdftotext and pdfinfo when they are installed.
 * Other tests cover how boxes take pasted, dropped, input-method and non-Latin text, going Back
 * and Next, and cancelled or failed printing.
 */
#include "common/names.h"
#include "common/person.h"
#include "readings/numerology/karmicdebt.h"
#include "readings/numerology/karmiclessons.h"
#include "readings/numerology/namenumbers.h"
#include "support/fullfilesystem.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"
#include "support/textentry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumo;
using namespace Lumo::Testing;

class tst_NumerologyReadings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void debtReading_data();
    void debtReading();
    void lessonReading();
    void lessonReadingOfANameWithEveryNumber();
    void pastedNamesReadAsTyped_data();
    void pastedNamesReadAsTyped();
    void namesOnTheInputPages_data();
    void namesOnTheInputPages();
    void backAndNextShowTheSameReadingAfresh();
    void printsTheReadingToPdf_data();
    void printsTheReadingToPdf();
    void cancelledPrintPrintsNothing();
    void failedPrintKeepsTheEarlierPdf();

private:
    static QString readingOf(Reading reading,
                             const std::function<void(QLineEdit *, QString)> &enter,
                             const QString &first, const QString &last);
    // The reading functions separate lines with CrLf, while the display's plain text is compared
    // in LF form, so expected texts pass through here first.
    static QString shown(const QString &crlfText)
    {
        return QString(crlfText).replace(CrLf, QStringLiteral("\n"));
    }
};

namespace {

// Opens the numerology reading with the name typed into its boxes and the date picked, and
// presses Next.
InputPage *enterAndGoOn(Reading reading, const QString &first, const QString &middle,
                        const QString &last, const QDate &date = QDate(1900, 1, 1))
{
    InputPage *input = openInputPage(reading);
    typeName(control<QLineEdit>(input, "txtFirstName"), first);
    typeName(control<QLineEdit>(input, "txtMiddleName"), middle);
    typeName(control<QLineEdit>(input, "txtLastName"), last);
    // The date defaults to 1 January 1900 for tests that make no use of it; the debt tests pass
    // their birth day in through it.
    input->pickBirthDate(date);
    QTest::mouseClick(control<QPushButton>(input, "cmdNext"), Qt::LeftButton);
    return input;
}

QString readingText()
{
    auto *display = shownPage<DisplayPage>();
    // This is empty when no display page is shown, so a failed navigation shows up as a text
    // mismatch rather than a null dereference.
    return display ? control<QPlainTextEdit>(display, "txtDisplay")->toPlainText() : QString();
}

// Types text into a box key by key, as a keyboard of its alphabet would.
void typeLetters(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Each character goes in as a key event that carries it as text with Qt::Key_unknown. That
    // reaches the box even for characters QTest::keyClicks cannot type, such as Cyrillic or small
    // accented letters.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

void tst_NumerologyReadings::debtReading_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("debt");
    // clang-format off
    QTest::newRow("inner dream 13")         << "ann"  << ""  << "lee"    << 1  << 13;
    QTest::newRow("birthday decides last")  << "NED"  << ""  << "MA"     << 16 << 16;
    // The middle B turns NED MA's 19/6/13 into 21/6/15, so it no longer has a debt number.
    QTest::newRow("middle name counts")     << "NED"  << "B" << "MA"     << 1  << 0;
    QTest::newRow("none")                   << "BOB"  << ""  << "STONE"  << 2  << 0;
    // Counted as JOSE MULLER, the SoulUrge is O6 + E5 + U3 + E5 = 19, but the birth day 14 is
    // tested after it and decides the number.
    QTest::newRow("counted as JOSE MULLER") << "JOSÉ" << ""  << "MÜLLER" << 14 << 14;
    // clang-format on
}

void tst_NumerologyReadings::debtReading()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, debt);
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    InputPage *input =
        enterAndGoOn(Reading::KarmicDebtNumber, first, middle, last, QDate(1980, 3, day));

    auto *display = shownPage<DisplayPage>();
    QVERIFY(display);
    QCOMPARE(display->objectName(), QStringLiteral("frmKarmicDebtNoDisplay"));
    QVERIFY(display->isVisible());
    QVERIFY(!input->isVisible());
    // The expected reading comes from the upper-cased full name, still with É and Ü, so the
    // library does the counting, as the page's reading must.
    const QString name = Person{first.toUpper(), middle.toUpper(), last.toUpper(), {}}.fullName();
    QCOMPARE(readingText(), shown(karmicDebtReading(name, debt)));
    QVERIFY(readingText().startsWith(QStringLiteral("Karmic Debt Number: %1\n").arg(debt)));
    QCOMPARE(readingText().contains(QStringLiteral("There is no Karmic Debt")), debt == 0);
    // The cursor must sit at position 0 so the reading opens at its first line.
    QCOMPARE(control<QPlainTextEdit>(display, "txtDisplay")->textCursor().position(), 0);
    QVERIFY(desktop.messages.isEmpty());
}

void tst_NumerologyReadings::lessonReading()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    enterAndGoOn(Reading::KarmicLessonNumber, "john", "", "smith");

    auto *display = shownPage<DisplayPage>();
    QVERIFY(display);
    // The object name is checked exactly as the page spells it.
    QCOMPARE(display->objectName(), QStringLiteral("frmKarmicLessionNoDisplay"));
    const QString text = readingText();
    QCOMPARE(text, shown(karmicLessonReading(QStringLiteral("JOHN SMITH"))));
    // The two spaces after the colon come from the heading format: each digit is added as a space
    // and the digit.
    QVERIFY(text.startsWith(QStringLiteral("Your Karmic Lesson Number is:  3 7\n\n")));
    QVERIFY(text.contains(QStringLiteral("\n3\n") + karmicLessonDescription(3) +
                          QStringLiteral("\n7\n") + karmicLessonDescription(7)));
}

// A name with a letter for every number from 1 to 9 has no lesson to learn, and is told so.
void tst_NumerologyReadings::lessonReadingOfANameWithEveryNumber()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    // abcdefghi alone covers every digit from 1 to 9, so nothing is missing whatever the last name
    // adds.
    enterAndGoOn(Reading::KarmicLessonNumber, "abcdefghi", "", "lee");

    // With SkipEmptyParts the trailing blank lines fall away, leaving the heading, the explanation
    // and the no-lesson sentence.
    const QStringList paragraphs = readingText().split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs[0], QStringLiteral("Your Karmic Lesson Number is: "));
    QVERIFY(paragraphs[1].startsWith(QStringLiteral("Karmic Lessons are areas")));
    QCOMPARE(paragraphs[2].trimmed(),
             QStringLiteral("Your name holds every number from 1 to 9, so there is no Karmic "
                            "Lesson for you to learn in this life."));
}

// The reading text shown for a name entered into the first and last name boxes.
QString tst_NumerologyReadings::readingOf(Reading reading,
                                          const std::function<void(QLineEdit *, QString)> &enter,
                                          const QString &first, const QString &last)
{
    // Each call builds its own fixture and desktop, so the two readings compared in
    // pastedNamesReadAsTyped come from fresh windows and cannot share state. No birth date is
    // picked here.
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    InputPage *input = openInputPage(reading);
    enter(control<QLineEdit>(input, "txtFirstName"), first);
    enter(control<QLineEdit>(input, "txtLastName"), last);
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    return readingText();
}

void tst_NumerologyReadings::pastedNamesReadAsTyped_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<TextRoute>("route");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<QString>("typedLast");

    // Every text route is tried on both numerology readings, with a lower-case name and an
    // accented one: 3 × 2 × 2 = 12 rows.
    for (TextRoute route : {TextRoute::Paste, TextRoute::Drop, TextRoute::InputMethod}) {
        for (Reading reading : {Reading::KarmicDebtNumber, Reading::KarmicLessonNumber}) {
            const char *name = reading == Reading::KarmicDebtNumber ? "debt" : "lesson";
            // clang-format off
            QTest::addRow("%s, %s, small letters", name, routeName(route)) << reading << route << "ann" << "lee"   << "ANN" << "LEE";
            // typedFirst and typedLast hold what typing is expected to leave in the boxes: the
            // capitals of the entered text.
            QTest::addRow("%s, %s, accents",       name, routeName(route)) << reading << route << "Zoë" << "Núñez" << "ZOË" << "NÚÑEZ";
            // clang-format on
        }
    }
}

void tst_NumerologyReadings::pastedNamesReadAsTyped()
{
    QFETCH(Reading, reading);
    QFETCH(TextRoute, route);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, typedFirst);
    QFETCH(QString, typedLast);

    // typeName supplies the reference reading. The second reading enters the original mixed-case
    // text through the route under test, and both readings must be the same.
    const QString typed = readingOf(reading, &typeName, typedFirst, typedLast);
    const QString entered = readingOf(
        reading, [route](QLineEdit *box, const QString &text) { enterText(box, route, text); },
        first, last);

    // An empty text would mean no display page, and two such texts would compare equal, so the
    // reference reading must not be empty.
    QVERIFY(!typed.isEmpty());
    QCOMPARE(entered, typed);
}

void tst_NumerologyReadings::namesOnTheInputPages_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pasted"); // or else typed key by key
    QTest::addColumn<QString>("boxHolds");
    QTest::addColumn<QString>("message"); // empty: the reading is shown
    QTest::addColumn<QString>("countedAs");

    // This message comes as soon as a digit reaches a box, before Next is pressed.
    const QString onlyLetters = QStringLiteral("Please Enter only Letters");
    const QString cyrillic = QStringLiteral("These letters cannot be counted: И, В, А, Н, П, Е, Т, "
                                            "Р, О. Please Enter the name in Latin letters.");
    for (const Reading reading :
         {Reading::KarmicAstrology, Reading::ZodiacSoulmateSign, Reading::ZodiacSpiritualSign}) {
        // wordBytes keeps the Latin-1 bytes alive while addRow formats the row names with word.
        const QByteArray wordBytes = readingKind(reading).word.toLatin1();
        const char *word = wordBytes.constData();
        for (const bool pasted : {false, true}) {
            const char *how = pasted ? "pasted" : "typed";
            // clang-format off
            QTest::addRow("%s, JOSÉ %s", word, how)        << reading << "JOSÉ"        << pasted << "JOSÉ"        << "" << "";
            QTest::addRow("%s, José %s", word, how)        << reading << "José"        << pasted << "JOSÉ"        << "" << "";
            // Typed key by key, only the digit is refused and JSE remains; pasted, the whole text
            // is refused and the box stays empty.
            QTest::addRow("%s, J0SE %s", word, how)        << reading << "J0SE"        << pasted << (pasted ? "" : "JSE") << onlyLetters << "";
            QTest::addRow("%s, Иван Петров %s", word, how) << reading << "Иван Петров" << pasted << "ИВАН ПЕТРОВ" << "" << "";
            // clang-format on
        }
    }
    for (const Reading reading : {Reading::KarmicDebtNumber, Reading::KarmicLessonNumber}) {
        const QByteArray wordBytes = readingKind(reading).word.toLatin1();
        const char *word = wordBytes.constData();
        for (const bool pasted : {false, true}) {
            const char *how = pasted ? "pasted" : "typed";
            // clang-format off
            QTest::addRow("%s, José Müller %s", word, how) << reading << "José Müller" << pasted << "JOSÉ MÜLLER" << "" << "JOSE MULLER";
            QTest::addRow("%s, Ægir Straße %s", word, how) << reading << "Ægir Straße" << pasted << "ÆGIR STRASSE" << "" << "AEGIR STRASSE";
            QTest::addRow("%s, O'Neil-Lee %s", word, how)  << reading << "O'Neil-Lee"  << pasted << "O'NEIL-LEE"  << "" << "";
            QTest::addRow("%s, J0SE %s", word, how)        << reading << "J0SE"        << pasted << (pasted ? "" : "JSE") << onlyLetters << "";
            // The numerology readings accept the Cyrillic name into the box but refuse it at Next
            // with the message naming its letters.
            QTest::addRow("%s, Иван Петров %s", word, how) << reading << "Иван Петров" << pasted << "ИВАН ПЕТРОВ" << cyrillic << "";
            // clang-format on
        }
    }
    // The Karmic Profile holds both numerology readings.
    for (const bool pasted : {false, true}) {
        // clang-format off
        QTest::addRow("profile, Иван Петров %s", pasted ? "pasted" : "typed") << Reading::KarmicProfile << "Иван Петров" << pasted << "ИВАН ПЕТРОВ" << cyrillic << "";
        // clang-format on
    }
}

// Every page takes a name of any alphabet, typed or pasted, as capitals, and refuses a digit.
// Numerology counts Latin letters: a name it counts otherwise than it reads is shown as counted,
// and one with letters it cannot count gets no reading but a message that names them.
void tst_NumerologyReadings::namesOnTheInputPages()
{
    QFETCH(Reading, reading);
    QFETCH(QString, name);
    QFETCH(bool, pasted);
    QFETCH(QString, boxHolds);
    QFETCH(QString, message);
    QFETCH(QString, countedAs);
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    InputPage *input = openInputPage(reading);
    // Pages with a single txtName box take the name there. Other pages take it in the first name
    // box, with LEE typed into the last name box so that a full name exists.
    QLineEdit *box = control<QLineEdit>(input, "txtName");
    if (!box) {
        box = control<QLineEdit>(input, "txtFirstName");
        typeName(control<QLineEdit>(input, "txtLastName"), "LEE");
    }

    box->setFocus();
    if (pasted)
        enterText(box, TextRoute::Paste, name);
    else if (name == name.toUpper() && QString::fromLatin1(name.toLatin1()) == name)
        QTest::keyClicks(box, name); // QTest types capitals of Latin-1 only
    else
        typeLetters(box, name);
    // This shows how the box itself handled the name: upper-cased, or with a refused digit
    // missing.
    QCOMPARE(box->text(), boxHolds);
    // This message comes while entering, so the test stops before Next.
    if (message == QStringLiteral("Please Enter only Letters")) {
        QCOMPARE(desktop.messageTexts(), QStringList(message));
        return;
    }
    QVERIFY(desktop.messages.isEmpty());

    QTest::mouseClick(control<QPushButton>(input, "cmdNext"), Qt::LeftButton);
    // A message at Next must be an information box, must leave the input page shown and must
    // create no display page.
    if (!message.isEmpty()) {
        QCOMPARE(desktop.messageTexts(), QStringList(message));
        QCOMPARE(desktop.messages.constFirst().icon, QMessageBox::Information);
        QCOMPARE(shownPage(), input);
        QVERIFY(!input->displayPage());
        return;
    }
    QVERIFY(desktop.messages.isEmpty());
    auto *display = shownPage<DisplayPage>();
    QVERIFY(display);
    // Readings without name boxes have no "Counted as" line to check.
    if (!hasNameBoxes(reading))
        return;
    const QStringList lines = readingText().split(u'\n');
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines.at(1), countedAs.isEmpty() ? QString()
                                              : QStringLiteral("Counted as: ") + countedAs +
                                                    QStringLiteral(" LEE"));
}

void tst_NumerologyReadings::backAndNextShowTheSameReadingAfresh()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    // ROY LEE born on the 2nd has sums 35/16/19, so the reading is the debt number 19 checked at
    // the end.
    InputPage *input = enterAndGoOn(Reading::KarmicDebtNumber, "ROY", "", "LEE", QDate(1950, 5, 2));
    const QString firstText = readingText();

    QTest::mouseClick(control<QPushButton>(shownPage<DisplayPage>(), "cmdback"), Qt::LeftButton);
    flushDeletes();
    QCOMPARE(shownPage(), input);
    QVERIFY(input->isVisible());
    // The input page keeps the name it was given, so Next can build the reading again without
    // retyping.
    QCOMPARE(control<QLineEdit>(input, "txtFirstName")->text(), QStringLiteral("ROY"));
    QTest::mouseClick(control<QPushButton>(input, "cmdNext"), Qt::LeftButton);

    // The reading built afresh must match the first one exactly, character for character.
    QCOMPARE(readingText(), firstText);
    QVERIFY(firstText.startsWith(QStringLiteral("Karmic Debt Number: 19")));
}

void tst_NumerologyReadings::printsTheReadingToPdf_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    // clang-format off
    QTest::newRow("debt")   << Reading::KarmicDebtNumber   << "Karmic Debt Number of ANN MAY LEE"   << "Karmic Debt Number: 0";
    QTest::newRow("lesson") << Reading::KarmicLessonNumber << "Karmic Lesson Number of ANN MAY LEE" << "Your Karmic Lesson Number is:";
    // clang-format on
}

// The printout says whose reading it is and when they were born, above the reading; printed to
// a PDF file, the file is titled with the reading and the name.
void tst_NumerologyReadings::printsTheReadingToPdf()
{
    QFETCH(Reading, reading);
    QFETCH(QString, title);
    QFETCH(QString, firstLine);
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("reading.pdf"));
    QString docName;
    // The callback records the docName already set on the printer, then directs the output into a
    // PDF in the temporary directory.
    desktop.printerSetup = [&](QPrinter &printer) {
        docName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    enterAndGoOn(reading, "ANN", "MAY", "LEE", QDate(1960, 5, 5));

    QTest::mouseClick(control<QPushButton>(shownPage<DisplayPage>(), "cmdprint"), Qt::LeftButton);

    // Exactly one print dialog must have been shown, and printing must have raised no message.
    QCOMPARE(desktop.printDialogs, 1);
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(docName, title);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PDF header is checked before looking for the tools, so these checks run even when the
    // text cannot be read back.
    QVERIFY(file.read(4) == "%PDF");
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        QSKIP("pdftotext or pdfinfo is not installed; the PDF was not read back");
    QProcess extract;
    extract.start(pdftotext, {pdf, QStringLiteral("-")});
    QVERIFY(extract.waitForFinished());
    const QStringList printed =
        QString::fromUtf8(extract.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(printed.size() > 5);
    // The first three printed lines must be the reading's caption, the name and the birth date
    // written as "May 5, 1960". The fourth line starts the reading itself.
    QCOMPARE(printed.mid(0, 3), (QStringList{readingKind(reading).caption.toString(), "ANN MAY LEE",
                                             "Date Of Birth: May 5, 1960"}));
    QVERIFY2(printed.at(3).startsWith(firstLine), qPrintable(printed.at(3)));
    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished());
    // MultilineOption lets ^ and $ match at each line of pdfinfo's output, so its Title line must
    // hold exactly the docName recorded above.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(QStringLiteral("^Title: +") + title + u'$',
                                             QRegularExpression::MultilineOption)));
}

void tst_NumerologyReadings::cancelledPrintPrintsNothing()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    // No printerSetup is given in this test.
    enterAndGoOn(Reading::KarmicDebtNumber, "ANN", "", "LEE");
    auto *display = shownPage<DisplayPage>();

    QTest::mouseClick(control<QPushButton>(display, "cmdprint"), Qt::LeftButton);

    // One dialog, no message, and the reading page stays shown.
    QCOMPARE(desktop.printDialogs, 1);
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(shownPage(), display);
    QVERIFY(display->isVisible());
}

// A PDF that cannot be written whole (here on a full disk) is not written at all: the earlier
// file stays as it was, and the message says why.
void tst_NumerologyReadings::failedPrintKeepsTheEarlierPdf()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("full/reading.pdf"));
    // EarlierFile sets up an earlier file at this path for untouched() to check afterwards. When
    // the full-disk setup cannot be made, skipReason holds the reason and the test is skipped.
    const EarlierFile earlier(pdf, "an earlier reading", 0);
    if (!earlier.skipReason.isEmpty())
        QSKIP(qPrintable(earlier.skipReason));
    QVERIFY(earlier.ready);
    desktop.printerSetup = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    enterAndGoOn(Reading::KarmicDebtNumber, "ANN", "", "LEE");

    QTest::mouseClick(control<QPushButton>(shownPage<DisplayPage>(), "cmdprint"), Qt::LeftButton);

    QCOMPARE(desktop.messages.size(), 1);
    // The message is a fixed sentence followed by the file's native path and the system's error
    // text.
    QCOMPARE(desktop.messages.first().text,
             QStringLiteral("The reading could not be printed.\n%1: No space left on device")
                 .arg(QDir::toNativeSeparators(pdf)));
    // The earlier file must be exactly as it was before the failed print.
    QVERIFY(earlier.untouched());
}

QTEST_MAIN(tst_NumerologyReadings)
#include "tst_numerologyreadings.moc"
