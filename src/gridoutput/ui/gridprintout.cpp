/*
 * Holds one screen's print settings and printer across previews: setUp fills in the profile's
 * texts, and preview measures the grid, stores the request and opens the preview with all of them.
 */
#include "gridprintout.h"

#include "gridoutput/screenprintprofile.h"
#include "gridoutput/ui/gridprinter.h"
#include "gridoutput/ui/preview_main.h"

#include <QPrinter>

namespace tarvin {

GridPrintout::GridPrintout(const QString &screenKey) : m_key(screenKey) {}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs to delete it.
GridPrintout::~GridPrintout() = default;

void GridPrintout::setUp(const QString &versionText, const QString &title, const QDateTime &now)
{
    // A key without a profile leaves job name and header unchanged.
    if (const ScreenPrintProfile *profile = ScreenPrintProfile::find(m_key)) {
        m_settings.jobName = profile->jobNameFor();
        m_settings.header = profile->header(versionText, title, now);
    }
}

void GridPrintout::preview(QWidget *parent, QTableView &grid, const DialogTextCatalogue &texts,
                           const ProgramState &state)
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Takes the printer's present paper, so a size changed in an earlier preview counts in the new
    // page count. The GridPrinter is temporary; only its request is kept.
    m_request = GridPrinter(grid, m_settings, m_printer->pageLayout().pageSize()).request(m_key);
    ShowPrintPreview(parent, &grid, m_settings, m_request, *m_printer, texts, state);
}

} // namespace tarvin
