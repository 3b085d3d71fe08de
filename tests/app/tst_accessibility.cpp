#include "support/mainwindowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace Lumo;
using namespace Lumo::Testing;

// Where a screen reader starts: the main window opens with its first reading button in focus.
// What the reader then meets in every window is read over AT-SPI by tst_screenreader.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { closeAllWindows(); }
    void firstReadingButtonHasFocusAtStart();
};

void tst_Accessibility::firstReadingButtonHasFocusAtStart()
{
    MainWindowFixture fixture;
    MainWindow *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto *first = control<QPushButton>(main, "cmdSelectOption_0");
    QVERIFY(first);
    QTRY_COMPARE(QApplication::focusWidget(), first);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
