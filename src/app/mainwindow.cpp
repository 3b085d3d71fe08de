#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "common/filenames.h"
#include "common/names.h"
#include "common/vendorpages.h"
#include "forms/desktop.h"
#include "forms/fixedcolours.h"
#include "forms/inputpage.h"
#include "forms/linkbutton.h"
#include "forms/readingwindow.h"
#include "forms/screenplacement.h"
#include "forms/vendorlinks.h"
#include "readingpages.h"
#include "readings/astrology/astrologyinputpage.h"
#include "readings/astrology/karfile.h"
#include "supportdialog.h"
#include "updatereminder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDataStream>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>

#include <optional>

namespace Lumo {

namespace {
constexpr QSize ClientArea(792, 546); // 11880 by 8190 twips

// What QWidget::saveGeometry keeps of a window, read back to check where the window was before it
// is put there again.
struct SavedPlacement
{
    QRect normal; // the client area when not maximised
    bool maximised = false;
};

// saveGeometry writes, in Qt's version 4.0 stream format, a magic number, its format's major and
// minor version, the frame and the normal geometry, the screen's number and the maximised state
// (then more that is not needed here). A record in another format gives nothing.
std::optional<SavedPlacement> readSavedPlacement(const QByteArray &record)
{
    QDataStream stream(record);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 majorVersion = 0;
    quint16 minorVersion = 0;
    QRect frame;
    SavedPlacement saved;
    qint32 screen = 0;
    quint8 maximised = 0;
    stream >> magic >> majorVersion >> minorVersion >> frame >> saved.normal >> screen >> maximised;
    constexpr quint32 GeometryMagic = 0x1D9D0CB;
    if (stream.status() != QDataStream::Ok || magic != GeometryMagic || majorVersion < 1 ||
        majorVersion > 3)
        return std::nullopt;
    saved.maximised = maximised != 0;
    return saved;
}

// The first file among the dragged addresses, or an empty text. A file on another computer is
// given by its address, to be refused by it when it is opened.
QString droppedFile(const QMimeData *data)
{
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile()) {
            const QString local = localFileFromUrl(url);
            return local.isEmpty() ? url.toString() : local;
        }
    }
    return QString();
}

constexpr QColor Black(0x00, 0x00, 0x00), White(0xff, 0xff, 0xff), Cyan(0x00, 0xff, 0xff),
    Red(0xff, 0x00, 0x00);
// The colours of the start panel's lines above the readings' lines, by line.
constexpr QColor WelcomeColours[] = {Cyan, Red, Cyan};

// The name of a control that stands for a reading on the main window: the reading buttons are
// cmdSelectOption_0 to _4 and their lines on the start panel lblCaption_3 to _8, in the order of
// the readings.
QString readingControlName(const char *prefix, Reading reading, int first)
{
    return QLatin1String(prefix) + QString::number(first + int(reading));
}
} // namespace

MainWindow::MainWindow() : ui(std::make_unique<Ui::MainWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppTitle);
    setColours();
    connectReadings();
    showPictures();
    placeStartPanel();
    ui->Picture6->installEventFilter(this);

    // A reading's Exit has the same caption but closes only the reading.
    ui->cmdMdiExit->setAccessibleDescription(QStringLiteral("Quits the program"));
    connect(ui->cmdMdiExit, &QPushButton::clicked, this, &MainWindow::close);
    connect(ui->mnuExit, &QAction::triggered, this, &MainWindow::close);
    connect(ui->mnuAbout, &QAction::triggered, this, &MainWindow::showAboutBox);
    // The banner's strip is a larger target for the banner; Tab reaches the banner alone.
    ui->Picture6->setCursor(Qt::PointingHandCursor);
    connectVendorLinks({{ui->lblQuennetBanner, Page::Home},
                        {ui->Label7, Page::FullyBranded},
                        {ui->mnuOnline, Page::Help},
                        {ui->mnuVisit, Page::Home},
                        {ui->mnuUpdate, Page::Download},
                        {ui->mkmoney, Page::FullyBranded}});
    setAcceptDrops(true);
    setUpKeyboard();

    m_ownMenus = menuBar()->actions();
    connect(ui->mdiWorkspace, &QMdiArea::subWindowActivated, this, &MainWindow::showMenus);
    // The reading fits the workspace again whenever the workspace changes its size.
    ui->mdiWorkspace->installEventFilter(this);
    restorePlacement();
    ui->cmdSelectOption_0->setFocus();
}

MainWindow::~MainWindow() = default;

QMdiArea *MainWindow::workspace() const
{
    return ui->mdiWorkspace;
}

namespace {

// The start panel's scroll area asks for the panel's whole size: only a screen too short for it
// makes it scroll.
class StartPanelArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

} // namespace

// The start panel lies over the workspace in a scroll area of its own: on a short screen (a scale
// of 2 on 1920×1080 leaves 540 lines) it scrolls, rather than push the exit strip off the
// screen. The window keeps room for it while a reading covers it.
void MainWindow::placeStartPanel()
{
    m_startPanelArea = new StartPanelArea(ui->workspaceHost);
    m_startPanelArea->setObjectName(QStringLiteral("startPanelArea"));
    m_startPanelArea->setFrameShape(QFrame::NoFrame);
    m_startPanelArea->setWidgetResizable(true);
    m_startPanelArea->setFocusPolicy(Qt::NoFocus);
    setBackgroundColour(m_startPanelArea, Black);
    delete ui->workspaceHost->layout()->replaceWidget(ui->picMain, m_startPanelArea);
    m_startPanelArea->setWidget(ui->picMain);
    QSizePolicy areaPolicy = m_startPanelArea->sizePolicy();
    areaPolicy.setRetainSizeWhenHidden(true);
    m_startPanelArea->setSizePolicy(areaPolicy);
}

void MainWindow::showStartPanel(bool shown)
{
    ui->picMain->setVisible(shown);
    m_startPanelArea->setVisible(shown);
}

QWidget *MainWindow::startPanel() const
{
    return ui->picMain;
}

LinkButton *MainWindow::readingCaption(Reading reading) const
{
    return findChild<LinkButton *>(readingControlName("lblCaption_", reading, 3));
}

// Each reading opens from its line on the start panel, from its button where it has one, and
// from its menu item; Ctrl and its digit open it from anywhere in the window (the buttons'
// tooltips say so).
void MainWindow::connectReadings()
{
    for (const ReadingKind &kind : readingKinds()) {
        const Reading reading = kind.reading;
        const auto open = [this, reading] { openReading(reading); };
        const QKeySequence shortcut(Qt::CTRL | Qt::Key(Qt::Key_0 + kind.shortcutDigit));
        LinkButton *caption = readingCaption(reading);
        // They open a reading in this window, as the buttons above them do.
        caption->setAccessibleRole(QAccessible::Button);
        caption->setUnderlinedOnHover(true);
        setTextColour(caption, QColor::fromRgb(kind.startPanelColour));
        connect(caption, &LinkButton::clicked, this, open);
        if (auto *button =
                findChild<QPushButton *>(readingControlName("cmdSelectOption_", reading, 0))) {
            button->setShortcut(shortcut);
            button->setToolTip(
                QStringLiteral("Open the %1 reading (%2)")
                    .arg(button->text(), shortcut.toString(QKeySequence::NativeText)));
            connect(button, &QPushButton::clicked, this, open);
        }
    }
    // The Karmic Profile has no button: its menu item carries its shortcut, which works while a
    // reading's menus stand in the menu bar in place of the File menu.
    ui->mnuKarmicProfile->setShortcut(QKeySequence(
        Qt::CTRL | Qt::Key(Qt::Key_0 + readingKind(Reading::KarmicProfile).shortcutDigit)));
    connect(ui->mnuKarmicProfile, &QAction::triggered, this,
            [this] { openReading(Reading::KarmicProfile); });
    addAction(ui->mnuKarmicProfile);
}

// The strips, the start panel and its lines keep the design's colours under any palette. The
// buttons keep theirs in their style sheets: a palette would draw them with the style's bevel.
void MainWindow::setColours()
{
    setBackgroundColour(ui->Picture6, FixedColour::Strip);
    setFixedColours(ui->lblQuennetBanner, Black, White);
    setBackgroundColour(ui->picMain, Black);
    QWidget *const welcome[] = {ui->lblCaption_0, ui->lblCaption_1, ui->lblCaption_2};
    static_assert(std::size(welcome) == std::size(WelcomeColours));
    for (std::size_t i = 0; i < std::size(welcome); ++i)
        setTextColour(welcome[i], WelcomeColours[i]);
    setBackgroundColour(ui->PicCoBrand, FixedColour::Strip);
    setTextColour(ui->Label7, FixedColour::Link);
}

// Each picture is named, for screen readers, by what it shows.
void MainWindow::showPictures()
{
    const struct
    {
        QLabel *label;
        const char *file;
        const char *shows;
    } pictures[] = {{ui->Picture2, ":/pictures/sun.png", "Sun"},
                    {ui->Picture4, ":/pictures/star.png", "Star"},
                    {ui->Picture5, ":/pictures/planet.png", "Ringed planet"},
                    {ui->Picture7, ":/pictures/moon.png", "Crescent moon"},
                    {ui->Picture8, ":/pictures/stars.png", "Three stars"}};
    for (const auto &[label, file, shows] : pictures) {
        label->setPixmap(QPixmap(QLatin1String(file)));
        label->setScaledContents(true);
        label->setAccessibleName(QLatin1String(shows));
    }
}

// Where the window was when it last closed, if that still lies on a screen; otherwise the
// designed client area, centred on the primary screen and made to fit it. With nothing saved yet
// (the first start) the window fills the screen, which its screen-wide banner and centred
// captions are drawn for. A place kept by an earlier version, under keys of its own, is read
// here once: closing the window keeps it the new way.
void MainWindow::restorePlacement()
{
    const QSettings settings;
    QRect normal;
    bool maximised = true;
    if (settings.contains(WindowPlacementKey)) {
        const QByteArray placement = settings.value(WindowPlacementKey).toByteArray();
        const std::optional<SavedPlacement> saved = readSavedPlacement(placement);
        if (saved && liesOnAScreen(saved->normal) && restoreGeometry(placement))
            return;
        maximised = saved && saved->maximised;
    } else {
        normal = settings.value(OldWindowGeometryKey).toRect();
        maximised = settings.value(OldWindowMaximizedKey, true).toBool();
    }
    if (liesOnAScreen(normal)) {
        setGeometry(normal);
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize designed(ClientArea.width(),
                             ClientArea.height() + menuBar()->sizeHint().height());
        Lumo::placeOnScreen(this, screen->availableGeometry(), designed,
                            VerticalPlacement::Centred);
    }
    if (maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// A client area lies on a screen when its frame lies wholly on one screen's available area and
// it is no smaller than the window can be.
bool MainWindow::liesOnAScreen(const QRect &normal)
{
    const QScreen *screen = normal.isValid() ? QGuiApplication::screenAt(normal.center()) : nullptr;
    const QSize smallest = minimumSize().expandedTo(minimumSizeHint());
    return screen &&
           screen->availableGeometry().contains(normal.marginsAdded(windowFrameMargins(this))) &&
           normal.width() >= smallest.width() && normal.height() >= smallest.height();
}

void MainWindow::storePlacement()
{
    // A window put back where it was writes no settings: each write replaces the whole file.
    QSettings settings;
    const QByteArray placement = saveGeometry();
    if (settings.value(WindowPlacementKey).toByteArray() != placement)
        settings.setValue(WindowPlacementKey, placement);
    settings.remove(OldWindowGeometryKey);
    settings.remove(OldWindowMaximizedKey);
}

// F6 (and Shift+F6) moves the focus between the open reading and the window's own controls.
void MainWindow::setUpKeyboard()
{
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)}) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::switchFocusArea);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isAncestorOf(now) && !ui->mdiWorkspace->isAncestorOf(now))
            m_ownFocus = now;
    });
}

ReadingWindow *MainWindow::openedReading() const
{
    return m_reading && m_reading->isVisible() ? m_reading.data() : nullptr;
}

QMdiSubWindow *MainWindow::readingSubWindow() const
{
    return m_reading ? qobject_cast<QMdiSubWindow *>(m_reading->parentWidget()) : nullptr;
}

// From the reading to the window's own control that last had the focus (the first reading
// button if none did), and back to the reading's control that last had it.
void MainWindow::switchFocusArea()
{
    QMdiSubWindow *window = openedReading() ? readingSubWindow() : nullptr;
    if (!window)
        return;
    if (window->isAncestorOf(QApplication::focusWidget())) {
        QWidget *own = m_ownFocus && m_ownFocus->isVisible() && m_ownFocus->isEnabled()
                           ? m_ownFocus.data()
                           : ui->cmdSelectOption_0;
        own->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    ui->mdiWorkspace->setActiveSubWindow(window);
    QWidget *page = m_reading->currentPage();
    QWidget *target = page->focusWidget();
    // A page not yet visited takes the focus at its first control, as Tab would give it.
    for (QWidget *next = page->nextInFocusChain(); !target && next != page;
         next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
            next->isEnabled())
            target = next;
    }
    if (target)
        target->setFocus(Qt::ShortcutFocusReason);
}

// As in any MDI program, the shown page's own menus stand in the menu bar in place of the main
// window's while a reading is open; the main window's come back when it closes, or while the
// page has none.
void MainWindow::showMenus()
{
    QList<QAction *> menus = m_ownMenus;
    if (ReadingWindow *reading = openedReading()) {
        if (const QList<QAction *> pageMenus = reading->currentPage()->actions();
            !pageMenus.isEmpty())
            menus = pageMenus;
    }
    QMenuBar *bar = menuBar();
    if (bar->actions() == menus)
        return;
    for (QAction *menu : bar->actions())
        bar->removeAction(menu);
    bar->addActions(menus);
}

void MainWindow::placeReading()
{
    QMdiSubWindow *window = openedReading() ? readingSubWindow() : nullptr;
    if (!window || window->isMaximized() || window->isMinimized())
        return;
    // The whole workspace, whether or not it shows scroll bars now: it shows none afterwards.
    const QSize area = ui->mdiWorkspace->contentsRect().size();
    // The sub-window's title bar and borders, around the reading it holds.
    const QSize frame = window->size() - m_reading->size();
    QSize size = window->sizeHint().boundedTo(area);
    // A reading taller than the workspace scrolls, and its scroll bar takes room from its width.
    if (m_reading->scrollsIn(size - frame))
        size.setWidth(
            qMin(area.width(), size.width() + m_reading->verticalScrollBar()->sizeHint().width()));
    window->resize(size);
    window->move(qMax(0, (area.width() - size.width()) / 2), 0);
}

void MainWindow::openReading(Reading reading)
{
    closeReading();
    showStartPanel(false);
    auto *window = new ReadingWindow(reading, createInputPage(reading));
    m_reading = window;
    QMdiSubWindow *frame = ui->mdiWorkspace->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    const auto follow = [this, window, frame](ReadingPage *page) {
        window->setWindowTitle(page->windowTitle());
        frame->setWindowTitle(page->windowTitle());
        placeReading();
        showMenus();
    };
    connect(window, &ReadingWindow::pageShown, this, follow);
    connect(window, &ReadingWindow::aboutRequested, this, &MainWindow::showAboutBox);
    connect(window, &ReadingWindow::closeRequested, frame, &QMdiSubWindow::close);
    connect(window, &ReadingWindow::closed, this, &MainWindow::onReadingClosed);
    frame->show();
    follow(window->currentPage());
    ui->mdiWorkspace->setActiveSubWindow(frame);
    if (readingKind(reading).remindsUpdate)
        remindAboutUpdate(this);
}

// A reading that has closed already, and waits to be deleted, is not closed again: that would
// tell once more that it closed.
void MainWindow::closeReading()
{
    if (QMdiSubWindow *window = readingSubWindow(); window && !window->isHidden())
        window->close();
}

// The start panel shows again, and the window's own menus.
void MainWindow::onReadingClosed()
{
    showStartPanel(true);
    showMenus();
}

bool MainWindow::openSavedReading(const QString &filePath)
{
    const SavedReadingFile saved = readSavedReading(filePath);
    if (!saved.reading) {
        showCritical(this, savedReadingRefusalMessage(filePath, saved.refusal));
        return false;
    }
    openReading(Reading::KarmicAstrology);
    auto *input = qobject_cast<AstrologyInputPage *>(m_reading->inputPage());
    return input && input->showSavedReading(*saved.reading);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->mdiWorkspace && event->type() == QEvent::Resize)
        placeReading();
    else if (watched == ui->Picture6 && event->type() == QEvent::MouseButtonRelease)
        onBannerStripReleased(static_cast<QMouseEvent *>(event));
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    storePlacement();
    closeReading();
    event->accept();
    showSupportDialog();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString filePath = droppedFile(event->mimeData());
    if (filePath.isEmpty())
        return;
    event->acceptProposedAction();
    openSavedReading(filePath);
}

// A click on the banner's strip is a click on the banner. The release comes to the strip only
// when the press did.
void MainWindow::onBannerStripReleased(const QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton &&
        ui->Picture6->rect().contains(event->position().toPoint()))
        ui->lblQuennetBanner->click();
}

void MainWindow::showAboutBox()
{
    AboutDialog about(this);
    about.exec();
}

} // namespace Lumo
