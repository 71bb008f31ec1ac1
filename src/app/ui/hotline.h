#pragma once

#include "infowindow.h"

namespace tarvin {

// The hotline window of the Info menu: the support contact in the dialog language.
class Hotline : public InfoWindow
{
    Q_OBJECT

public:
    Hotline(Session &session, ScreenHost &host);
};

} // namespace tarvin
