/*
 * Picks a grid's two separators, starting from those of the locale and letting each configured
 * text replace its own counterpart.
 */
#include "configgridseparators.h"

#include "calcconfig/calcconfig.h"

namespace tarvin {

GridSeparators ConfigGridSeparators(const CalcConfig &config, const QLocale &locale)
{
    const GridSeparators regional = GridSeparators::regional(locale);
    if (config.SpezielleGridVorgaben != 1)
        return regional;
    const QString decimal = MemberText(&config.Dezimaltrennung);
    const QString thousands = config.TausenderTrennung;
    // front() needs a non-empty string, hence each test.
    return {decimal.isEmpty() ? regional.decimal() : decimal.front(),
            thousands.isEmpty() ? regional.thousands() : thousands.front()};
}

} // namespace tarvin
