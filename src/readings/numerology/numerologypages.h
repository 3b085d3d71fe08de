#pragma once

#include "common/person.h"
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
// text is made from the person's name and date of birth.
struct NumerologyReading
{
    Reading reading;
    QString title;
    QString readingName; // what a screen reader calls the reading text
    QString (*readingText)(const Person &person);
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

    // Shows the person's reading.
    void showReading(const Person &person);
    // Asks for a printer and prints the reading under a heading that says whose it is.
    void printReading();

private:
    std::unique_ptr<Ui::NumerologyDisplayPage> ui;
    const NumerologyReading &m_reading;
    Person m_person;
};

// The input page of a numerology reading: first, middle and last name and a date of birth.
class NumerologyInputPage : public InputPage
{
    Q_OBJECT

public:
    explicit NumerologyInputPage(const NumerologyReading &reading, QWidget *parent = nullptr);
    ~NumerologyInputPage() override;

    // The display page is shown first, then the reading is written into it. A name with letters
    // that numerology cannot count gets no reading, but a message naming those letters.
    void showReading() override;

private:
    std::unique_ptr<Ui::NumerologyInputPage> ui;
    const NumerologyReading &m_reading;
};

} // namespace Lumo
