#pragma once

// The program's windows as their .ui files alone build them, for the benchmarks' yardstick:
// generated from the same .ui files, with plain QLabels in place of the program's label classes
// (see forms/ beside this file), the same pictures, and no program logic.

#include <QDialog>
#include <QMainWindow>
#include <QScrollArea>

class QMdiArea;
class QStackedWidget;

namespace LumoReplica {

// How the window icon is made from the six icon files.
enum class IconFiles {
    Sized,   // QIcon::addFile with each file's size: a file is read when first drawn
    Unsized, // QIcon::addFile without a size: every file is read at once
    Engine,  // the program's ResourceIconEngine
};
QIcon windowIcon(IconFiles files);

// The main window from its .ui, with the pictures shown.
QMainWindow *newMainWindow();
QMdiArea *workspace(QMainWindow *mainWindow);
// The black welcome panel, which covers the workspace until a reading is opened.
QWidget *startPanel(QMainWindow *mainWindow);

// A reading's input and display pages from their .ui files; the reading is counted in the order
// of the main window's buttons (0 is the Karmic Astrology).
QWidget *newInputPage(int reading);
QWidget *newDisplayPage(int reading);
// The Karmic Astrology report window from its .ui.
QDialog *newReportWindow(QWidget *parent);

// What a reading's sub-window holds, as in the program: a scroll area in which the reading's
// pages show one at a time, each at its designed width at the top in the middle. The area asks
// for the shown page's size.
class PageArea : public QScrollArea
{
public:
    explicit PageArea(QWidget *firstPage);

    QWidget *currentPage() const;
    // Shows the page, adding it the first time.
    void showPage(QWidget *page);

    QSize sizeHint() const override;

private:
    QStackedWidget *m_pages;
};

} // namespace LumoReplica
