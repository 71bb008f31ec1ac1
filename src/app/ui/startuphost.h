#pragma once

#include "screenframe/ui/mainmenus.h"

class QMdiArea;

namespace tarvin {

// What the start-up sequence needs of the main window: the area its windows live
// in, the menus, the caption, the start menu and the way to the exit question.
class StartupHost : public MainMenus
{
public:
    virtual QMdiArea &area() = 0;
    // Shows the caption SelectFirmFolder has put into the program state.
    virtual void showFirmFolderCaption() = 0;
    virtual void showStartMenu() = 0;
    // Asks the main window to close, which asks the exit question.
    virtual void requestClose() = 0;
};

} // namespace tarvin
