#pragma once

#include "infowindow.h"

namespace tarvin {

// The program information window of the Info menu: the program's description and
// the maker's contact block in the dialog language, and the acknowledgements.
class InfoPr : public InfoWindow
{
    Q_OBJECT

public:
    InfoPr(Session &session, ScreenHost &host);
};

} // namespace tarvin
