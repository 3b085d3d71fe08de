#include "astrologyinputpage.h"
#include "ui_astrologyinputpage.h"

#include "astrologydisplaypage.h"
#include "forms/desktop.h"
#include "karfile.h"
#include "nodereading.h"

namespace Lumo {

AstrologyInputPage::AstrologyInputPage(QWidget *parent)
    : InputPage(Reading::KarmicAstrology, parent), ui(std::make_unique<Ui::AstrologyInputPage>())
{
    ui->setupUi(this);
    setFebruaryFailureFocusesDay(true);
    connectInputControls(singleNameControls(*ui, ui->mnuNext));
    connectMenuLinks(*ui, ui->mkmoney);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &AstrologyInputPage::openSavedReading);
    connect(ui->mnuOpenPreviouslySavedKarmic, &QAction::triggered, this,
            &AstrologyInputPage::openSavedReading);
}

AstrologyInputPage::~AstrologyInputPage() = default;

void AstrologyInputPage::showReading()
{
    if (!checkEntry())
        return;
    auto *display = displayPage<AstrologyDisplayPage>();
    display->showReading(nodeReading(ui->txtName->text().trimmed(), birthDate()));
    Q_EMIT displayRequested(display);
}

void AstrologyInputPage::openSavedReading()
{
    const FileDialogRequest request{.title = QStringLiteral("Select the source file"),
                                    .filter = QStringLiteral("Lumo Free Karmic Astrology (*.kar)"),
                                    .defaultSuffix = QStringLiteral("kar")};
    const QString fileName = askOpenFileName(this, request);
    if (!fileName.isEmpty())
        openKarFile(fileName);
}

// Only a saved reading is taken: four lines, a name, and a day, month and year that the lists
// hold. Anything else is refused before the page changes, so a wrong file never shows the
// reading of another date.
bool AstrologyInputPage::openKarFile(const QString &fileName)
{
    const SavedReadingFile saved = readSavedReading(fileName);
    if (!saved.reading) {
        showCritical(this, savedReadingRefusalMessage(fileName, saved.refusal));
        return false;
    }
    return showSavedReading(*saved.reading);
}

bool AstrologyInputPage::showSavedReading(const SavedReading &saved)
{
    if (!pickBirthDate(saved.birthDate))
        return false;
    ui->txtName->setText(saved.name);
    showReading();
    return true;
}

} // namespace Lumo
