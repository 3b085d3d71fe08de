/*
 * Connects a reading page's vendor links, its About item and its Exit controls to the page's own
 * signals, so the window holding the page only needs to listen to aboutRequested and
 * closeRequested.
 */
#include "readingpage.h"

#include "fixedcolours.h"
#include "linkbutton.h"

#include <QAction>
#include <QPushButton>

namespace Lumo {

ReadingPage::ReadingPage(QWidget *parent) : QWidget(parent) {}

// The vendor links keep the design's link colour on the classic light background under any
// palette.
void ReadingPage::connectLinks(std::initializer_list<VendorLink> vendorLinks, QAction *about)
{
    for (const VendorLink &link : vendorLinks) {
        // Only link buttons are recoloured; menu items among the links are passed on unchanged.
        if (auto *button = qobject_cast<LinkButton *>(link.control))
            setFixedColours(button, FixedColour::Link, FixedColour::ClassicWindow);
    }
    connectVendorLinks(vendorLinks);
    if (about)
        connect(about, &QAction::triggered, this, &ReadingPage::aboutRequested);
}

void ReadingPage::connectExit(QPushButton *exit, QAction *exitItem)
{
    exit->setAccessibleDescription(ReadingExitDescription);
    connect(exit, &QPushButton::clicked, this, &ReadingPage::closeRequested);
    // A page with no Exit item in its File menu passes null and gets the button alone.
    if (exitItem)
        connect(exitItem, &QAction::triggered, this, &ReadingPage::closeRequested);
}

} // namespace Lumo
