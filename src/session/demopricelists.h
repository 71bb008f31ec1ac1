#pragma once

#include "common/filefailure.h"

#include <QString>

#include <optional>

namespace tarvin {

struct CalcConfig;

// Writes the demo supplier price lists below dataRoot from the installation's
// table (tab-separated, a heading line, then one item a line with its 27 fields):
// QZ_MATDAT\ARTLIST.TXT in the fixed-width layout of the import definition held by
// definition (fields 1..9 at their column borders), QZ_MATDAT\artlist.xls (fields
// 1..10, no heading) and QZ_MATDAT\artlist_long.xls (the heading row, then all 27
// fields). Stops at the first file that cannot be written; an empty table is refused.
std::optional<FileFailure> WriteDemoPriceLists(const QString &dataRoot, const QString &table,
                                               const CalcConfig &definition);

} // namespace tarvin
