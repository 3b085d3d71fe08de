/*
 * Runs an input page's shared controls: it fills the date lists, limits the name boxes to name
 * characters as capitals, sends Enter to Next or to the focused button, and checks the entry
 * before a reading. connectInputControls must come first, after setupUi, because it stores the
 * controls that every other method reads through m_controls. checkEntry reports the first fault it
 * finds and moves the focus to that control. birthDate and pickBirthDate turn list indexes into
 * day and month numbers and back.
 */
#include "inputpage.h"

#include "common/names.h"
#include "common/person.h"
#include "datecheck.h"
#include "desktop.h"
#include "focusframe.h"
#include "keypressfilter.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace Lumo {

namespace {

const QString OnlyLettersMessage = QStringLiteral("Please Enter only Letters");

// The numbers from first to last, as the date lists show them.
QStringList numbers(int first, int last)
{
    QStringList texts;
    // qMax keeps reserve from getting a negative count when last precedes first; the loop then
    // adds nothing and the list stays empty.
    texts.reserve(qMax(0, last - first + 1));
    for (int number = first; number <= last; ++number)
        texts.append(QString::number(number));
    return texts;
}

// Return, or Enter on the keypad, with no other modifier.
bool isPlainEnter(const QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Masking out KeypadModifier lets keypad Enter count as plain, while Shift+Return or
    // Ctrl+Return does not.
    return enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void press(QPushButton *button)
{
    // A hidden or disabled button is never clicked, so Enter does nothing while Next is
    // unavailable.
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

} // namespace

InputPage::InputPage(Reading reading, QWidget *parent)
    : ReadingPage(parent), m_kind(readingKind(reading))
{
}

void InputPage::connectInputControls(const InputControls &controls)
{
    m_controls = controls;
    fillLists();
    // Every name box takes the same characters, typed, pasted or dropped, as capitals.
    for (QLineEdit *box : nameBoxes()) {
        KeyPressFilter::install(box, [this](int &key) { filterNameKey(key); });
        EditedTextFilter::install(box, nameAsEntered,
                                  [this] { showInformation(this, OnlyLettersMessage); });
    }

    // Under some platform themes (GTK's) Return presses a list, opening it, and a group box
    // takes it: it reaches the form only through this filter.
    for (QWidget *field : fields())
        field->installEventFilter(this);
    drawFocusOfEveryControl(this);

    connect(controls.cmdNext, &QPushButton::clicked, this, &InputPage::showReading);
    connect(controls.nextItem, &QAction::triggered, this, &InputPage::showReading);
    connectExit(controls.cmdExit, controls.mnuExit);
}

void InputPage::fillLists()
{
    const InputControls &c = m_controls;
    // Each list is filled at once: one insertion of all its items costs a fraction of one per item.
    c.cboDate->addItems(numbers(1, 31));
    c.cboMonth->addItems(monthNames());
    c.cboYear->addItems(numbers(m_kind.firstYear, m_kind.lastYear));
    c.cboDate->setCurrentIndex(0);
    c.cboMonth->setCurrentIndex(0);
    c.cboYear->setCurrentIndex(0);
}

QList<QLineEdit *> InputPage::nameBoxes() const
{
    if (QLineEdit *const *single = std::get_if<QLineEdit *>(&m_controls.name))
        return {*single};
    const NameBoxes &boxes = std::get<NameBoxes>(m_controls.name);
    return {boxes.txtFirstName, boxes.txtMiddleName, boxes.txtLastName};
}

QList<QWidget *> InputPage::fields() const
{
    const InputControls &c = m_controls;
    QList<QWidget *> fields = {c.cboDate, c.cboMonth, c.cboYear};
    for (QLineEdit *box : nameBoxes())
        fields.append(box);
    return fields;
}

void InputPage::keyPressEvent(QKeyEvent *event)
{
    if (!isPlainEnter(event)) {
        ReadingPage::keyPressEvent(event);
        return;
    }
    // Enter on a focused button clicks that button; from any other control it clicks Next, as a
    // dialog's default button would be pressed.
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    press(button ? button : m_controls.cmdNext);
}

bool InputPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isPlainEnter(static_cast<QKeyEvent *>(event)) &&
        fields().contains(watched)) {
        press(m_controls.cmdNext);
        // Consuming the event keeps the list, the box or a surrounding group box from also acting
        // on this Enter.
        return true;
    }
    return ReadingPage::eventFilter(watched, event);
}

// A name box takes letters (as capitals), spaces, hyphens and apostrophes.
void InputPage::filterNameKey(int &key)
{
    const QChar typed{char16_t(key)};
    if (isNameCharacter(typed)) {
        key = typed.toUpper().unicode();
        return;
    }
    showInformation(this, OnlyLettersMessage);
    // Setting the key to 0 makes KeyPressFilter discard the keystroke once the message has been
    // shown.
    key = 0;
}

bool InputPage::failEntry(const QString &message, QWidget *focus)
{
    showInformation(this, message);
    if (focus)
        focus->setFocus();
    return false;
}

bool InputPage::checkEntry()
{
    const InputControls &c = m_controls;
    // A name of only spaces is no name at all: the reading would be one of nobody.
    const auto isBlank = [](const QLineEdit *box) { return box->text().trimmed().isEmpty(); };
    // A page with one name box checks only that box; the three-box form also requires the first
    // and last names (the middle name may stay empty) and some text in each date list.
    if (QLineEdit *const *single = std::get_if<QLineEdit *>(&c.name)) {
        if (isBlank(*single))
            return failEntry(QStringLiteral("Please Enter Your Name"), *single);
    } else {
        const NameBoxes &boxes = std::get<NameBoxes>(c.name);
        if (isBlank(boxes.txtFirstName))
            return failEntry(QStringLiteral("Please Enter Your First Name"), boxes.txtFirstName);
        if (isBlank(boxes.txtLastName))
            return failEntry(QStringLiteral("Please Enter Your Last Name"), boxes.txtLastName);
        if (c.cboDate->currentText().isEmpty())
            return failEntry(QStringLiteral("Please Specify Your Birth Date"), c.cboDate);
        if (c.cboMonth->currentText().isEmpty())
            return failEntry(QStringLiteral("Please Specify Your Birth Month"), c.cboMonth);
        if (c.cboYear->currentText().isEmpty())
            return failEntry(QStringLiteral("Please Specify Your Birth Year"), c.cboYear);
    }

    // The day and month are passed as zero-based indexes and the year as its list text read as a
    // number, so day index 29 with month index 1 stands for 30 February.
    switch (checkBirthDate(c.cboDate->currentIndex(), c.cboMonth->currentIndex(),
                           c.cboYear->currentText().toInt())) {
    case DateCheck::BadFebruaryDay:
        return failEntry(m_kind.februaryMessage.toString(),
                         m_februaryFailureFocusesDay ? c.cboDate : nullptr);
    case DateCheck::BadThirtyFirst:
        return failEntry(m_kind.thirtyFirstMessage.toString(), nullptr);
    case DateCheck::Valid:
        break;
    }
    return true;
}

QDate InputPage::birthDate() const
{
    const InputControls &c = m_controls;
    // Adding one to each index gives the calendar number: month index 0 is January and day index 0
    // is day 1. A year text that is not a number gives 0, which makes the date invalid.
    return QDate(c.cboYear->currentText().toInt(), c.cboMonth->currentIndex() + 1,
                 c.cboDate->currentIndex() + 1);
}

bool InputPage::pickBirthDate(const QDate &date)
{
    const InputControls &c = m_controls;
    // Looking the year up as text refuses a year outside the lists. Day and month need no lookup,
    // because the lists hold the days 1 to 31 and every month.
    const int year = c.cboYear->findText(QString::number(date.year()));
    if (!date.isValid() || year < 0)
        return false;
    c.cboDate->setCurrentIndex(date.day() - 1);
    c.cboMonth->setCurrentIndex(date.month() - 1);
    c.cboYear->setCurrentIndex(year);
    return true;
}

} // namespace Lumo
