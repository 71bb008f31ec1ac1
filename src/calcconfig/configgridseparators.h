#pragma once

#include "common/gridseparators.h"

#include <QLocale>

namespace tarvin {

struct CalcConfig;

// The separators every grid takes from the configuration: with
// SpezielleGridVorgaben 1 the first character of Dezimaltrennung and of
// TausenderTrennung, each only when it is not empty; the regional ones otherwise.
GridSeparators ConfigGridSeparators(const CalcConfig &config, const QLocale &locale = QLocale());

} // namespace tarvin
