/*
 * Splits a colour value into QColor channels, ignoring the top byte.
 */
#include "windowscolour.h"

namespace tarvin {

QColor windowsColour(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace tarvin
