/*
 * Builds the input and display pages shared by the Zodiac Soulmate Sign and Zodiac Spiritual Sign
 * readings from one pair of forms; the constructors rename controls and set captions from the
 * ZodiacSignReading they are given. SignInputPage::showReading looks up the sign for the entered
 * date and remembers the last sign found with its changes. It writes them into the display page,
 * then emits displayRequested. A date with no sign in the tables shows the previous result again,
 * or an empty sign if none has been found yet.
 */
#include "signpages.h"
#include "ui_signdisplaypage.h"
#include "ui_signinputpage.h"

#include "forms/fixedcolours.h"
#include "zodiacsign.h"

namespace Lumo {

namespace {

// The object names of the controls that differ between the two readings' pages.
struct SignControlNames
{
    QString findItem; // the File menu's item that runs Next
    QString frame, knownAs, placedIn, sign;
};

SignControlNames controlNames(Reading reading)
{
    // Any reading other than the Soulmate Sign gets the Spiritual Sign's names, including readings
    // that never use these pages.
    if (reading == Reading::ZodiacSoulmateSign)
        return {.findItem = QStringLiteral("mnuFindSoulmateSign"),
                .frame = QStringLiteral("fraSoulmateSign"),
                .knownAs = QStringLiteral("Label2"),
                .placedIn = QStringLiteral("Label12"),
                .sign = QStringLiteral("lblSoulmateSign")};
    return {.findItem = QStringLiteral("mnuFindMySpritualSgn"),
            .frame = QStringLiteral("fraSpritualSign"),
            .knownAs = QStringLiteral("Label17"),
            .placedIn = QStringLiteral("Label16"),
            .sign = QStringLiteral("lblSpritualSign")};
}

} // namespace

SignDisplayPage::SignDisplayPage(Reading reading, const ZodiacSignReading &signReading,
                                 QWidget *parent)
    : DisplayPage(parent), ui(std::make_unique<Ui::SignDisplayPage>()), m_signReading(signReading)
{
    ui->setupUi(this);
    const SignControlNames names = controlNames(reading);
    const ZodiacSignReading::Captions &captions = signReading.captions;
    setObjectName(readingKind(reading).displayPage.toString());
    setWindowTitle(captions.title);
    // Renaming the shared form's controls gives each reading's page the object names listed in
    // controlNames.
    ui->fraSign->setObjectName(names.frame);
    ui->fraSign->setTitle(captions.frame);
    ui->lblBodyKnownAs->setObjectName(names.knownAs);
    ui->lblBodyKnownAs->setText(captions.knownAs);
    ui->lblBodyPlacedIn->setObjectName(names.placedIn);
    ui->lblBodyPlacedIn->setText(captions.placedIn);
    ui->lblSign->setObjectName(names.sign);
    setClassicColours(ui->fraSign);
    setTextColour(ui->lblSign, FixedColour::Sign);
    connectDisplayControls(ui->cmdBack, ui->cmdExit, ui->mnuFileBack, ui->mnuExit);
    connectMenuLinks(*ui, ui->mnuMakeMoneyOnline);
}

SignDisplayPage::~SignDisplayPage() = default;

void SignDisplayPage::showSign(std::optional<Zodiac::Sign> sign,
                               const QList<SignChangeMoment> &changes)
{
    // Without a sign, the description label keeps its previous text while the sign label is
    // cleared below.
    if (sign)
        ui->lblSignDesc->setText(m_signReading.describe(*sign));
    ui->lblSign->setText(sign ? signName(*sign) : QString());
    QStringList said;
    for (const SignChangeMoment &change : changes)
        said.append(zodiacSignChangeText(m_signReading, change));
    ui->lblSignChange->setText(said.join(u'\n'));
    // The label is hidden when the day has no change of sign; otherwise it holds one line per
    // change.
    ui->lblSignChange->setVisible(!said.isEmpty());
}

SignInputPage::SignInputPage(Reading reading, const ZodiacSignReading &signReading, QWidget *parent)
    : InputPage(reading, parent), ui(std::make_unique<Ui::SignInputPage>()), m_reading(reading),
      m_signReading(signReading)
{
    ui->setupUi(this);
    const ZodiacSignReading::Captions &captions = signReading.captions;
    setObjectName(readingKind(reading).inputPage.toString());
    setWindowTitle(captions.title);
    ui->Label3->setText(captions.intro);
    ui->cmdNext->setText(captions.find);
    ui->mnuFind->setObjectName(controlNames(reading).findItem);
    ui->mnuFind->setText(captions.find);
    connectInputControls(singleNameControls(*ui, ui->mnuFind));
    connectMenuLinks(*ui, ui->mnuMakeMoneyOnline);
}

SignInputPage::~SignInputPage() = default;

void SignInputPage::showReading()
{
    if (!checkEntry())
        return;
    // The sign and its changes are updated together and only when a sign is found; otherwise the
    // previous pair is shown again.
    if (const std::optional<Zodiac::Sign> found = m_signReading.signOn(birthDate())) {
        m_lastSign = found;
        m_lastChanges = m_signReading.changesOn(birthDate());
    }
    auto *display = displayPage<SignDisplayPage>(m_reading, m_signReading);
    // The sign is written before displayRequested is emitted, the reverse of the order the
    // numerology pages use.
    display->showSign(m_lastSign, m_lastChanges);
    Q_EMIT displayRequested(display);
}

} // namespace Lumo
