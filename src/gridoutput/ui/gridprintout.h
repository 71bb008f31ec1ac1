#pragma once

#include "gridoutput/gridprintsettings.h"
#include "gridoutput/printrequest.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QPrinter;
class QTableView;
class QWidget;

namespace tarvin {

class DialogTextCatalogue;
struct ProgramState;

// The printout of a screen's grid under its screen key: the grid's print settings
// with the job name and page header of the key's profile, and what the screen's
// print button does with them. Settings and printer keep what the page setup and
// the print dialog change, from one preview to the next.
class GridPrintout
{
public:
    explicit GridPrintout(const QString &screenKey);
    ~GridPrintout();

    // Job name and page header of the key's profile, with the title line.
    void setUp(const QString &versionText, const QString &title,
               const QDateTime &now = QDateTime::currentDateTime());
    GridPrintSettings &settings() { return m_settings; }
    const GridPrintSettings &settings() const { return m_settings; }
    // What the last preview was handed.
    const PrintRequest &request() const { return m_request; }

    // The request for the grid as it is now, then its preview, modal.
    void preview(QWidget *parent, QTableView &grid, const DialogTextCatalogue &texts,
                 const ProgramState &state);

private:
    QString m_key;
    GridPrintSettings m_settings;
    PrintRequest m_request;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace tarvin
