#pragma once

#include <QString>

namespace tarvin {

// "<full native path>: <reason>", the form in which every file error names its file.
QString FileError(const QString &dataPath, const QString &reason);

} // namespace tarvin
