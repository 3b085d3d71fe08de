#pragma once

#include "forms/displaypage.h"
#include "forms/inputpage.h"
#include "readings/readings.h"

#include <QString>

#include <memory>

namespace Ui {
class NumerologyInputPage;
class NumerologyDisplayPage;
} // namespace Ui

namespace Lumo {

// What tells the two numerology readings apart: the titles of their pages, and how the reading
// text is made from the full name and the date of birth.
struct NumerologyReading
{
    Reading reading;
    QString title;
    QString readingName; // what a screen reader calls the reading text
    QString (*readingText)(const QString &fullName, const QDate &birthDate);
};

extern const NumerologyReading KarmicDebtNumber;
extern const NumerologyReading KarmicLessonNumber;

// The display page of a numerology reading: the reading text, Back and Print.
class NumerologyDisplayPage : public DisplayPage
{
    Q_OBJECT

public:
    explicit NumerologyDisplayPage(const NumerologyReading &reading, QWidget *parent = nullptr);
    ~NumerologyDisplayPage() override;

    void showReading(const QString &text);
    // Asks for a printer and prints the reading.
    void printReading();

private:
    std::unique_ptr<Ui::NumerologyDisplayPage> ui;
};

// The input page of a numerology reading: first, middle and last name and a date of birth.
class NumerologyInputPage : public InputPage
{
    Q_OBJECT

public:
    explicit NumerologyInputPage(const NumerologyReading &reading, QWidget *parent = nullptr);
    ~NumerologyInputPage() override;

    // The display page is shown first, then the reading is written into it.
    void showReading() override;

private:
    std::unique_ptr<Ui::NumerologyInputPage> ui;
    const NumerologyReading &m_reading;
};

} // namespace Lumo
