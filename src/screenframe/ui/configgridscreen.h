#pragma once

#include "gridoutput/ui/gridprintout.h"
#include "screenframe/ui/screen.h"

namespace tarvin {

class Grid;

// A screen of the configuration chain that edits one grid (grid1) at the top left
// of the main window, beside the side help panel, which shows the screen's page
// while the screen is open. "print" previews the grid under the screen's print key
// and "help" opens the screen's online help page.
class ConfigGridScreen : public Screen
{
    Q_OBJECT

public:
    Grid *grid() const { return m_grid; }
    const GridPrintout &printout() const { return m_printout; }

protected:
    // helpPage: the page below HelpBaseAddress ("C202_Grunddaten.html").
    ConfigGridScreen(const QString &code, Session &session, ScreenHost &host, const QString &printKey,
                     const QString &helpPage);

    // The title line of the printout's page header.
    void setPrintTitle(const QString &title);
    void toolbarKeyPressed(const QString &key) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Grid *m_grid;
    GridPrintout m_printout;
    QString m_helpPage;
};

} // namespace tarvin
