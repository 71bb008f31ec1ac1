#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tarvin::WorkbookStreamCheck {

enum class Verdict { Sound, NotBiff8, PasswordProtected, Unreadable };

struct Result
{
    Verdict verdict = Verdict::Sound;
    QString detail; // why it is unreadable
};

// Checks a BIFF8 workbook stream for everything FreeXL (1.0.6) takes on trust and
// crashes or misreads on when it is wrong: records that run past the stream or
// follow the empty record at which FreeXL ends it, record lengths of the formats,
// substreams begun inside another, worksheet dimensions (one to each sheet), cells
// outside them or given twice, indexes of cell formats and shared texts, texts of the
// shared string table that do not fit their records or run on over more than two of
// them, sheet offsets, dates after 9999-12-31 (FreeXL counts up to a date day by
// day); and formulas in the worksheet to be read (0 = the first), whose results
// FreeXL gives as empty cells.
// Without a sheet to be read, formulas are not looked for.
Result check(QByteArrayView stream, std::optional<int> sheetToRead);

} // namespace tarvin::WorkbookStreamCheck
