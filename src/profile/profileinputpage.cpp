#include "profileinputpage.h"
#include "ui_profileinputpage.h"

#include "common/birthmoment.h"
#include "forms/desktop.h"
#include "profiledisplaypage.h"
#include "readings/numerology/namenumbers.h"
#include "recentpeople.h"

#include <QCheckBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTimeEdit>
#include <QTimeZone>
#include <QTimer>

namespace Lumo {

ProfileInputPage::ProfileInputPage(QWidget *parent)
    : InputPage(Reading::KarmicProfile, parent), ui(std::make_unique<Ui::ProfileInputPage>())
{
    ui->setupUi(this);
    connectInputControls(threeNameControls(*ui));
    connectMenuLinks(*ui, ui->mkmoney);
    connect(ui->cboRecent, &QComboBox::activated, this, &ProfileInputPage::fillInRecentPerson);
    connect(ui->mnuForgetRecent, &QAction::triggered, this, &ProfileInputPage::forgetRecentPeople);
    connect(ui->chkBirthTime, &QCheckBox::toggled, ui->tmeBirthTime, &QWidget::setEnabled);
    offerTimeZones();
    offerRecentPeople(recentPeople());
}

// Every zone Qt knows by its IANA id, the system's first; typing part of a name (Madrid) offers
// the zones that hold it.
void ProfileInputPage::offerTimeZones()
{
    const QByteArray systemZone = QTimeZone::systemTimeZoneId();
    QStringList zones{QString::fromLatin1(systemZone)};
    for (const QByteArray &zone : QTimeZone::availableTimeZoneIds()) {
        if (zone != systemZone)
            zones.append(QString::fromLatin1(zone));
    }
    ui->cboTimeZone->addItems(zones);
    // A screen reader names the list, and the text typed into it, by its caption.
    const QString caption = ui->lblTimeZone->text().remove(u'&');
    ui->cboTimeZone->setAccessibleName(caption);
    ui->cboTimeZone->lineEdit()->setAccessibleName(caption);
    ui->cboTimeZone->setCurrentIndex(0);
    QCompleter *completer = ui->cboTimeZone->completer();
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
}

ProfileInputPage::~ProfileInputPage()
{
    saveRecentPeople();
}

// The list offers the recent people and nothing else; none is chosen until the user chooses one.
void ProfileInputPage::offerRecentPeople(const QList<Person> &people)
{
    m_recentPeople = people;
    ui->cboRecent->clear();
    for (const Person &person : std::as_const(m_recentPeople))
        ui->cboRecent->addItem(personText(person));
    ui->cboRecent->setCurrentIndex(-1);
    const bool any = !m_recentPeople.isEmpty();
    ui->cboRecent->setPlaceholderText(any ? QStringLiteral("Choose a person shown before")
                                          : QStringLiteral("None yet"));
    ui->cboRecent->setEnabled(any);
    ui->lblRecent->setEnabled(any);
    ui->mnuForgetRecent->setEnabled(any);
}

Person ProfileInputPage::person() const
{
    return {ui->txtFirstName->text().trimmed(),
            ui->txtMiddleName->text().trimmed(),
            ui->txtLastName->text().trimmed(),
            birthDate(),
            ui->chkBirthTime->isChecked() ? ui->tmeBirthTime->time() : QTime(),
            ui->cboTimeZone->currentText().trimmed().toUtf8()};
}

void ProfileInputPage::showReading()
{
    if (!checkEntry())
        return;
    const Person shown = person();
    if (const QString letters = uncountableLetters(shown.fullName()); !letters.isEmpty()) {
        showInformation(this, uncountableLettersMessage(letters));
        return;
    }
    const BirthMomentResult moment = birthMoment(shown.birthDate, shown.birthTime, shown.timeZone);
    if (!moment.moment) {
        showInformation(this, moment.refusal);
        const bool zoneKnown = QTimeZone(shown.timeZone).isValid();
        (zoneKnown ? static_cast<QWidget *>(ui->tmeBirthTime) : ui->cboTimeZone)->setFocus();
        return;
    }
    // The display page shows first, at its size, so that its document is laid out only once.
    auto *display = displayPage<ProfileDisplayPage>();
    Q_EMIT displayRequested(display);
    display->showProfile(karmicProfile(shown));
    rememberShown(shown);
}

// The list offers the person first at once. The settings are written once control is back in the
// event loop, so that a click that shows the profile does not wait for the disk.
void ProfileInputPage::rememberShown(const Person &person)
{
    const QList<Person> people = withPersonFirst(m_recentPeople, person);
    if (people != m_recentPeople)
        offerRecentPeople(people);
    if (m_unsavedPeople.isEmpty())
        QTimer::singleShot(0, this, &ProfileInputPage::saveRecentPeople);
    m_unsavedPeople.append(person);
}

// Another copy of the program may have added people since the list was read: each person is put
// first in the list as the settings hold it now, which is then offered.
void ProfileInputPage::saveRecentPeople()
{
    if (m_unsavedPeople.isEmpty())
        return;
    QList<Person> people;
    for (const Person &person : std::exchange(m_unsavedPeople, {}))
        people = rememberPerson(person);
    offerRecentPeople(people);
}

void ProfileInputPage::fillInRecentPerson(int index)
{
    if (index < 0 || index >= m_recentPeople.size())
        return;
    const Person &chosen = m_recentPeople.at(index);
    ui->txtFirstName->setText(chosen.firstName);
    ui->txtMiddleName->setText(chosen.middleName);
    ui->txtLastName->setText(chosen.lastName);
    pickBirthDate(chosen.birthDate);
    ui->chkBirthTime->setChecked(chosen.birthTime.isValid());
    if (chosen.birthTime.isValid())
        ui->tmeBirthTime->setTime(chosen.birthTime);
    if (!chosen.timeZone.isEmpty())
        ui->cboTimeZone->setCurrentText(QString::fromUtf8(chosen.timeZone));
}

void ProfileInputPage::forgetRecentPeople()
{
    m_unsavedPeople.clear();
    Lumo::forgetRecentPeople();
    offerRecentPeople({});
}

} // namespace Lumo
