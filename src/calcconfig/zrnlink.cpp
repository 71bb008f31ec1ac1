#include "zrnlink.h"

#include "calcconfig/calcconfig.h"
#include "common/datapath.h"
#include "common/programstate.h"

#include <QFileInfo>

namespace tarvin {

// A folder of the marker's name is no marker file.
void CheckZrnLink(const ProgramState &state, CalcConfig &config)
{
    const QString marker = state.FirmFolderPath + QStringLiteral("\\ZRN_INIT\\ZRN_CALC_Default_Walzplattieren.dat");
    config.ZrnLink = QFileInfo(DataPath::toNative(marker)).isFile() ? 1 : 0;
}

} // namespace tarvin
