#pragma once

#include "forms/inputpage.h"

#include <memory>

namespace Ui {
class AstrologyInputPage;
}

namespace Lumo {

struct SavedReading;

// The Karmic Astrology reading's input page: a name and a date of birth, and the saved readings
// it opens.
class AstrologyInputPage : public InputPage
{
    Q_OBJECT

public:
    explicit AstrologyInputPage(QWidget *parent = nullptr);
    ~AstrologyInputPage() override;

    void showReading() override;
    // Asks for a saved ".kar" file and opens it.
    void openSavedReading();
    // Reads a saved ".kar" file back into the name and the lists and shows the reading; a file
    // that is not a saved reading is refused with a message and changes nothing. True when the
    // reading was shown.
    bool openKarFile(const QString &fileName);
    // Puts a checked saved reading into the name and the lists and shows the reading. False,
    // changing nothing, when the lists do not hold its date.
    bool showSavedReading(const SavedReading &saved);

private:
    std::unique_ptr<Ui::AstrologyInputPage> ui;
};

} // namespace Lumo
