#include "fieldheadings.h"

#include "calcconfig/calcconfig.h"

#include <algorithm>

namespace tarvin {

QStringList FieldHeadings(const CalcConfig &config, int textBlockNr)
{
    QStringList headings;
    if (textBlockNr < 1 || textBlockNr > 13)
        return headings;
    const int count = std::min<int>(config.IndividualDialogAnzahl[textBlockNr], config.IndividualDialogZeile.last);
    for (int i = 1; i <= count; ++i)
        headings << config.IndividualDialogZeile[i][textBlockNr];
    return headings;
}

} // namespace tarvin
