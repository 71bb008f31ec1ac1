#pragma once

#include "screenframe/ui/screen.h"

namespace tarvin {

class Grid;

// A screen of the configuration chain that edits one grid (grid1), which fills
// the screen below its toolbar.
class ConfigGridScreen : public Screen
{
    Q_OBJECT

public:
    Grid *grid() const { return m_grid; }

protected:
    ConfigGridScreen(const QString &code, Session &session, ScreenHost &host, const ScreenDeclaration &declaration);

private:
    Grid *m_grid;
};

} // namespace tarvin
