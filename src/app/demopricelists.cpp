/*
 * Ignores both arguments, writes nothing and returns an empty string.
 */
#include "demopricelists.h"

namespace tarvin {

QString WriteDemoPriceLists(const QString &, const QString &)
{
    return {};
}

} // namespace tarvin
