#pragma once

#include "common/names.h"
#include "common/signchanges.h"
#include "forms/displaypage.h"
#include "forms/inputpage.h"
#include "readings/readings.h"

#include <memory>
#include <optional>

namespace Ui {
class SignInputPage;
class SignDisplayPage;
} // namespace Ui

namespace Lumo {

struct ZodiacSignReading;

// The display page of a zodiac sign reading: the sign in red in its frame, and its description.
class SignDisplayPage : public DisplayPage
{
    Q_OBJECT

public:
    SignDisplayPage(Reading reading, const ZodiacSignReading &signReading,
                    QWidget *parent = nullptr);
    ~SignDisplayPage() override;

    // Shows a sign with its description; without a sign, the sign shows empty and the
    // description stays as it was.
    // Shows the sign and, below its description, what the reading says of each change of sign on
    // the day.
    void showSign(std::optional<Zodiac::Sign> sign, const QList<SignChangeMoment> &changes = {});

private:
    std::unique_ptr<Ui::SignDisplayPage> ui;
    const ZodiacSignReading &m_signReading;
};

// The input page of a zodiac sign reading: a name and a date of birth, and the sign found for
// it, shown on the display page. The page keeps the last sign found for as long as the reading is
// open: a date for which the tables have no sign shows that sign again.
class SignInputPage : public InputPage
{
    Q_OBJECT

public:
    SignInputPage(Reading reading, const ZodiacSignReading &signReading, QWidget *parent = nullptr);
    ~SignInputPage() override;

    // The sign is written into the display page first, then the page is shown.
    void showReading() override;

private:
    std::unique_ptr<Ui::SignInputPage> ui;
    Reading m_reading;
    const ZodiacSignReading &m_signReading;
    std::optional<Zodiac::Sign> m_lastSign;
    QList<SignChangeMoment> m_lastChanges;
};

} // namespace Lumo
