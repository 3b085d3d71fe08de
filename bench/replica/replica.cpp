/*
 * Builds the replica's windows from the generated .ui form classes, adding only the pictures and
 * the window icon. The main window is found again through its object names, and the input and
 * display pages are picked by reading index. PageArea puts pages in a stack inside a scroll area,
 * adding each page the first time it is shown. The area's size hint follows the shown page, so the
 * sub-window that holds it can take the page's size.
 */
#include "replica.h"

#include "forms/pagestack.h"

#include "resourceiconengine.h"
#include "ui_astrologydisplaypage.h"
#include "ui_astrologyinputpage.h"
#include "ui_mainwindow.h"
#include "ui_numerologydisplaypage.h"
#include "ui_numerologyinputpage.h"
#include "ui_reportdialog.h"
#include "ui_signdisplaypage.h"
#include "ui_signinputpage.h"

#include <QIcon>
#include <QMdiArea>
#include <QStackedWidget>

namespace LumoReplica {

// The program's own page stack: the replica shows its pages as the reading window does.
using Lumo::PageStack;

namespace {

// Each size names one file through IconPattern, and Sized also gives it as that file's size; for
// example, 32 pairs the file ending in -32.png with 32×32.
const QList<int> IconSizes = {16, 32, 48, 64, 128, 256};
const QString IconPattern = QStringLiteral(":/icons/lumofreetessaray-%1.png");

// A widget of the given class with the controls of the generated form class.
template <class Form, class Widget = QWidget> Widget *fromUi(QWidget *parent = nullptr)
{
    auto *widget = new Widget(parent);
    // The form object is a temporary, but setupUi makes every control a child of the widget, so
    // the controls stay with the widget.
    Form().setupUi(widget);
    return widget;
}

} // namespace

QIcon windowIcon(IconFiles files)
{
    if (files == IconFiles::Engine)
        return QIcon(new Lumo::ResourceIconEngine(IconPattern, IconSizes));
    QIcon icon;
    for (int size : IconSizes) {
        icon.addFile(IconPattern.arg(size),
                     files == IconFiles::Sized ? QSize(size, size) : QSize());
    }
    return icon;
}

QMainWindow *newMainWindow()
{
    Ui::MainWindow ui;
    auto *window = new QMainWindow;
    ui.setupUi(window);
    // These are the same files as the program's main window shows, without the names given to
    // screen readers.
    const std::pair<QLabel *, const char *> pictures[] = {{ui.Picture2, ":/pictures/sun.png"},
                                                          {ui.Picture4, ":/pictures/star.png"},
                                                          {ui.Picture5, ":/pictures/planet.png"},
                                                          {ui.Picture7, ":/pictures/moon.png"},
                                                          {ui.Picture8, ":/pictures/stars.png"}};
    for (const auto &[label, file] : pictures) {
        label->setPixmap(QPixmap(QLatin1String(file)));
        label->setScaledContents(true);
    }
    return window;
}

QMdiArea *workspace(QMainWindow *mainWindow)
{
    return mainWindow->findChild<QMdiArea *>(QStringLiteral("mdiWorkspace"));
}

QWidget *startPanel(QMainWindow *mainWindow)
{
    return mainWindow->findChild<QWidget *>(QStringLiteral("picMain"));
}

QWidget *newInputPage(int reading)
{
    // Reading 0 is the astrology page, and 1 and 2 share the numerology form. Every other index
    // falls to the sign form, including the two sign readings 3 and 4.
    switch (reading) {
    case 0:
        return fromUi<Ui::AstrologyInputPage>();
    case 1:
    case 2:
        return fromUi<Ui::NumerologyInputPage>();
    default:
        return fromUi<Ui::SignInputPage>();
    }
}

QWidget *newDisplayPage(int reading)
{
    switch (reading) {
    case 0:
        return fromUi<Ui::AstrologyDisplayPage>();
    case 1:
    case 2:
        return fromUi<Ui::NumerologyDisplayPage>();
    default:
        return fromUi<Ui::SignDisplayPage>();
    }
}

QDialog *newReportWindow(QWidget *parent)
{
    return fromUi<Ui::ReportDialog, QDialog>(parent);
}

PageArea::PageArea(QWidget *firstPage) : m_pages(new PageStack)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    viewport()->setAutoFillBackground(false);
    // setWidget hands the stack to the scroll area, which owns it from here on.
    setWidget(m_pages);
    m_pages->setAutoFillBackground(false);
    showPage(firstPage);
}

QWidget *PageArea::currentPage() const
{
    return m_pages->currentWidget();
}

void PageArea::showPage(QWidget *page)
{
    // A page shown again, as Back shows the input page, is not added a second time.
    if (m_pages->indexOf(page) < 0)
        m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    // Because the area is widget-resizable, the stack would stretch to the viewport. Capping it at
    // its hint width keeps the page at its designed width, centred at the top.
    m_pages->setMaximumWidth(m_pages->sizeHint().width());
    m_pages->updateGeometry();
}

QSize PageArea::sizeHint() const
{
    // The stack's hint grown by the area's margins, so a sub-window sized from it fits the page.
    return m_pages->sizeHint().grownBy(contentsMargins());
}

} // namespace LumoReplica
