#pragma once

#include "materialimport/importdefinition.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tarvin {

struct ProgramState;

// One row of a price list as the import takes it.
struct ImportRow
{
    int number = 0;     // the line of the text file, or the sheet row, counted from 1
    QString compared;   // what the prefixes are compared with: the whole line, or field 1 as read
    QStringList fields; // fields 1..10 at 0..9; the long Excel list adds columns 11..27 at 10..26
};

// Gets every row of the source in its order; returning false ends the reading.
using ImportRowHandler = std::function<bool(const ImportRow &row)>;

// Why the source gave no rows, or not all of them; the Excel cases have messages of
// their own.
enum class ImportSourceFailure { None, Unreadable, NoWorksheet, RowsUnread };

struct ImportSourceResult
{
    ImportSourceFailure failure = ImportSourceFailure::None;
    QString error; // the file and the reason
    bool ok() const { return failure == ImportSourceFailure::None; }
};

// The price list's file below DataRoot: QZ_MATDAT\ARTLIST.TXT for the fixed-width
// format, QZ_matdat\artlist.xls or, with additional fields, artlist_long.xls.
QString ImportSourcePath(const ProgramState &state, bool fixedWidth, bool additionalFields);

// Every line of the fixed-width file split by the definition's column borders.
// A file that cannot be opened is Unreadable, one that fails while read RowsUnread.
ImportSourceResult ReadFixedWidthRows(const QString &dataPath, const CalcConfig &config, const ImportRowHandler &handler);

// The number of lines of the fixed-width file (0 when it cannot be read).
int CountFixedWidthLines(const QString &dataPath);

// The rows of the first worksheet of an Excel 97 list, from row 1 (row 2 of the long
// list, whose row 1 holds headings) up to the row before the first whose column A is
// empty: columns A to J as fields 1 to 10 (27 columns in the long list). A file that
// is no readable workbook is Unreadable, one without worksheets NoWorksheet, a sheet
// that fails while read RowsUnread. The names of the workbook's worksheets go to
// sheetNames.
ImportSourceResult ReadExcelRows(const QString &dataPath, bool additionalFields, const ImportRowHandler &handler,
                                 QStringList &sheetNames);

} // namespace tarvin
