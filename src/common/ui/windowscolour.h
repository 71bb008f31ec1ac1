#pragma once

#include <QColor>

namespace tarvin {

// A colour of the suite's settings, a Windows colour value: blue, green and red
// from the high to the low byte (0xFFC0C0 is a light blue).
QColor windowsColour(quint32 value);

} // namespace tarvin
