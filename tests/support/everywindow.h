#pragma once

#include "app/aboutdialog.h"
#include "app/mainwindow.h"
#include "app/supportdialog.h"
#include "readings/astrology/astrologydisplaypage.h"
#include "readings/astrology/reportdialog.h"
#include "support/mainwindowfixture.h"

#include <QString>

#include <functional>

namespace Lumo::Testing {

// Calls add(name, open) for every window of the program: open shows the window, with a reading
// where it shows one, and gives it. Run inside a MainWindowFixture.
inline void forEveryWindow(
    const std::function<void(const char *name, const std::function<QWidget *()> &open)> &add)
{
    add("frmMDI", []() -> QWidget * { return mainWindow(); });
    for (const ReadingKind &kind : readingKinds()) {
        const QString name = kind.caption.toString().remove(u' ');
        add(qPrintable(name + QStringLiteral(" input")), pageOpener(kind.reading, false));
        add(qPrintable(name + QStringLiteral(" display")), pageOpener(kind.reading, true));
    }
    add("frmAbout", []() -> QWidget * {
        auto *about = new AboutDialog(mainWindow());
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
        return about;
    });
    add("frmKarmicAstrologySave", []() -> QWidget * {
        auto *display =
            static_cast<AstrologyDisplayPage *>(pageOpener(Reading::KarmicAstrology, true)());
        auto *report = new ReportDialog(display->reading(), display);
        report->setAttribute(Qt::WA_DeleteOnClose);
        report->show();
        return report;
    });
    add("frmNagScreen2", []() -> QWidget * { return showSupportDialog(); });
}

} // namespace Lumo::Testing
