/*
 * Reads worksheets by way of FreeXL, with a check of the raw file in front of it. The path runs
 * from checkBeforeOpening() through openNamed() and selectSheet() to readCells(), which hands the
 * rows to a handler one at a time. Helpers return an empty text for success or a bare reason, and
 * the class puts the file's path before that reason at the end. Each read opens the workbook anew
 * and closes it before returning; only the sheet names outlast it.
 */
#include "excelworkbookreader.h"

#include "compoundfile.h"
#include "datafile.h"
#include "datapath.h"
#include "filefailure.h"
#include "numberform.h"
#include "workbookstreamcheck.h"

#include <QFile>

#include <freexl.h>

#include <algorithm>
#include <memory>

namespace tarvin {
namespace {

// Lets unique_ptr close the workbook on every way out of a read; it does not call this for a null
// handle.
struct WorkbookCloser
{
    void operator()(const void *handle) const { freexl_close(handle); }
};
using Workbook = std::unique_ptr<const void, WorkbookCloser>;

const QString kNotExcel97 = QStringLiteral("not an Excel 97 workbook (.xls)");

// Codes that mean the file is of another kind share the text checkBeforeOpening() uses, so the
// user reads the same reason whichever step finds it.
QString openError(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("cannot be opened for reading");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
    case FREEXL_BIFF_INVALID_BOF:
        return kNotExcel97;
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("too large to be read");
    default:
        return QStringLiteral("damaged Excel workbook (FreeXL error %1)").arg(code);
    }
}

// Has to list the same cell types as cellText(): a type missing from one of them would give a text
// of kind Empty, or a kind without its text.
ExcelWorkbookReader::CellKind cellKind(const FreeXL_CellValue &cell)
{
    using Kind = ExcelWorkbookReader::CellKind;
    switch (cell.type) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE:
        return Kind::Number;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return Kind::Text;
    case FREEXL_CELL_DATE:
        return Kind::Date;
    case FREEXL_CELL_DATETIME:
        return Kind::DateTime;
    case FREEXL_CELL_TIME:
        return Kind::Time;
    default:
        return Kind::Empty;
    }
}

// FreeXL delivers dates and times as finished texts in text_value, like ordinary texts, so only
// the two number types need formatting.
QString cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return NumberForm::toInvariant(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return NumberForm::toInvariant(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    default:
        return {};
    }
}

// FreeXL crashes or misreads on some damage, so the file is checked before it sees it.
QString checkBeforeOpening(const QString &dataPath, std::optional<int> sheetToRead)
{
    // The whole file is read into memory for the check; FreeXL later opens it again by its path.
    const DataFile::ReadResult file = DataFile::read(dataPath);
    if (!file.ok())
        return file.error;
    const CompoundFile::StreamRead stream = CompoundFile::readStream(file.bytes, QStringLiteral("Workbook"));
    switch (stream.status) {
    case CompoundFile::StreamRead::Status::Ok:
        break;
    case CompoundFile::StreamRead::Status::Damaged:
        return QStringLiteral("damaged Excel workbook: %1").arg(stream.detail);
    // Both a file that is no Compound File and one without a "Workbook" stream end up here.
    default:
        return kNotExcel97;
    }
    // Without a sheet to read, as for the names alone, the check gets nullopt instead of an index.
    const WorkbookStreamCheck::Result check = WorkbookStreamCheck::check(stream.bytes, sheetToRead);
    switch (check.verdict) {
    case WorkbookStreamCheck::Verdict::Sound:
        return {};
    case WorkbookStreamCheck::Verdict::NotBiff8:
        return kNotExcel97;
    case WorkbookStreamCheck::Verdict::PasswordProtected:
        return QStringLiteral("the workbook is password protected");
    // The remaining verdicts bring their own reason.
    default:
        return check.detail;
    }
}

// The workbook opened, with the names of its worksheets, or the reason it cannot be.
QString openNamed(const QString &nativePath, Workbook &workbook, QStringList &sheetNames)
{
    const void *handle = nullptr;
    const int opened = freexl_open(QFile::encodeName(nativePath).constData(), &handle);
    // The handle is taken over before the result is looked at, so anything a failed open left in
    // it is closed too.
    workbook.reset(handle);
    if (opened != FREEXL_OK)
        return openError(opened);
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return QStringLiteral("the workbook holds no worksheet");
    // FreeXL numbers the worksheets in 16 bits.
    for (unsigned int i = 0; i < std::min(sheets, 0x10000u); ++i) {
        // The counter is wider than 16 bits on purpose: a quint16 would wrap to 0 after 65535 and
        // never reach a bound of 65536.
        const char *name = nullptr;
        const int named = freexl_get_worksheet_name(handle, quint16(i), &name);
        if (named != FREEXL_OK)
            return openError(named);
        sheetNames.append(QString::fromUtf8(name));
    }
    return {};
}

// The index counts from 0 and the message from 1: index 3 in a workbook of three sheets gives
// "there is no worksheet 4; the workbook holds 3". The range test also keeps the cast to 16 bits
// exact, as openNamed() lists at most 65536 names.
QString selectSheet(const void *handle, int sheet, qsizetype sheets)
{
    if (sheet < 0 || sheet >= sheets)
        return QStringLiteral("there is no worksheet %1; the workbook holds %2").arg(sheet + 1).arg(sheets);
    const int selected = freexl_select_active_worksheet(handle, quint16(sheet));
    return selected == FREEXL_OK ? QString() : openError(selected);
}

// The workbook checked and opened, with the names of its worksheets and the sheet to
// be read selected; or the reason it cannot be.
QString openWorkbook(const QString &dataPath, std::optional<int> sheet, Workbook &workbook, QStringList &sheetNames)
{
    // Each step runs only if those before it gave no error. The check must come first, since it
    // keeps damaged files away from FreeXL.
    QString error = checkBeforeOpening(dataPath, sheet);
    if (error.isEmpty())
        error = openNamed(DataPath::toNative(dataPath), workbook, sheetNames);
    // This asks whether a sheet was given, not whether it is nonzero, so sheet 0 is selected as
    // well.
    if (error.isEmpty() && sheet)
        error = selectSheet(workbook.get(), *sheet, sheetNames.size());
    return error;
}

QString readCells(const void *handle, const ExcelWorkbookReader::TypedRowHandler &handler)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    // The size and the cells are those of the active worksheet, so selectSheet() must have run
    // before.
    const int measured = freexl_worksheet_dimensions(handle, &rows, &columns);
    if (measured != FREEXL_OK)
        return openError(measured);
    QStringList cells;
    QList<ExcelWorkbookReader::CellKind> kinds;
    for (unsigned int r = 0; r < rows; ++r) {
        // The two lists are reused for every row; a handler that wants to keep a row has to copy
        // it.
        cells.clear();
        kinds.clear();
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            const int read = freexl_get_cell_value(handle, r, c, &cell);
            if (read != FREEXL_OK)
                return QStringLiteral("damaged Excel workbook: row %1, column %2 cannot be read (FreeXL error %3)")
                    .arg(r + 1).arg(c + 1).arg(read);
            cells.append(cellText(cell));
            kinds.append(cellKind(cell));
        }
        // A handler that stops early is no failure: the empty text returned below still means
        // success.
        if (!handler(int(r), cells, kinds))
            break;
    }
    return {};
}

} // namespace

ExcelWorkbookReader::ExcelWorkbookReader(const QString &dataPath) : m_dataPath(dataPath) {}

// Capturing the handler by reference is enough, because forEachTypedRow() is done with it when it
// returns.
QString ExcelWorkbookReader::forEachRow(const RowHandler &handler, int sheet)
{
    return forEachTypedRow([&handler](int row, const QStringList &cells, const QList<CellKind> &) {
        return handler(row, cells);
    }, sheet);
}

QString ExcelWorkbookReader::forEachTypedRow(const TypedRowHandler &handler, int sheet)
{
    // Cleared first, so that a failed read does not show the names of an earlier one. If only the
    // choice of the sheet fails, the list of names is filled all the same.
    m_sheetNames.clear();
    m_sheetName.clear();
    Workbook workbook;
    QString error = openWorkbook(m_dataPath, sheet, workbook, m_sheetNames);
    if (error.isEmpty()) {
        // The index is in range here, as openWorkbook() has selected that sheet without an error.
        m_sheetName = m_sheetNames[sheet];
        error = readCells(workbook.get(), handler);
    }
    return failureText(error);
}

QString ExcelWorkbookReader::readSheetNames()
{
    m_sheetNames.clear();
    m_sheetName.clear();
    Workbook workbook;
    return failureText(openWorkbook(m_dataPath, std::nullopt, workbook, m_sheetNames));
}

// An empty error must pass through unchanged; with the path put before it, success would look like
// a failure.
QString ExcelWorkbookReader::failureText(const QString &error) const
{
    return error.isEmpty() ? error : FileFailure::at(m_dataPath, error).text();
}

ExcelWorkbookReader::Rows ExcelWorkbookReader::readRows(int sheet)
{
    Rows result;
    result.error = forEachRow([&result](int, const QStringList &cells) {
        result.rows.append(cells);
        return true;
    }, sheet);
    // Rows handed over before an unreadable cell are dropped, so a caller gets the complete sheet
    // or nothing.
    if (!result.ok())
        result.rows.clear();
    return result;
}

} // namespace tarvin
