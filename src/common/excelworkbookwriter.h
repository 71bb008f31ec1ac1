#pragma once

#include "filefailure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tarvin {

// An Excel 97 workbook (BIFF8 in an OLE2 Compound File) with one worksheet, as the
// spreadsheet export writes it. Numbers become number cells, every other value a
// text cell; empty values (null, or an empty text) leave their cell empty.
class ExcelWorkbookWriter
{
public:
    static constexpr int kMaximumRows = 65536;
    static constexpr int kMaximumColumns = 256;
    static constexpr int kMaximumSheetNameLength = 31;
    static constexpr int kMaximumTextLength = 32767;

    struct Result
    {
        QByteArray bytes;
        QString error; // empty on success
        bool ok() const { return error.isEmpty(); }
    };

    explicit ExcelWorkbookWriter(const QString &sheetName);

    // The name the sheet gets: cut to 31 characters, each character Excel forbids in a
    // sheet name (: \ / ? * [ ], an apostrophe at either end) replaced by "_".
    const QString &sheetName() const { return m_sheetName; }

    // Adds a row below the last one; cell i goes to column i.
    void appendRow(const QVariantList &cells);

    // The workbook file, or the reason it cannot be written (more rows, columns or
    // characters than Excel 97 holds, no sheet name).
    Result toBytes() const;

    // Writes the workbook to the file at a path in the suite's form, replacing an
    // existing file atomically.
    std::optional<FileFailure> write(const QString &dataPath) const;

private:
    QString limitError() const;
    QByteArray workbookStream() const;

    QString m_sheetName;
    QList<QVariantList> m_rows;
};

} // namespace tarvin
