#pragma once

#include "common/vendorpages.h"
#include "vendorlinks.h"

#include <QWidget>

#include <initializer_list>

class QAction;
class QPushButton;

namespace Lumo {

// What a reading's Exit does, told to screen readers: the main window's Exit has the same caption
// but quits the program.
inline const QString ReadingExitDescription = QStringLiteral("Closes the reading");

// A page of an open reading: its input page or its display page. It carries the vendor's
// promotional links and its own menus, whose actions (the File and Help menus and the Make Money
// item, in the order of the menu bar) the main window shows while the page is shown.
class ReadingPage : public QWidget
{
    Q_OBJECT

public:
    explicit ReadingPage(QWidget *parent = nullptr);

Q_SIGNALS:
    // The Help menu's About item was chosen.
    void aboutRequested();
    // Exit was chosen: the reading closes.
    void closeRequested();

protected:
    // Makes the vendor link controls open their pages and the Help menu's About item, where the
    // page has one, ask for the About box. Call after setupUi, before the page is put in a
    // window.
    void connectLinks(std::initializer_list<VendorLink> vendorLinks, QAction *about = nullptr);

    // The links most pages carry: the three vendor links, the Help menu and the Make Money item
    // (whose name differs between pages).
    template <class PageUi> void connectMenuLinks(PageUi &ui, QAction *makeMoneyItem)
    {
        connectLinks({{ui.Label61, Page::Home},
                      {ui.lblFullBrand, Page::FullyBranded},
                      {ui.lblCobrand, Page::CoBrand},
                      {ui.mnuOnline, Page::Help},
                      {ui.mnuVisit, Page::Home},
                      {ui.mnuUpdate, Page::Download},
                      {makeMoneyItem, Page::FullyBranded}},
                     ui.mnuAbout);
    }

    // Exit, and its File menu item where the page has one, close the reading.
    void connectExit(QPushButton *exit, QAction *exitItem = nullptr);
};

} // namespace Lumo
