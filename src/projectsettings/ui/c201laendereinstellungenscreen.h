#pragma once

#include "screenframe/ui/screen.h"

#include <QPoint>
#include <QSet>

namespace tarvin {

class Grid;
class GridModel;
struct CellRange;

// C201_Laendereinstellungen: the currency unit, the separators of every grid
// (SpezielleGridVorgaben with Dezimaltrennung and TausenderTrennung) and the
// currency conversions 1..6, beside the side help panel. Conversion 1 is always
// DM -> EUR at 0.51129. Leaving by "back", "up" or "next" writes the configuration.
class C201LaendereinstellungenScreen : public Screen
{
    Q_OBJECT

public:
    C201LaendereinstellungenScreen(Session &session, ScreenHost &host);

    Grid *grid() const { return m_grid; }

protected:
    void saveOnLeave() override;

private:
    void buildGrid();
    void fillLabels();
    void fillValues();
    void fillConversions();
    void openSeparatorCells(bool open);
    void colourCells(const CellRange &range, bool locked);

    void checkBoxClicked(bool checked);
    void cellChanged(int row, int column);
    void takeSeparator(int row);
    void showSeparatorsAgain();
    void takeConversions();
    bool edited(int row, int column) const;

    Grid *m_grid = nullptr;
    GridModel *m_cells = nullptr;
    // The cells the user changed; the others keep their member in full (a cell
    // shows at most 3 characters of the unit and 6 decimals of a factor).
    QSet<QPoint> m_edited;
};

} // namespace tarvin
