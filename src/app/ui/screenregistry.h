#pragma once

namespace tarvin {

class ScreenNavigator;
struct ScreenHost;
struct Session;

// Registers every screen the program has by its code; a menu item or button whose
// screen is not registered stays greyed.
void RegisterScreens(ScreenNavigator &navigator, Session &session, ScreenHost &host);

} // namespace tarvin
