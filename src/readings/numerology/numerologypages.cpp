/*
 * Defines the two numerology readings as data, plus the input and display pages they share; each
 * reading supplies its titles and a function that turns a Person into reading text.
 * NumerologyInputPage::showReading checks the entry and builds the Person from the trimmed name
 * fields and the date. It refuses a name with uncountable letters, then asks for the display page,
 * emits displayRequested and only then writes the reading into it. The display page keeps the
 * Person it last showed, so printReading can head the printout with that name and date of birth.
 */
#include "numerologypages.h"
#include "ui_numerologydisplaypage.h"
#include "ui_numerologyinputpage.h"

#include "forms/desktop.h"
#include "forms/documentprinting.h"
#include "forms/paragraphdocument.h"
#include "forms/textboxes.h"
#include "karmicdebt.h"
#include "karmiclessons.h"
#include "namenumbers.h"

#include <QPrinter>
#include <QTextDocument>

namespace Lumo {

const NumerologyReading KarmicDebtNumber{
    .reading = Reading::KarmicDebtNumber,
    .title = QStringLiteral("Lumo Karmic Debt Number"),
    .readingName = QStringLiteral("Karmic Debt Number reading"),
    .readingText = [](const Person &person) {
        const QString name = person.fullName();
        // The Karmic Debt Number combines the plain name sums from nameNumbers with the day of the
        // month of birth.
        return karmicDebtReading(name, karmicDebtNumber(nameNumbers(name), person.birthDate.day()));
    }};

// The lessons depend on the name alone.
const NumerologyReading KarmicLessonNumber{
    .reading = Reading::KarmicLessonNumber,
    .title = QStringLiteral("Lumo Karmic Lesson Number"),
    .readingName = QStringLiteral("Karmic Lesson Number reading"),
    .readingText = [](const Person &person) { return karmicLessonReading(person.fullName()); }};

NumerologyDisplayPage::NumerologyDisplayPage(const NumerologyReading &reading, QWidget *parent)
    : DisplayPage(parent), ui(std::make_unique<Ui::NumerologyDisplayPage>()), m_reading(reading)
{
    ui->setupUi(this);
    // The object name comes from the reading's entry in readingKinds, for example
    // "frmKarmicDebtNoDisplay" for the Karmic Debt Number.
    setObjectName(readingKind(reading.reading).displayPage.toString());
    setWindowTitle(reading.title);
    ui->txtDisplay->setAccessibleName(reading.readingName);
    connectDisplayControls(ui->cmdback);
    connectLinks({{ui->Label61, Page::Home},
                  {ui->lblFullBrand, Page::FullyBranded},
                  {ui->lblCobrand, Page::CoBrand}});
    preventCopying(ui->txtDisplay);
    connect(ui->cmdprint, &QPushButton::clicked, this, &NumerologyDisplayPage::printReading);
}

NumerologyDisplayPage::~NumerologyDisplayPage() = default;

void NumerologyDisplayPage::showReading(const Person &person)
{
    // Kept for printReading, which writes this person's name and date of birth above the reading
    // text.
    m_person = person;
    showReadingText(ui->txtDisplay, m_reading.readingText(person));
}

// The printout starts with the reading's name, then whose reading it is, as the Karmic Profile
// writes them; then the reading as the page shows it. Printed to a PDF file, it is titled with
// the reading's name and the person's, and the print dialog suggests a file of that name.
void NumerologyDisplayPage::printReading()
{
    using Role = Paragraph::Role;
    const QString readingName = readingKind(m_reading.reading).caption.toString();
    QList<Paragraph> paragraphs{
        {Role::Title, readingName},
        {Role::Heading, m_person.fullName()},
        {Role::Text, QStringLiteral("Date Of Birth: ") + birthDateText(m_person.birthDate)}};
    // Empty lines are dropped, so blank spacing lines in the displayed text do not become empty
    // paragraphs in the printout.
    for (const QString &line : ui->txtDisplay->toPlainText().split(u'\n')) {
        if (!line.isEmpty())
            paragraphs.append({Role::Text, line});
    }
    const QString title = readingName + QStringLiteral(" of ") + m_person.fullName();
    QTextDocument document;
    writeDocument(document, title, paragraphs);

    QPrinter printer;
    printer.setDocName(title);
    // When choosePrinter returns false, nothing is printed and no message is shown.
    if (!Desktop::instance().choosePrinter(this, printer, QAbstractPrintDialog::PrintToFile,
                                           QAbstractPrintDialog::AllPages))
        return;
    // printDocument reports a failure as non-empty text, which is wrapped into the message shown
    // to the user; an empty text means success.
    const QString failure = printDocument(document, printer);
    if (!failure.isEmpty())
        showCritical(this, printFailureMessage(QStringLiteral("reading"), printer, failure));
}

NumerologyInputPage::NumerologyInputPage(const NumerologyReading &reading, QWidget *parent)
    : InputPage(reading.reading, parent), ui(std::make_unique<Ui::NumerologyInputPage>()),
      m_reading(reading)
{
    ui->setupUi(this);
    setObjectName(readingKind(reading.reading).inputPage.toString());
    setWindowTitle(reading.title);
    connectInputControls(threeNameControls(*ui));
    connectMenuLinks(*ui, ui->mkmoney);
}

NumerologyInputPage::~NumerologyInputPage() = default;

void NumerologyInputPage::showReading()
{
    if (!checkEntry())
        return;
    const Person person{ui->txtFirstName->text().trimmed(), ui->txtMiddleName->text().trimmed(),
                        ui->txtLastName->text().trimmed(), birthDate()};
    // The check runs on the full name before any display page is requested, so a name with, say,
    // Cyrillic letters gets only the message and no page change.
    if (const QString letters = uncountableLetters(person.fullName()); !letters.isEmpty()) {
        showInformation(this, uncountableLettersMessage(letters));
        return;
    }
    // The display page keeps m_reading by reference; the NumerologyReading constants above live
    // for the whole program, which that reference relies on.
    auto *display = displayPage<NumerologyDisplayPage>(m_reading);
    Q_EMIT displayRequested(display);
    display->showReading(person);
}

} // namespace Lumo
