#pragma once

#include "displaypage.h"
#include "readings/readings.h"

#include <QDate>
#include <QPointer>

#include <variant>

class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace Lumo {

// The first, middle and last name boxes of the numerology pages and the Karmic Profile.
struct NameBoxes
{
    QLineEdit *txtFirstName;
    QLineEdit *txtMiddleName;
    QLineEdit *txtLastName;
};

// The shared controls of an input page, from its generated ui.
struct InputControls
{
    std::variant<QLineEdit *, NameBoxes> name; // the single name box, or the three name boxes
    QComboBox *cboDate;
    QComboBox *cboMonth;
    QComboBox *cboYear;
    QPushButton *cmdNext;
    QPushButton *cmdExit;
    QAction *nextItem; // the File menu's item that runs Next
    QAction *mnuExit;
};

// The shared controls of an input page, from its generated ui: the name box or boxes, and the
// File menu's item that runs Next.
template <class PageUi>
InputControls inputControls(PageUi &ui, decltype(InputControls::name) name, QAction *nextItem)
{
    return {.name = name,
            .cboDate = ui.cboDate,
            .cboMonth = ui.cboMonth,
            .cboYear = ui.cboYear,
            .cmdNext = ui.cmdNext,
            .cmdExit = ui.cmdExit,
            .nextItem = nextItem,
            .mnuExit = ui.mnuExit};
}

// The same for a page with the single name box.
template <class PageUi> InputControls singleNameControls(PageUi &ui, QAction *nextItem)
{
    return inputControls(ui, ui.txtName, nextItem);
}

// The same for a page with the first, middle and last name boxes.
template <class PageUi> InputControls threeNameControls(PageUi &ui)
{
    return inputControls(ui, NameBoxes{ui.txtFirstName, ui.txtMiddleName, ui.txtLastName},
                         ui.mnuNext);
}

// An input page: a name (one box, or first, middle and last name boxes) and a date of birth picked
// from three lists, checked before the reading is computed. Next shows the reading on the
// reading's display page; the input page keeps its entries behind it.
class InputPage : public ReadingPage
{
    Q_OBJECT

public:
    // A page of the reading, with its years and messages.
    explicit InputPage(Reading reading, QWidget *parent = nullptr);

    // Next: checks the entry and, when it is good, shows the reading on the display page.
    virtual void showReading() = 0;
    // Checks the name and the date of birth; a wrong entry gets its message and false.
    bool checkEntry();
    // The date the lists hold; not valid while they hold none.
    QDate birthDate() const;
    // Picks the date in the lists; false, changing nothing, when they do not hold it.
    bool pickBirthDate(const QDate &date);

    // The display page, once Next has shown it.
    DisplayPage *displayPage() const { return m_display; }

Q_SIGNALS:
    // The reading is written into the display page, which is to be shown in place of this one.
    void displayRequested(DisplayPage *display);

protected:
    // The page's own display page, made when first wanted.
    template <class Display, class... Arguments> Display *displayPage(const Arguments &...arguments)
    {
        if (!m_display)
            m_display = new Display(arguments...);
        return static_cast<Display *>(m_display.data());
    }
    // Takes the shared controls and connects them. Call after setupUi.
    void connectInputControls(const InputControls &controls);
    // A day past the end of February puts the focus in the day list.
    void setFebruaryFailureFocusesDay(bool focuses) { m_februaryFailureFocusesDay = focuses; }
    // Enter presses the focused button, or else the default button, Next, as in a dialog.
    void keyPressEvent(QKeyEvent *event) override;
    // Enter in a name box or a date list presses Next before the box, the list or a group box
    // around them can take it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLineEdit *> nameBoxes() const;
    // The name boxes and the date lists.
    QList<QWidget *> fields() const;
    void filterNameKey(int &key);
    void fillLists();
    bool failEntry(const QString &message, QWidget *focus);

    const ReadingKind &m_kind;
    bool m_februaryFailureFocusesDay = false;
    InputControls m_controls;
    QPointer<DisplayPage> m_display;
};

} // namespace Lumo
