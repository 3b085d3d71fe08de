#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "common/names.h"
#include "common/vendorpages.h"
#include "forms/fixedcolours.h"
#include "forms/focusframe.h"
#include "forms/vendorlinks.h"
#include "startup.h"

namespace Lumo {

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::AboutDialog>())
{
    ui->setupUi(this);
    setWindowTitle(AppTitle);
    ui->Label2->setText(AppTitle);
    for (QWidget *link : {ui->lblCoBrand, ui->lblHomePage})
        setFixedColours(link, FixedColour::Link, FixedColour::ClassicWindow);
    ui->Picture1->setPixmap(programIcon().pixmap(64, 64));
    setFixedSize(sizeHint());
    drawFocusOfEveryControl(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, &AboutDialog::accept);
    connectVendorLinks({{ui->lblCoBrand, Page::FullyBranded}, {ui->lblHomePage, Page::Home}});
    // The links are drawn above OK, but the box opens on OK: Return and Space close it.
    ui->cmdOK->setFocus();
}

AboutDialog::~AboutDialog() = default;

} // namespace Lumo
