#include "profile/profiledisplaypage.h"
#include "support/fullfilesystem.h"
#include "support/mainwindowfixture.h"
#include "support/pdftext.h"
#include "support/scripteddesktop.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <optional>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

ProfileDisplayPage *showProfile()
{
    InputPage *input = openInputPage(Reading::KarmicProfile);
    control<QLineEdit>(input, "txtFirstName")->setText(QStringLiteral("ANN"));
    control<QLineEdit>(input, "txtMiddleName")->setText(QStringLiteral("MARIE"));
    control<QLineEdit>(input, "txtLastName")->setText(QStringLiteral("LEE"));
    pickDate(input, QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("1960"));
    clickNext(input);
    return shownPage<ProfileDisplayPage>();
}

} // namespace

// The profile printed and saved as a PDF file, read back with poppler's tools.
class tst_ProfilePdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { closeReading(); }
    void cleanupTestCase();

    void savedPdfHoldsTheWholeProfile();
    void printGoesThroughThePrintDialog_data();
    void printGoesThroughThePrintDialog();
    void cancelledDialogsWriteNothing();
    void failedSaveKeepsTheEarlierFile_data();
    void failedSaveKeepsTheEarlierFile();

private:
    QString path(const QString &fileName) const { return m_dir->filePath(fileName); }

    ScriptedDesktop m_desktop;
    std::optional<QTemporaryDir> m_dir;
};

void tst_ProfilePdf::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    mainWindow();
}

void tst_ProfilePdf::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    m_desktop.messages.clear();
    m_desktop.fileRequests.clear();
    m_desktop.fileNames.clear();
    m_desktop.printDialogs = 0;
    m_desktop.printerSetup = nullptr;
}

void tst_ProfilePdf::cleanupTestCase()
{
    closeAllWindows();
}

// The save dialog suggests the person's name; the PDF is titled after the person and holds every
// word of the profile as it shows, from the name at the top to the last section's last word.
void tst_ProfilePdf::savedPdfHoldsTheWholeProfile()
{
    ProfileDisplayPage *display = showProfile();
    QVERIFY(display);
    m_desktop.fileNames.enqueue(path("ANN MARIE LEE.pdf"));

    QTest::mouseClick(button(display, "cmdSavePdf"), Qt::LeftButton);

    QCOMPARE(m_desktop.messageTexts(), QStringList());
    QCOMPARE(m_desktop.fileRequests.size(), 1);
    const FileDialogRequest &request = m_desktop.fileRequests.first();
    QCOMPARE(request.suggestedName, QStringLiteral("ANN MARIE LEE.pdf"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(request.filter.contains(QLatin1String("*.pdf")));
    QCOMPARE(pdfTitle(path("ANN MARIE LEE.pdf")),
             QStringLiteral("Karmic Profile of ANN MARIE LEE"));
    const QString shown = words(display->document().toPlainText());
    QVERIFY(shown.startsWith(QLatin1String("ANN MARIE LEE Date Of Birth: May 5, 1960 Karmic "
                                           "Astrology North Node")));
    QVERIFY(shown.contains(QLatin1String("Zodiac Spiritual Sign")));
    QCOMPARE(printedWords(path("ANN MARIE LEE.pdf")), shown);
}

void tst_ProfilePdf::printGoesThroughThePrintDialog_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Print button") << false;
    QTest::newRow("File menu's Print") << true;
}

// The print dialog offers printing to a file, as the report's does; a PDF printed there carries
// the profile's title.
void tst_ProfilePdf::printGoesThroughThePrintDialog()
{
    QFETCH(bool, fromMenu);
    ProfileDisplayPage *display = showProfile();
    QVERIFY(display);
    m_desktop.printerSetup = [this](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("printed.pdf"));
    };

    if (fromMenu)
        control<QAction>(display, "mnuPrint")->trigger();
    else
        QTest::mouseClick(button(display, "cmdPrint"), Qt::LeftButton);

    QCOMPARE(m_desktop.printDialogs, 1);
    QVERIFY(m_desktop.printOptions.testFlag(QAbstractPrintDialog::PrintToFile));
    QVERIFY(m_desktop.printOptions.testFlag(QAbstractPrintDialog::PrintShowPageSize));
    QCOMPARE(m_desktop.printRange, QAbstractPrintDialog::AllPages);
    QCOMPARE(m_desktop.messageTexts(), QStringList());
    QCOMPARE(pdfTitle(path("printed.pdf")), QStringLiteral("Karmic Profile of ANN MARIE LEE"));
    QVERIFY(poppler(QStringLiteral("pdftotext"), {path("printed.pdf"), "-"})
                .contains(QLatin1String("Zodiac Soulmate Sign")));
}

void tst_ProfilePdf::cancelledDialogsWriteNothing()
{
    ProfileDisplayPage *display = showProfile();
    QVERIFY(display);
    QTest::mouseClick(button(display, "cmdPrint"), Qt::LeftButton);
    control<QAction>(display, "mnuSavePdf")->trigger();

    QCOMPARE(m_desktop.printDialogs, 1);
    QCOMPARE(m_desktop.fileRequests.size(), 1);
    QCOMPARE(m_desktop.messageTexts(), QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), {});
    QCOMPARE(shownPage(), display);
}

void tst_ProfilePdf::failedSaveKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("room"); // bytes left free on a full tmpfs; -1: no tmpfs
    QTest::addColumn<QString>("reason");

    // clang-format off
    QTest::newRow("full disk")          << "full/ANN.pdf"       << 0    << "No space left on device";
    QTest::newRow("disk full part way") << "full/ANN.pdf"       << 4096 << "No space left on device";
    QTest::newRow("folder missing")     << "gone/ANN.pdf"       << -1   << "No such file or directory";
    // clang-format on
}

// A save that fails leaves the earlier file as it was, no part of the new one beside it, and
// says which file and why; the profile stays on screen.
void tst_ProfilePdf::failedSaveKeepsTheEarlierFile()
{
    QFETCH(QString, target);
    QFETCH(int, room);
    QFETCH(QString, reason);
    const EarlierFile earlier(path(target), "an earlier profile", room);
    if (!earlier.skipReason.isEmpty())
        QSKIP(qPrintable(earlier.skipReason));
    QVERIFY(earlier.ready);
    ProfileDisplayPage *display = showProfile();
    QVERIFY(display);
    m_desktop.fileNames.enqueue(path(target));

    QTest::mouseClick(button(display, "cmdSavePdf"), Qt::LeftButton);

    QCOMPARE(m_desktop.messageTexts(),
             QStringList(QStringLiteral("The file could not be saved.\n%1: %2")
                             .arg(QDir::toNativeSeparators(path(target)), reason)));
    QCOMPARE(m_desktop.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(shownPage(), display);
    // The earlier file as it was, and no part of the new one beside it.
    QVERIFY(earlier.untouched());
    if (!earlier.full)
        QVERIFY(!QFileInfo::exists(path(target)));
}

QTEST_MAIN(tst_ProfilePdf)
#include "tst_profilepdf.moc"
