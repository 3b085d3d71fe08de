#include "supportdialog.h"
#include "ui_supportdialog.h"

#include "common/names.h"
#include "common/vendorpages.h"
#include "forms/desktop.h"
#include "forms/fixedcolours.h"
#include "forms/focusframe.h"
#include "forms/keypressfilter.h"
#include "forms/screenplacement.h"
#include "forms/vendorlinks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QScreen>

namespace Lumo {

namespace {
constexpr QSize ClientArea(741, 315); // 11115 by 4725 twips
constexpr int IconSize = 32;
} // namespace

SupportDialog::SupportDialog() : ui(std::make_unique<Ui::SupportDialog>())
{
    ui->setupUi(this);
    // Kept above other windows, also while the browser opens, and shown without taking the focus.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setClassicColours(ui->Frame6);
    setTextColour(ui->lblGoToHome, FixedColour::Link);

    // The fields have no labels: each is named, for screen readers too, by the text it shows
    // until something is typed in it, rather than all five after the box around them.
    const auto ask = [](auto *field, const QString &text) {
        field->setPlaceholderText(text);
        field->setAccessibleName(text);
    };
    ask(ui->txtName, Placeholder::Name);
    ask(ui->txtEmail, Placeholder::Email);
    ask(ui->txtMessage, Placeholder::Message);
    ask(ui->txtFriendName, Placeholder::FriendName);
    ask(ui->txtFriendEmail, Placeholder::FriendEmail);

    drawFocusOfEveryControl(this);
    // An e-mail address holds no space.
    for (QLineEdit *emailBox : {ui->txtEmail, ui->txtFriendEmail})
        KeyPressFilter::install(emailBox,
                                [this, emailBox](int &key) { refuseSpace(emailBox, key); });
    connect(ui->cmdSubmit, &QPushButton::clicked, this, &SupportDialog::referAFriend);
    connect(ui->cmdClose, &QPushButton::clicked, this, &SupportDialog::reject);
    connect(ui->Check1, &QCheckBox::toggled, this, &SupportDialog::onForumBoxToggled);
    ui->Check1->installEventFilter(this);
    connectVendorLinks({{ui->lblGoToHome, Page::OtherPrograms}});

    setWindowTitle(AppTitle);
    ui->lblNagScreen2Caption->setText(AppTitle);
    const QIcon icon = QApplication::windowIcon();
    setWindowIcon(icon);
    if (!icon.isNull())
        ui->picNagscreen2Icon->setPixmap(icon.pixmap(IconSize, IconSize));

    const QStringList &messages = supportMessages();
    ui->Label2->setText(messages.at(QRandomGenerator::global()->bounded(messages.size())));

    setFixedSize(ClientArea);
    if (const QScreen *screen = this->screen())
        placeOnScreen(this, screen->availableGeometry(), size(), VerticalPlacement::Centred);
}

SupportDialog::~SupportDialog() = default;

const QStringList &SupportDialog::supportMessages()
{
    static const QStringList messages = {
        QStringLiteral("Our programs can only be made and kept up with the support of the people "
                       "who use them. The best support you can give is to visit our forum "
                       "regularly and take part in its discussions."),
        QStringLiteral("Please visit our forum regularly and take part in its discussions. "
                       "Without regular visitors we cannot keep these programs up."),
        QStringLiteral("Our forum is a free online discussion forum. Visit it regularly to help us "
                       "develop this program and keep it up."),
        QStringLiteral("Our forum needs your help! Visit it regularly and take part in its "
                       "discussions, so that we can make more programs like this one."),
    };
    return messages;
}

void SupportDialog::done(int result)
{
    QDialog::done(result);
    if (m_left)
        return;
    m_left = true;
    deleteLater();
    QApplication::quit();
}

void SupportDialog::refuseSpace(QWidget *emailBox, int &key)
{
    if (key != ' ')
        return;
    showCritical(this, QStringLiteral("Email Address Cannot Contain Space"));
    key = 0;
    emailBox->setFocus();
}

void SupportDialog::referAFriend()
{
    m_referral = Referral{ui->txtName->text(), ui->txtEmail->text(), ui->txtMessage->toPlainText(),
                          ui->txtFriendName->text(), ui->txtFriendEmail->text()}
                     .trimmed();
    // An e-mail field left empty holds no address, which is not a proper one; two empty fields
    // are not the same address typed twice.
    const bool emailMissing = m_referral.email.isEmpty() || m_referral.friendEmail.isEmpty();
    const QString emailProblem =
        emailMissing ? ImproperEmailAddress : checkEmailAddresses(m_referral);
    if (!emailProblem.isEmpty()) {
        showCritical(this, emailProblem);
        return;
    }
    sendReferral();
}

void SupportDialog::sendReferral()
{
    const QString problem = checkReferralDetails(m_referral);
    if (!problem.isEmpty()) {
        showCritical(this, problem);
        return;
    }
    openWebPage(referralUrl(m_referral), this);
}

// Return on the check box presses the default button, as elsewhere in the dialog. Desktops that
// let Return press the focused button (GTK's) would otherwise tick it, and the box opens the
// forum: the dialog opens with the focus on it.
bool SupportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Check1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            QDialog::keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SupportDialog::onForumBoxToggled()
{
    // The box only acts as a link: it never stays checked. Unchecking it here comes back to this
    // handler, which then does nothing.
    if (!ui->Check1->isChecked())
        return;
    ui->Check1->setChecked(false);
    openVendorPage(Page::Home, this);
}

SupportDialog *showSupportDialog()
{
    auto *support = new SupportDialog;
    support->show();
    return support;
}

} // namespace Lumo
