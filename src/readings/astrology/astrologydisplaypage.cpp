/*
 * Shows one Karmic Astrology reading. The constructor fills the fixed heading and explanations
 * once. showReading fills the signs, keywords, descriptions and sign-change lines, and keeps the
 * reading so that Print can build a report from it. The report shows whatever reading was last
 * passed to showReading.
 */
#include "astrologydisplaypage.h"
#include "ui_astrologydisplaypage.h"

#include "forms/fixedcolours.h"
#include "forms/textboxes.h"
#include "nodetexts.h"
#include "reportdialog.h"

#include <QPointer>

namespace Lumo {

AstrologyDisplayPage::AstrologyDisplayPage(QWidget *parent)
    : DisplayPage(parent), ui(std::make_unique<Ui::AstrologyDisplayPage>())
{
    ui->setupUi(this);
    ui->lblHeading->setText(astrologyHeading().toString());
    ui->lblIntroduction->setText(astrologyIntroduction().toString());
    ui->lblNorthNodedesc->setText(northNodeExplanation().toString());
    ui->lblSouthNodeDesc->setText(southNodeExplanation().toString());
    setClassicColours(ui->fraNorthNode);
    setClassicColours(ui->fraSouthNode);
    // Sign names and keywords get the fixed sign colour, apart from the classic colours set on
    // their frames.
    for (QLabel *label :
         {ui->lblNorthSign, ui->lblNorthKeyWord, ui->lblSouthSign, ui->lblSouthKeyWord})
        setTextColour(label, FixedColour::Sign);
    connectDisplayControls(ui->cmdBack, ui->cmdExit, ui->mnuFileBack, ui->mnuExit);
    connectMenuLinks(*ui, ui->mkmoney);
    preventCopying(ui->txtNorthDesc);
    preventCopying(ui->txtSouthDesc);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &AstrologyDisplayPage::showReport);
    connect(ui->mnuPrint, &QAction::triggered, this, &AstrologyDisplayPage::showReport);
}

AstrologyDisplayPage::~AstrologyDisplayPage() = default;

void AstrologyDisplayPage::showReading(const NodeReading &reading)
{
    m_reading = reading;
    // Without node texts, the keyword and description boxes are left as they were; the signs below
    // are set either way.
    if (const std::optional<NodeSignTexts> &nodes = reading.nodes) {
        ui->lblNorthKeyWord->setText(nodes->northKeywords.toString());
        showReadingText(ui->txtNorthDesc, nodes->northDescription.toString());
        ui->lblSouthKeyWord->setText(nodes->southKeywords.toString());
        showReadingText(ui->txtSouthDesc, nodes->southDescription.toString());
    }
    ui->lblNorthSign->setText(reading.northSign());
    ui->lblSouthSign->setText(reading.southSign());
    // One line for each sign change, joined by line breaks; with no changes the label is hidden
    // rather than left as an empty gap.
    QStringList said;
    for (const SignChangeMoment &change : reading.changes)
        said.append(nodeChangeText(change));
    ui->lblNodeChange->setText(said.join(u'\n'));
    ui->lblNodeChange->setVisible(!said.isEmpty());
}

// The page stays up behind the modal report. The report is a child of the page, so should the
// reading be closed while the report is open, the report goes with it; the guard notices that.
void AstrologyDisplayPage::showReport()
{
    QPointer<ReportDialog> report = new ReportDialog(m_reading, this);
    report->exec();
    // When closing the page has already destroyed the dialog, the guard holds null and deleting it
    // does nothing.
    delete report.data();
}

} // namespace Lumo
