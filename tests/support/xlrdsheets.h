#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace tarvin::test {

// Whether /usr/bin/python3 has xlrd (Debian's python3-xlrd), the reader of Excel 97
// workbooks that shares no code with the program's own.
bool xlrdInstalled();

// The workbook's sheets as xlrd reads them (tests/common/xlsdump.py: name, rows,
// columns, cells), or none and the reason in error. options go to the script
// (--rows N).
QJsonArray xlrdSheets(const QString &nativePath, const QStringList &options, QString &error);

} // namespace tarvin::test
