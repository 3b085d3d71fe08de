/*
 * Checks that each vendor link on the main window, on the six readings' input and display pages
 * and in the About box opens the right page of the vendor site through one shared scripted
 * desktop. That desktop records opened URLs and messages and can pretend that no browser opens.
 * Pages are named by short texts such as "lesson display" and opened through openPage, and
 * expected addresses are built by pageAddress from the page base and a key. Besides the URL, the
 * tests check link captions, colours and tab order, the modal About box, the message shown without
 * a browser, and the warnings for links wired without a page or on a widget of the wrong kind.
 */
#include "app/aboutdialog.h"
#include "common/buildconfig.h"
#include "common/vendorpages.h"
#include "forms/fixedcolours.h"
#include "forms/linkbutton.h"
#include "forms/vendorlinks.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// The readings by the names the tables below give them.
const std::pair<const char *, Reading> ReadingNames[] = {
    {"astrology", Reading::KarmicAstrology},     {"debt", Reading::KarmicDebtNumber},
    {"lesson", Reading::KarmicLessonNumber},     {"soulmate", Reading::ZodiacSoulmateSign},
    {"spiritual", Reading::ZodiacSpiritualSign}, {"profile", Reading::KarmicProfile}};

// The captions are matched exactly, runs of spaces included, so any change in wording or spacing
// fails promotionalCaptions.
const QString FullBrandCaption = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.");
// "&&" is the button-text escape for a literal ampersand; promotionalCaptions compares the raw
// text and the accessible name separately.
const QString CoBrandCaption = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
    "site's name &&  link here. See \"Help\" for details.    Click Here for more info on "
    "co-branding.");

// A window or page named as in the tables below: "main window", "<reading> input" or
// "<reading> display".
QWidget *openPage(const QString &where)
{
    if (where == "main window")
        return mainWindow();
    // The first word picks the reading and the second the page; any kind other than "input" opens
    // the display page.
    const QString name = where.section(' ', 0, 0);
    const QString kind = where.section(' ', 1, 1);
    for (const auto &[readingName, reading] : ReadingNames) {
        // The static_cast gives both branches of the conditional a common pointer type.
        if (name == QLatin1String(readingName))
            return kind == "input" ? static_cast<QWidget *>(openInputPage(reading))
                                   : openDisplayPage(reading);
    }
    // An unknown name gives nullptr, which every caller rejects with QVERIFY(page).
    return nullptr;
}

QString pageAddress(const QString &key)
{
    // The key is appended straight after the base, so the base must end with '/', which
    // pagesLieInTheProductsFolder checks.
    return vendorPageBase() + "ssd.php?page=" + key;
}

} // namespace

class tst_VendorLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pagesLieInTheProductsFolder();
    void controlOpensItsPage_data();
    void controlOpensItsPage();
    void pageWithoutABrowserShowsItsAddress_data();
    void pageWithoutABrowserShowsItsAddress();
    void promotionalCaptions_data();
    void promotionalCaptions();
    void linksComeLastInTheTabOrder_data();
    void linksComeLastInTheTabOrder();
    void aboutBoxLinks_data();
    void aboutBoxLinks();
    void aboutItemShowsTheAboutBoxModally_data();
    void aboutItemShowsTheAboutBoxModally();
    void linkWithoutPageOrOfUnknownKindOpensNothing();

private:
    // One desktop serves every test; init resets what it has recorded.
    ScriptedDesktop m_desktop;
};

void tst_VendorLinks::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Keeps the application from quitting when the last reading window closes between tests.
    QApplication::setQuitOnLastWindowClosed(false);
    // Creates the main window once, before any row opens a page.
    mainWindow();
}

void tst_VendorLinks::init()
{
    m_desktop.openedUrls.clear();
    m_desktop.messages.clear();
    // Every test starts with a browser that opens; pageWithoutABrowserShowsItsAddress switches it
    // off for itself.
    m_desktop.browserOpens = true;
}

void tst_VendorLinks::cleanup()
{
    // Closes the reading opened by a row so the next row opens a fresh page.
    closeReading();
}

void tst_VendorLinks::cleanupTestCase()
{
    closeAllWindows();
}

void tst_VendorLinks::pagesLieInTheProductsFolder()
{
    const QUrl base(Lumo::vendorPageBase());
    QVERIFY2(base.scheme() == "https" || base.scheme() == "http", qPrintable(base.toString()));
    QVERIFY(!base.host().isEmpty());
    QCOMPARE(base.path(), QString("/lumo-free-tessaray/"));
    // The raw string is checked too, because pageAddress concatenates it directly and a missing
    // final slash would run folder and file name together.
    QVERIFY(Lumo::vendorPageBase().endsWith("/lumo-free-tessaray/"));
}

void tst_VendorLinks::controlOpensItsPage_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pageKey");

    // Row names read "<where> <control>", for example "lesson input lblCobrand".
    const auto add = [](const QString &where, const QString &control, const QString &key) {
        QTest::addRow("%s %s", qPrintable(where), qPrintable(control)) << where << control << key;
    };
    // clang-format off
    add("main window", "Picture6",         "home-page");
    add("main window", "lblQuennetBanner", "home-page");
    add("main window", "Label7",           "fully-branded");
    add("main window", "mnuOnline",        "help-web-page");
    add("main window", "mnuVisit",         "home-page");
    add("main window", "mnuUpdate",        "download-web-page");
    add("main window", "mkmoney",          "fully-branded");
    // clang-format on

    for (const auto &[name, reading] : ReadingNames) {
        // Every reading page has the three link labels. All inputs have the menus, but the debt
        // and lesson displays do not, and the zodiac pages name their make-money item differently.
        // That gives 7 main-window rows, 6×7 input rows, 4×7 display rows with menus and 2×3
        // without, 83 rows in all.
        const bool zodiac =
            reading == Reading::ZodiacSoulmateSign || reading == Reading::ZodiacSpiritualSign;
        const bool displayHasMenus =
            reading != Reading::KarmicDebtNumber && reading != Reading::KarmicLessonNumber;
        for (const char *kind : {"input", "display"}) {
            const QString where = QString("%1 %2").arg(name, kind);
            add(where, "Label61", "home-page");
            add(where, "lblFullBrand", "fully-branded");
            add(where, "lblCobrand", "co-brand");
            if (QLatin1String(kind) == "display" && !displayHasMenus)
                continue;
            add(where, "mnuOnline", "help-web-page");
            add(where, "mnuVisit", "home-page");
            add(where, "mnuUpdate", "download-web-page");
            add(where, zodiac ? "mnuMakeMoneyOnline" : "mkmoney", "fully-branded");
        }
    }
}

void tst_VendorLinks::controlOpensItsPage()
{
    QFETCH(QString, where);
    QFETCH(QString, control);
    QFETCH(QString, pageKey);

    QWidget *page = openPage(where);
    QVERIFY(page);
    // Cleared after the page opens so only the URL from the click is counted.
    m_desktop.openedUrls.clear();

    // A control is looked up as a widget first and, failing that, as a menu item.
    if (auto *widget = page->findChild<QWidget *>(control)) {
        // A spot of the control itself, not of a control inside it.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    } else {
        auto *item = page->findChild<QAction *>(control);
        QVERIFY2(item, qPrintable(control));
        item->trigger();
    }

    // Exactly one URL and no message means the browser opened the page without a fallback.
    QCOMPARE(m_desktop.openedUrls.size(), 1);
    QCOMPARE(m_desktop.openedUrls.first().toString(), pageAddress(pageKey));
    QVERIFY(m_desktop.messages.isEmpty());
}

void tst_VendorLinks::pageWithoutABrowserShowsItsAddress_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pageKey");

    // clang-format off
    QTest::newRow("main window menu")   << "main window"      << "mnuUpdate"        << "download-web-page";
    QTest::newRow("main window banner") << "main window"      << "lblQuennetBanner" << "home-page";
    QTest::newRow("reading label")      << "soulmate display" << "lblCobrand"       << "co-brand";
    // clang-format on
}

void tst_VendorLinks::pageWithoutABrowserShowsItsAddress()
{
    QFETCH(QString, where);
    QFETCH(QString, control);
    QFETCH(QString, pageKey);
    QWidget *page = openPage(where);
    QVERIFY(page);
    // Switched off only after the page is open, so just the click meets the missing browser.
    m_desktop.browserOpens = false;

    if (auto *link = page->findChild<LinkButton *>(control))
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    else
        page->findChild<QAction *>(control)->trigger();

    // The URL is still handed to the desktop once; the message then gives the address after a
    // blank line made of two CRLF pairs.
    QCOMPARE(m_desktop.openedUrls.size(), 1);
    QCOMPARE(m_desktop.messageTexts(),
             QStringList("No web browser could be opened for this page. You can visit it by "
                         "typing its address into your browser:\r\n\r\n" +
                         pageAddress(pageKey)));
    QCOMPARE(m_desktop.messages.first().icon, QMessageBox::Information);
    QCOMPARE(m_desktop.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void tst_VendorLinks::promotionalCaptions_data()
{
    QTest::addColumn<QString>("where");
    for (const auto &[name, reading] : ReadingNames) {
        for (const char *kind : {"input", "display"}) {
            const QString where = QString("%1 %2").arg(name, kind);
            QTest::newRow(qPrintable(where)) << where;
        }
    }
}

void tst_VendorLinks::promotionalCaptions()
{
    QFETCH(QString, where);
    QWidget *page = openPage(where);
    QVERIFY(page);

    auto *coBrand = page->findChild<LinkButton *>("lblCobrand");
    QVERIFY(coBrand);
    QCOMPARE(coBrand->text(), CoBrandCaption);
    // "&&" shows one "&" and makes no keyboard shortcut; the runs of spaces stay.
    QCOMPARE(QAccessible::queryAccessibleInterface(coBrand)->text(QAccessible::Name),
             QString(CoBrandCaption).replace("&&", "&"));
    // The escaped ampersand must not turn into a keyboard shortcut.
    QCOMPARE(coBrand->shortcut(), QKeySequence());

    const auto *fullBrand = page->findChild<LinkButton *>("lblFullBrand");
    QVERIFY(fullBrand);
    QCOMPARE(fullBrand->text(), FullBrandCaption);
    // The home-page label's wording is not pinned down; it only has to be non-empty.
    QVERIFY(!page->findChild<LinkButton *>("Label61")->text().isEmpty());

    // They read as links in the design's colour, whatever the system palette.
    for (const char *name : {"Label61", "lblFullBrand", "lblCobrand"}) {
        const QPalette palette = page->findChild<LinkButton *>(name)->palette();
        QCOMPARE(palette.color(QPalette::Link), FixedColour::Link);
        QCOMPARE(palette.color(QPalette::Window), FixedColour::ClassicWindow);
    }
}

void tst_VendorLinks::linksComeLastInTheTabOrder_data()
{
    // Uses the same twelve reading pages as the caption test.
    promotionalCaptions_data();
}

// Tab reaches a page's own controls first and its vendor links, in the order they are drawn,
// after them.
void tst_VendorLinks::linksComeLastInTheTabOrder()
{
    QFETCH(QString, where);
    QWidget *page = openPage(where);
    QVERIFY(page);
    QStringList reached;
    // Walks the focus chain once around, from the page back to itself.
    for (QWidget *widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        // Counts only widgets inside this page that are visible relative to it, enabled and
        // reachable by Tab.
        if (page->isAncestorOf(widget) && widget->isVisibleTo(page) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            reached.append(widget->objectName());
    }
    // More than three entries means the page has controls of its own ahead of the three links.
    QVERIFY2(reached.size() > 3, qPrintable(reached.join(' ')));
    QCOMPARE(reached.mid(reached.size() - 3),
             QStringList({"Label61", "lblFullBrand", "lblCobrand"}));
}

void tst_VendorLinks::aboutBoxLinks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pageKey");
    // clang-format off
    QTest::newRow("lblCoBrand")  << "lblCoBrand"  << "fully-branded";
    // The About box's link is spelled lblCoBrand with a capital B, unlike lblCobrand on reading
    // pages, and opens the fully-branded page.
    QTest::newRow("lblHomePage") << "lblHomePage" << "home-page";
    // clang-format on
}

void tst_VendorLinks::aboutBoxLinks()
{
    QFETCH(QString, control);
    QFETCH(QString, pageKey);
    AboutDialog about(mainWindow());
    about.show();
    auto *link = about.findChild<LinkButton *>(control);
    QVERIFY(link);

    QTest::mouseClick(link, Qt::LeftButton);

    QCOMPARE(m_desktop.openedUrls.size(), 1);
    QCOMPARE(m_desktop.openedUrls.first().toString(), pageAddress(pageKey));
    // Following a link leaves the About box open.
    QVERIFY(about.isVisible());
}

void tst_VendorLinks::aboutItemShowsTheAboutBoxModally_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("closeBox");
    // Debt and lesson displays have no menus and so no About item; the main window, six inputs and
    // four displays make 11 places, each tried with OK and with the close box, 22 rows.
    QStringList places = {"main window"};
    for (const auto &[name, reading] : ReadingNames)
        places.append(QString("%1 input").arg(name));
    for (const char *name : {"astrology", "soulmate", "spiritual", "profile"})
        places.append(QString("%1 display").arg(name));
    for (const QString &where : places) {
        QTest::addRow("%s, OK", qPrintable(where)) << where << false;
        QTest::addRow("%s, close box", qPrintable(where)) << where << true;
    }
}

void tst_VendorLinks::aboutItemShowsTheAboutBoxModally()
{
    QFETCH(QString, where);
    QFETCH(bool, closeBox);
    QWidget *page = openPage(where);
    QVERIFY(page);
    auto *item = page->findChild<QAction *>("mnuAbout");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("&About Software"));

    QString shown;
    QString title;
    bool modal = false;
    // The callback gets the modal box opened while trigger runs; a null box is ignored, which
    // leaves the recorded values empty so the checks below fail.
    answerNextModal(this, [&](QWidget *box) {
        if (!box)
            return;
        shown = box->objectName();
        title = box->windowTitle();
        // Modality is read while the box is shown, before it is closed.
        modal = box->isModal() && box->isVisible();
        if (closeBox)
            box->close();
        else if (auto *ok = box->findChild<QPushButton *>("cmdOK"))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    item->trigger();

    QCOMPARE(shown, QString("frmAbout"));
    // The expected title is joined at compile time from the literal and LUMO_PROGRAM_VERSION.
    QCOMPARE(title, QString("Lumo Tessaray v" LUMO_PROGRAM_VERSION));
    QVERIFY(modal);
    // Once trigger returns, no modal widget remains and the page is enabled again, so either way
    // of closing ends the modal state.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(page->isEnabled());
}

// A slip in wiring a link must not open a page of the vendor's site that does not exist, whatever
// the build type.
void tst_VendorLinks::linkWithoutPageOrOfUnknownKindOpensNothing()
{
    LinkButton noPage;
    noPage.setObjectName("lblNoPage");
    QPushButton notALink;
    notALink.setObjectName("cmdNotALink");
    // Each expected warning names the widget and the problem, and the null entry is reported as
    // "(none)"; QTest also fails the test if an expected warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lblNoPage.*no page"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cmdNotALink.*neither"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\(none\\).*neither"));

    // Three bad entries: a link with an empty page key, a plain push button, and no widget at all.
    connectVendorLinks({{&noPage, QString()}, {&notALink, Page::Home}, {nullptr, Page::Home}});
    QTest::mouseClick(&noPage, Qt::LeftButton);
    QTest::mouseClick(&notALink, Qt::LeftButton);

    // Neither click opens a page or shows a message.
    QCOMPARE(m_desktop.openedUrls, QList<QUrl>());
    QVERIFY(m_desktop.messages.isEmpty());
}

QTEST_MAIN(tst_VendorLinks)
#include "tst_vendorlinks.moc"
