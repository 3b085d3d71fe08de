// The numerology readings printed through the print dialog into a PDF file, read back with
// poppler's tools, and the file the real print dialog suggests for them and for the Karmic
// Profile. Registered twice: on the offscreen platform, and on an X server, where Qt's own print
// dialog suggests a file.
#include "profile/profiledisplaypage.h"
#include "readings/numerology/numerologypages.h"
#include "support/mainwindowfixture.h"
#include "support/pdftext.h"
#include "support/scripteddesktop.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// A scripted desktop that, when asked, opens the real print dialog instead, notes the file it
// suggests and cancels it.
class PrintoutDesktop : public ScriptedDesktop
{
public:
    bool realPrintDialog = false;
    QString suggestedFile; // what the real dialog's file box held

    bool choosePrinter(QWidget *parent, QPrinter &printer,
                       QAbstractPrintDialog::PrintDialogOptions options,
                       QAbstractPrintDialog::PrintRange range) override
    {
        if (!realPrintDialog)
            return ScriptedDesktop::choosePrinter(parent, printer, options, range);
        ++printDialogs;
        QPrintDialog dialog(&printer, parent);
        dialog.setOptions(options);
        dialog.setPrintRange(range);
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            const auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
            suggestedFile = file ? file->text() : QStringLiteral("<no file box>");
            dialog.reject();
        });
        dialog.exec();
        return false;
    }
};

// Opens the reading for the person and goes on to its display page.
DisplayPage *showReading(Reading reading, const Person &person)
{
    InputPage *input = openInputPage(reading);
    control<QLineEdit>(input, "txtFirstName")->setText(person.firstName);
    control<QLineEdit>(input, "txtMiddleName")->setText(person.middleName);
    control<QLineEdit>(input, "txtLastName")->setText(person.lastName);
    if (!input->pickBirthDate(person.birthDate))
        return nullptr;
    clickNext(input);
    return shownPage<DisplayPage>();
}

// The display page's Print button.
QPushButton *printButton(DisplayPage *display)
{
    for (const char *name : {"cmdprint", "cmdPrint"}) {
        if (auto *button = control<QPushButton>(display, name))
            return button;
    }
    return nullptr;
}

const Person Ann{QStringLiteral("ANN"), QStringLiteral("MARIE"), QStringLiteral("LEE"),
                 QDate(1960, 5, 13)};

} // namespace

class tst_Printouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { closeReading(); }
    void cleanupTestCase() { closeAllWindows(); }

    void printedReadingSaysWhoseItIs_data();
    void printedReadingSaysWhoseItIs();
    void printDialogSuggestsAFileNamedAfterThePerson_data();
    void printDialogSuggestsAFileNamedAfterThePerson();

private:
    PrintoutDesktop m_desktop;
    std::optional<QTemporaryDir> m_dir;
};

void tst_Printouts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    mainWindow();
}

void tst_Printouts::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    m_desktop.messages.clear();
    m_desktop.printDialogs = 0;
    m_desktop.printerSetup = nullptr;
    m_desktop.realPrintDialog = false;
    m_desktop.suggestedFile.clear();
}

void tst_Printouts::printedReadingSaysWhoseItIs_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("title");   // the PDF's title
    QTest::addColumn<QString>("heading"); // the words the printout begins with

    const Person ann{"ANN", "", "LEE", QDate(1960, 5, 5)};
    const Person jose{"JOSÉ", "", "MÜLLER", QDate(2001, 12, 31)};
    // clang-format off
    QTest::newRow("debt")
        << Reading::KarmicDebtNumber << Ann << "Karmic Debt Number of ANN MARIE LEE"
        << "Karmic Debt Number ANN MARIE LEE Date Of Birth: May 13, 1960";
    QTest::newRow("no debt")
        << Reading::KarmicDebtNumber << ann << "Karmic Debt Number of ANN LEE"
        << "Karmic Debt Number ANN LEE Date Of Birth: May 5, 1960";
    QTest::newRow("lessons")
        << Reading::KarmicLessonNumber << Ann << "Karmic Lesson Number of ANN MARIE LEE"
        << "Karmic Lesson Number ANN MARIE LEE Date Of Birth: May 13, 1960";
    // The name as typed; the reading under it says how it was counted.
    QTest::newRow("lessons, name counted in Latin letters")
        << Reading::KarmicLessonNumber << jose << "Karmic Lesson Number of JOSÉ MÜLLER"
        << "Karmic Lesson Number JOSÉ MÜLLER Date Of Birth: December 31, 2001";
    // clang-format on
}

// Printed into a PDF file through the print dialog, a numerology reading is titled with the
// reading's name and the person's, and begins with the reading's name, the person's name and the
// date of birth, followed by the reading as its page shows it.
void tst_Printouts::printedReadingSaysWhoseItIs()
{
    QFETCH(Reading, reading);
    QFETCH(Person, person);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    DisplayPage *display = showReading(reading, person);
    QVERIFY(display);
    const QString file = m_dir->filePath(QStringLiteral("printed.pdf"));
    QString docName;
    QString fileBefore;
    m_desktop.printerSetup = [&](QPrinter &printer) {
        docName = printer.docName();
        fileBefore = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    };

    QTest::mouseClick(printButton(display), Qt::LeftButton);

    QCOMPARE(m_desktop.printDialogs, 1);
    QVERIFY(m_desktop.printOptions.testFlag(QAbstractPrintDialog::PrintToFile));
    QCOMPARE(m_desktop.messageTexts(), QStringList());
    // The dialog names the file after the document, for want of a file of the program's own.
    QCOMPARE(docName, title);
    QCOMPARE(fileBefore, QString());
    QCOMPARE(pdfTitle(file), title);
    const QString shown = control<QPlainTextEdit>(display, "txtDisplay")->toPlainText();
    QVERIFY(!words(shown).isEmpty());
    QCOMPARE(printedWords(file), words(heading + u' ' + shown));
    QCOMPARE(shownPage(), display);
}

void tst_Printouts::printDialogSuggestsAFileNamedAfterThePerson_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("fileName");
    // clang-format off
    QTest::newRow("Karmic Debt Number")   << Reading::KarmicDebtNumber   << "Karmic Debt Number of ANN MARIE LEE.pdf";
    QTest::newRow("Karmic Lesson Number") << Reading::KarmicLessonNumber << "Karmic Lesson Number of ANN MARIE LEE.pdf";
    QTest::newRow("Karmic Profile")       << Reading::KarmicProfile      << "Karmic Profile of ANN MARIE LEE.pdf";
    // clang-format on
}

// Qt's own print dialog, printing to a file, suggests a file named after the printout rather
// than "print.pdf".
void tst_Printouts::printDialogSuggestsAFileNamedAfterThePerson()
{
    QFETCH(Reading, reading);
    QFETCH(QString, fileName);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Qt's print dialog suggests a file of its own only on X11");
    DisplayPage *display = showReading(reading, Ann);
    QVERIFY(display);
    m_desktop.realPrintDialog = true;

    QTest::mouseClick(printButton(display), Qt::LeftButton);

    QCOMPARE(m_desktop.printDialogs, 1);
    QCOMPARE(QFileInfo(m_desktop.suggestedFile).fileName(), fileName);
    QCOMPARE(m_desktop.messageTexts(), QStringList());
}

QTEST_MAIN(tst_Printouts)
#include "tst_printouts.moc"
