/*
 * Makes three price lists from one tab-separated table. Every row is first brought to exactly 27
 * fields, which lets the later steps index fields without checking. A single pass over the items
 * then fills three writers in memory, and the files are written one after another once it is done,
 * so those before a failed one remain.
 */
#include "demopricelists.h"

#include "calcconfig/calcconfig.h"
#include "common/datafile.h"
#include "common/excelworkbookwriter.h"
#include "common/linefilewriter.h"

#include <QDir>
#include <QVariant>

namespace tarvin {
namespace {

constexpr int kFields = 27;
constexpr int kShortFields = 10;

QList<QStringList> tableRows(const QString &table)
{
    QList<QStringList> rows;
    for (const QString &line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList fields = line.split(QLatin1Char('\t'));
        // A line of 25 fields gets two empty ones; of a line of 30 the last three are dropped
        // below.
        while (fields.size() < kFields)
            fields << QString();
        rows << fields.mid(0, kFields);
    }
    return rows;
}

// The field at its column borders; what does not fit is cut, the rest blank-filled.
QString fixedWidthLine(const QStringList &fields, const CalcConfig &definition)
{
    QString line;
    for (int i = 1; i <= 9; ++i) {
        const int start = int(definition.ImportSpalteStart[i]);
        // Both borders are 1-based and inclusive: 5 to 8 is a width of 4. A start or width below 1
        // leaves the field out.
        const int width = definition.ImportSpalteEnde[i] - start + 1;
        if (start < 1 || width < 1)
            continue;
        // Pads the line to the column before the start, or cuts it there when an earlier field
        // reaches further. ABCDEF at 5 to 8 in an empty line gives four blanks and ABCD.
        line = line.leftJustified(start - 1, QLatin1Char(' '), true);
        line += fields.at(i - 1).leftJustified(width, QLatin1Char(' '), true);
    }
    return line;
}

// A cell as the workbook holds it: numbers as numbers, everything else as text.
QVariant cell(const QString &text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? QVariant(value) : QVariant(text);
}

QVariantList cells(const QStringList &fields, int count)
{
    QVariantList row;
    for (int i = 0; i < count; ++i)
        row << cell(fields.at(i));
    return row;
}

} // namespace

std::optional<FileFailure> WriteDemoPriceLists(const QString &dataRoot, const QString &table,
                                               const CalcConfig &definition)
{
    const QString folder = dataRoot + QStringLiteral("QZ_MATDAT\\");
    const QList<QStringList> rows = tableRows(table);
    // Blank lines do not count as rows. A heading alone passes and gives lists without items.
    if (rows.isEmpty())
        return FileFailure::at(folder, QStringLiteral("the demo price list is empty"));
    QDir().mkpath(DataFile::fullPath(folder));

    LineFileWriter fixedWidth;
    ExcelWorkbookWriter standard(QStringLiteral("artlist"));
    ExcelWorkbookWriter longList(QStringLiteral("artlist_long"));
    longList.appendRow(cells(rows.first(), kFields));
    for (const QStringList &fields : rows.mid(1)) {
        fixedWidth.text(fixedWidthLine(fields, definition));
        standard.appendRow(cells(fields, kShortFields));
        longList.appendRow(cells(fields, kFields));
    }
    if (auto failure = DataFile::write(folder + QStringLiteral("ARTLIST.TXT"), fixedWidth.bytes()))
        return failure;
    if (auto failure = standard.write(folder + QStringLiteral("artlist.xls")))
        return failure;
    return longList.write(folder + QStringLiteral("artlist_long.xls"));
}

} // namespace tarvin
