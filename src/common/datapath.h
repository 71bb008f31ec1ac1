#pragma once

#include <QString>

namespace tarvin::DataPath {

// Turns a path in the suite's form (backslashes, DataRoot + "QZ_INIT\folder.cfg")
// into a native path. On a case-sensitive file system every component is matched
// without regard to case against what exists, so "QZ_matdat" finds "QZ_MATDAT"; a
// component that does not exist keeps the spelling given, as do all after it.
QString toNative(const QString &dataPath);

} // namespace tarvin::DataPath
