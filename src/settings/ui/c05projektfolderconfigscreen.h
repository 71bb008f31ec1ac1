#pragma once

#include "screenframe/ui/screen.h"

namespace tarvin {

class Grid;

// C05_ProjektfolderConfig: the eleven firm folders with the activation flags and
// descriptions of QZ_FIRM01..QZ_FIRM10, beside the side help panel. "up" writes
// folder.cfg and the calculation configuration of the active folder.
class C05ProjektfolderConfigScreen : public Screen
{
    Q_OBJECT

public:
    C05ProjektfolderConfigScreen(Session &session, ScreenHost &host);

    Grid *grid() const { return m_grid; }

protected:
    void saveOnLeave() override;

private:
    void buildGrid();

    Grid *m_grid = nullptr;
};

} // namespace tarvin
