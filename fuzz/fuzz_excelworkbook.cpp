// The input as the Excel price list QZ_matdat\artlist.xls below the fuzz tree: the
// names of its worksheets, then the rows of each worksheet, every cell text looked
// at. Whatever the file holds, the reader gives the rows or a reason about that
// file; the rows of a sheet come in their order and each is as wide as the sheet.
#include "common/excelworkbookreader.h"
#include "fuzzfiles.h"
#include "fuzztree.h"

#include <algorithm>

using namespace tarvin;

namespace {

// Opening a sheet reads the whole workbook again, and a sheet may hold 65536 rows
// of 256 cells: beyond these, one input would take seconds, and what the reader
// does there it did for the sheets and cells before.
constexpr int kSheetsRead = 8;
constexpr int kCellsRead = 20000;

// The reader only looks at the file, so one tree serves every input.
const fuzz::FuzzTree &tree()
{
    static const fuzz::FuzzTree tree;
    return tree;
}

void checkError(const QString &error, const char *step)
{
    static const QString about = tree().dataRoot().chopped(1) + QLatin1Char('/')
                                 + fuzz::priceListWorkbook().replace(QLatin1Char('\\'), QLatin1Char('/'))
                                 + QStringLiteral(": ");
    if (!error.isEmpty() && (!error.startsWith(about) || error.size() == about.size()))
        qFatal("%s gave an error that names no reason about the file: %s", step, qPrintable(error));
}

// Characters looked at, so that every cell text is read to its end.
volatile char16_t g_cellCharacters;

// Reads one worksheet within what is left of the cells; false once they are spent.
bool readSheet(ExcelWorkbookReader &reader, const QStringList &names, int sheet, int &cellsLeft)
{
    int expectedRow = 0;
    qsizetype width = -1;
    const QString error = reader.forEachRow([&](int row, const QStringList &cells) {
        if (row != expectedRow++)
            qFatal("worksheet %d: row %d came where row %d belongs", sheet + 1, row, expectedRow - 1);
        if (width < 0)
            width = cells.size();
        if (cells.size() != width)
            qFatal("worksheet %d: row %d has %lld cells, the first row %lld", sheet + 1, row,
                   qlonglong(cells.size()), qlonglong(width));
        for (const QString &cell : cells) {
            for (const QChar c : cell)
                g_cellCharacters = c.unicode();
        }
        cellsLeft -= std::max<int>(1, int(cells.size()));
        return cellsLeft > 0;
    }, sheet);
    checkError(error, "reading the rows");
    if (error.isEmpty() && (reader.sheetNames() != names || reader.sheetName() != names[sheet]))
        qFatal("worksheet %d was read as \"%s\" of %lld sheets; the names gave \"%s\" of %lld", sheet + 1,
               qPrintable(reader.sheetName()), qlonglong(reader.sheetNames().size()), qPrintable(names[sheet]),
               qlonglong(names.size()));
    return cellsLeft > 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString dataPath = fuzz::priceListWorkbook();
    tree().write(dataPath, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    ExcelWorkbookReader reader(tree().dataRoot() + dataPath);
    const QString namesError = reader.readSheetNames();
    checkError(namesError, "reading the sheet names");
    if (!namesError.isEmpty()) {
        // Reading rows checks everything the names do and more.
        if (reader.forEachRow([](int, const QStringList &) { return false; }).isEmpty())
            qFatal("the rows of a workbook were read whose sheet names were refused: %s", qPrintable(namesError));
        return 0;
    }
    const QStringList names = reader.sheetNames();
    if (names.isEmpty())
        qFatal("a workbook was opened without a worksheet");
    int cellsLeft = kCellsRead;
    for (int sheet = 0; sheet < std::min<int>(int(names.size()), kSheetsRead); ++sheet) {
        if (!readSheet(reader, names, sheet, cellsLeft))
            break;
    }
    return 0;
}
