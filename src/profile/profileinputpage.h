#pragma once

#include "forms/inputpage.h"
#include "karmicprofile.h"

#include <memory>

namespace Ui {
class ProfileInputPage;
}

namespace Lumo {

// The Karmic Profile's input page: first, middle and last name and a date of birth, typed and
// checked as on the numerology pages, and the people shown before. Next shows all five readings
// of the person on the profile's display page and puts the person first among the recent people.
class ProfileInputPage : public InputPage
{
    Q_OBJECT

public:
    explicit ProfileInputPage(QWidget *parent = nullptr);
    ~ProfileInputPage() override;

    void showReading() override;
    // Fills the names and the date of birth with the recent person chosen in the list.
    void fillInRecentPerson(int index);
    // Forgets every recent person.
    void forgetRecentPeople();

    // The name and date of birth the page holds.
    Person person() const;

private:
    void offerTimeZones();
    void offerRecentPeople(const QList<Person> &people);
    void rememberShown(const Person &person);
    void saveRecentPeople();

    std::unique_ptr<Ui::ProfileInputPage> ui;
    QList<Person> m_recentPeople;
    // The people shown whom the settings do not hold yet, the most recent last.
    QList<Person> m_unsavedPeople;
};

} // namespace Lumo
