/*
 * Makes the data path native and absolute, then puts it in front of the reason.
 */
#include "fileerror.h"

#include "datapath.h"

#include <QDir>
#include <QFileInfo>

namespace tarvin {

QString FileError(const QString &dataPath, const QString &reason)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(DataPath::toNative(dataPath)).absoluteFilePath());
    return QStringLiteral("%1: %2").arg(path, reason);
}

} // namespace tarvin
