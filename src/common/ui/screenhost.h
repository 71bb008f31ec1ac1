#pragma once

class QMdiArea;

namespace tarvin {

class MainMenus;
class ScreenNavigator;

// What the main window gives every screen: the area its window lives in, the
// menus it switches and the navigator that opens the next screen.
struct ScreenHost
{
    QMdiArea &area;
    MainMenus &menus;
    ScreenNavigator &navigator;
};

} // namespace tarvin
