#pragma once

namespace tarvin {

// The six top-level menus of the main window, which screens switch off while they
// are open, and the captions of its items, which screens that change the firm's
// texts refresh; the main window implements it.
class MainMenus
{
public:
    virtual ~MainMenus() = default;
    virtual void disableMainMenus() = 0;
    virtual void enableMainMenus() = 0;
    // Replaces the design captions of the menu tree by the dialog texts and the
    // firm's own texts as they are now.
    virtual void setMenuCaptions() = 0;
};

} // namespace tarvin
