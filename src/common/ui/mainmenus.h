#pragma once

namespace tarvin {

// The six top-level menus of the main window, which screens switch off while they
// are open; the main window implements it.
class MainMenus
{
public:
    virtual ~MainMenus() = default;
    virtual void disableMainMenus() = 0;
    virtual void enableMainMenus() = 0;
};

} // namespace tarvin
