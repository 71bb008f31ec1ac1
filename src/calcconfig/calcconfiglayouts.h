#pragma once

#include "calcconfig.h"
#include "common/linelayout.h"

#include <QList>
#include <QString>

namespace tarvin {

// One of the six files of the calculation configuration in a firm folder's
// firmdata folder, with its layout line by line.
struct CalcConfigFile
{
    int number = 0;   // 1..5 and 7; there is no file 6
    QString fileName; // BRESOL20_CFG_01.cfg, ...
    LineLayout<CalcConfig> layout;
};

// The six files in the order they are read and written: 1, 2, 3, 4, 5, 7.
const QList<CalcConfigFile> &CalcConfigFiles();

} // namespace tarvin
