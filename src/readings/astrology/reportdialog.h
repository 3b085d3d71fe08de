#pragma once

#include "nodereading.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ReportDialog;
}

namespace Lumo {

// The Karmic Astrology report: a reading composed as formatted text, with Save (a ".kar" file of
// the name and date) and Print. Shown modally by the display page; links in the report open the
// browser while it is up.
class ReportDialog : public QDialog
{
    Q_OBJECT

public:
    // Places the window and composes the report of the reading.
    explicit ReportDialog(const NodeReading &reading, QWidget *parent = nullptr);
    ~ReportDialog() override;

    // Asks for a file and saves the reading there as a ".kar" file.
    void saveReading();
    // Prints the selected part of the report, or all of it.
    void printReport();

    // Every way of closing the window ends here: link clicks off.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeAtTopCentre();
    void insertReport();

    std::unique_ptr<Ui::ReportDialog> ui;
    NodeReading m_reading;
};

} // namespace Lumo
