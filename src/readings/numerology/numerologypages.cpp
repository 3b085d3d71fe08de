#include "numerologypages.h"
#include "ui_numerologydisplaypage.h"
#include "ui_numerologyinputpage.h"

#include "forms/textboxes.h"
#include "karmicdebt.h"
#include "karmiclessons.h"
#include "namenumbers.h"

namespace Lumo {

const NumerologyReading KarmicDebtNumber{
    .reading = Reading::KarmicDebtNumber,
    .title = QStringLiteral("Lumo Karmic Debt Number"),
    .readingName = QStringLiteral("Karmic Debt Number reading"),
    .readingText = [](const QString &fullName, const QDate &birthDate) {
        return karmicDebtReading(karmicDebtNumber(nameNumbers(fullName), birthDate.day()));
    }};

// The lessons depend on the name alone.
const NumerologyReading KarmicLessonNumber{
    .reading = Reading::KarmicLessonNumber,
    .title = QStringLiteral("Lumo Karmic Lesson Number"),
    .readingName = QStringLiteral("Karmic Lesson Number reading"),
    .readingText = [](const QString &fullName, const QDate &) {
        return karmicLessonReading(fullName);
    }};

NumerologyDisplayPage::NumerologyDisplayPage(const NumerologyReading &reading, QWidget *parent)
    : DisplayPage(parent), ui(std::make_unique<Ui::NumerologyDisplayPage>())
{
    ui->setupUi(this);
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

void NumerologyDisplayPage::showReading(const QString &text)
{
    showReadingText(ui->txtDisplay, text);
}

void NumerologyDisplayPage::printReading()
{
    printReadingText(ui->txtDisplay);
}

NumerologyInputPage::NumerologyInputPage(const NumerologyReading &reading, QWidget *parent)
    : InputPage({.firstYear = 1900, .lastYear = 2050}, parent),
      ui(std::make_unique<Ui::NumerologyInputPage>()), m_reading(reading)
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
    auto *display = displayPage<NumerologyDisplayPage>(m_reading);
    Q_EMIT displayRequested(display);
    const QString name =
        fullName(ui->txtFirstName->text(), ui->txtMiddleName->text(), ui->txtLastName->text());
    display->showReading(m_reading.readingText(name, birthDate()));
}

} // namespace Lumo
