#pragma once

#include "forms/displaypage.h"
#include "karmicprofile.h"

#include <memory>

class QTextDocument;

namespace Ui {
class ProfileDisplayPage;
}

namespace Lumo {

// The Karmic Profile: the five readings of one person as one document, to read, print and save
// as a PDF file.
class ProfileDisplayPage : public DisplayPage
{
    Q_OBJECT

public:
    explicit ProfileDisplayPage(QWidget *parent = nullptr);
    ~ProfileDisplayPage() override;

    // Shows the profile, from its top.
    void showProfile(const KarmicProfile &profile);
    const KarmicProfile &profile() const { return m_profile; }
    // The profile as it shows, prints and is saved.
    const QTextDocument &document() const;

    // Prints the profile through the print dialog.
    void printProfile();
    // Asks for a file and saves the profile there as a PDF file.
    void saveProfileAsPdf();

private:
    std::unique_ptr<Ui::ProfileDisplayPage> ui;
    KarmicProfile m_profile;
};

} // namespace Lumo
