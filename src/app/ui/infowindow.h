#pragma once

#include "screenframe/ui/screen.h"

class QLabel;

namespace tarvin {

// What the program information and hotline windows share: no close box, a
// centred text on a coloured ground, and "OK", which closes the window.
class InfoWindow : public Screen
{
    Q_OBJECT

protected:
    InfoWindow(const QString &code, const QString &caption, Session &session, ScreenHost &host);

    QLabel *addText(const QString &text, const QColor &background, const QColor &foreground);
    // The "OK" button below what was added, and the window centred in the area.
    void finish(int widthTwips);
};

} // namespace tarvin
