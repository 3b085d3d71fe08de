#pragma once

#include "forms/displaypage.h"
#include "nodereading.h"

#include <memory>

namespace Ui {
class AstrologyDisplayPage;
}

namespace Lumo {

// The Karmic Astrology reading's display page: each node's sign, keywords and description, and
// Print, which shows the reading as a report.
class AstrologyDisplayPage : public DisplayPage
{
    Q_OBJECT

public:
    explicit AstrologyDisplayPage(QWidget *parent = nullptr);
    ~AstrologyDisplayPage() override;

    // Shows a reading; the page keeps it for its report.
    void showReading(const NodeReading &reading);
    const NodeReading &reading() const { return m_reading; }

    // Shows the report of the reading modally over the page.
    void showReport();

private:
    std::unique_ptr<Ui::AstrologyDisplayPage> ui;
    NodeReading m_reading;
};

} // namespace Lumo
