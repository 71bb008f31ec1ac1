/*
 * Copies texts for one block out of the configuration, where the first index is the field and the
 * second the block; FieldHeadings() only lets blocks 1 to 13 through to FieldTexts().
 */
#include "fieldheadings.h"

#include "calcconfig/calcconfig.h"

#include <algorithm>
#include <type_traits>

namespace tarvin {

QStringList FieldHeadings(const CalcConfig &config, int textBlockNr)
{
    return textBlockNr >= 1 && textBlockNr <= 13 ? FieldTexts(config, textBlockNr) : QStringList();
}

QStringList FieldTexts(const CalcConfig &config, int block)
{
    QStringList texts;
    using FieldRow = std::decay_t<decltype(config.IndividualDialogZeile[1])>;
    // A block outside the row's range gives an empty list.
    if (block < 1 || !FieldRow::contains(block))
        return texts;
    const int count = std::min<int>(config.IndividualDialogAnzahl[block], config.IndividualDialogZeile.last);
    for (int i = 1; i <= count; ++i)
        texts << config.IndividualDialogZeile[i][block];
    return texts;
}

} // namespace tarvin
