#pragma once

#include "referral.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SupportDialog;
}

namespace Lumo {

// The last window of the program, shown when the main window has closed: a plea to support the
// vendor's forum, a link to the vendor's other programs and a refer-a-friend form. A modeless
// dialog of its own that stays above other windows. Return presses Refer A Friend Now (in the
// message it starts a new line); leaving the dialog (Exit, Escape or the close box) ends the
// program.
class SupportDialog : public QDialog
{
    Q_OBJECT

public:
    SupportDialog();
    ~SupportDialog() override;

    // The messages of which Label2 shows one, picked at random as the dialog opens.
    static const QStringList &supportMessages();

    // Refer A Friend Now: checks the fields and opens the referral page with them.
    void referAFriend();

    // Every way of leaving the dialog ends here, and so does the program.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onForumBoxToggled();
    void sendReferral();
    void refuseSpace(QWidget *emailBox, int &key);

    std::unique_ptr<Ui::SupportDialog> ui;
    Referral m_referral;
    bool m_left = false;
};

// Shows the support dialog, modeless, and gives it; called as the main window closes.
SupportDialog *showSupportDialog();

} // namespace Lumo
