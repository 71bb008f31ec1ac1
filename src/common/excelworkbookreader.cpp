#include "excelworkbookreader.h"

#include "compoundfile.h"
#include "datafile.h"
#include "datapath.h"
#include "filefailure.h"
#include "numberform.h"
#include "workbookstreamcheck.h"

#include <QFile>

#include <freexl.h>

#include <memory>

namespace tarvin {
namespace {

struct WorkbookCloser
{
    void operator()(const void *handle) const { freexl_close(handle); }
};
using Workbook = std::unique_ptr<const void, WorkbookCloser>;

const QString kNotExcel97 = QStringLiteral("not an Excel 97 workbook (.xls)");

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
QString checkBeforeOpening(const QString &dataPath)
{
    const DataFile::ReadResult file = DataFile::read(dataPath);
    if (!file.ok())
        return file.error;
    const CompoundFile::StreamRead stream = CompoundFile::readStream(file.bytes, QStringLiteral("Workbook"));
    switch (stream.status) {
    case CompoundFile::StreamRead::Status::Ok:
        break;
    case CompoundFile::StreamRead::Status::Damaged:
        return QStringLiteral("damaged Excel workbook: %1").arg(stream.detail);
    default:
        return kNotExcel97;
    }
    const WorkbookStreamCheck::Result check = WorkbookStreamCheck::check(stream.bytes);
    switch (check.verdict) {
    case WorkbookStreamCheck::Verdict::Sound:
        return {};
    case WorkbookStreamCheck::Verdict::NotBiff8:
        return kNotExcel97;
    case WorkbookStreamCheck::Verdict::PasswordProtected:
        return QStringLiteral("the workbook is password protected");
    default:
        return check.detail;
    }
}

// The workbook opened on its first worksheet, or the reason it cannot be.
QString openFirstSheet(const QString &nativePath, Workbook &workbook, QString &sheetName)
{
    const void *handle = nullptr;
    const int opened = freexl_open(QFile::encodeName(nativePath).constData(), &handle);
    workbook.reset(handle);
    if (opened != FREEXL_OK)
        return openError(opened);
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return QStringLiteral("the workbook holds no worksheet");
    const int selected = freexl_select_active_worksheet(handle, 0);
    if (selected != FREEXL_OK)
        return openError(selected);
    const char *name = nullptr;
    const int named = freexl_get_worksheet_name(handle, 0, &name);
    if (named != FREEXL_OK)
        return openError(named);
    sheetName = QString::fromUtf8(name);
    return {};
}

QString readCells(const void *handle, const ExcelWorkbookReader::RowHandler &handler)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    const int measured = freexl_worksheet_dimensions(handle, &rows, &columns);
    if (measured != FREEXL_OK)
        return openError(measured);
    QStringList cells;
    for (unsigned int r = 0; r < rows; ++r) {
        cells.clear();
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            const int read = freexl_get_cell_value(handle, r, c, &cell);
            if (read != FREEXL_OK)
                return QStringLiteral("damaged Excel workbook: row %1, column %2 cannot be read (FreeXL error %3)")
                    .arg(r + 1).arg(c + 1).arg(read);
            cells.append(cellText(cell));
        }
        if (!handler(int(r), cells))
            break;
    }
    return {};
}

} // namespace

ExcelWorkbookReader::ExcelWorkbookReader(const QString &dataPath) : m_dataPath(dataPath) {}

QString ExcelWorkbookReader::forEachRow(const RowHandler &handler)
{
    m_sheetName.clear();
    Workbook workbook;
    QString error = checkBeforeOpening(m_dataPath);
    if (error.isEmpty())
        error = openFirstSheet(DataPath::toNative(m_dataPath), workbook, m_sheetName);
    if (error.isEmpty())
        error = readCells(workbook.get(), handler);
    return error.isEmpty() ? error : FileFailure::at(m_dataPath, error).text();
}

ExcelWorkbookReader::Rows ExcelWorkbookReader::readRows()
{
    Rows result;
    result.error = forEachRow([&result](int, const QStringList &cells) {
        result.rows.append(cells);
        return true;
    });
    if (!result.ok())
        result.rows.clear();
    return result;
}

} // namespace tarvin
