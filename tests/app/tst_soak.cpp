#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Lumo;
using namespace Lumo::Testing;

// Opens every reading many times over, through its pages, and checks that nothing is left behind.
class tst_Soak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manyReadingsLeaveNoWidgetsBehind();

private:
    static void runReading(MainWindow *main, Reading reading);
};

void tst_Soak::runReading(MainWindow *main, Reading reading)
{
    main->openReading(reading);
    QVERIFY(main->openedReading());
    InputPage *input = main->openedReading()->inputPage();
    for (const char *name : {"txtName", "txtFirstName", "txtLastName"}) {
        if (auto *box = control<QLineEdit>(input, name))
            box->setText(QStringLiteral("ANN"));
    }
    pickDate(input, QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("1960"));
    control<QPushButton>(input, "cmdNext")->click();
    auto *display = shownPage<DisplayPage>();
    QVERIFY(display);
    backButton(display)->click();
    QCOMPARE(shownPage(), input);
    control<QPushButton>(input, "cmdExit")->click();
    // Handle what the round posted (layouts, repaints, deletions) as the event loop would;
    // left in the queue, those events pile up and slow every later round.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!main->openedReading());
}

void tst_Soak::manyReadingsLeaveNoWidgetsBehind()
{
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    MainWindow *main = mainWindow();
    // Lets Qt create what it keeps for the whole run (styles, fonts).
    runReading(main, Reading::KarmicAstrology);
    const qsizetype widgetsBefore = QApplication::allWidgets().size();

    constexpr int Rounds = 1000;
    for (int round = 0; round < Rounds; ++round) {
        for (Reading reading : ButtonReadings) {
            runReading(main, reading);
            if (QTest::currentTestFailed())
                return;
        }
    }

    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    QCOMPARE(main->workspace()->subWindowList().size(), 0);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(main->startPanel()->isVisible());
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
