/*
 * Builds a screen around a single grid, grid1, created once the Screen base exists and then added
 * to its content layout.
 */
#include "configgridscreen.h"

#include "common/ui/grid.h"

#include <QVBoxLayout>

namespace tarvin {

ConfigGridScreen::ConfigGridScreen(const QString &code, Session &session, ScreenHost &host,
                                   const ScreenDeclaration &declaration)
    : Screen(code, session, host, declaration), m_grid(createGrid(QStringLiteral("grid1")))
{
    contentLayout()->addWidget(m_grid);
}

} // namespace tarvin
