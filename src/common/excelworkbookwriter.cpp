#include "excelworkbookwriter.h"

#include "biffstream.h"
#include "biffstring.h"
#include "compoundfile.h"
#include "datafile.h"
#include "littleendian.h"
#include "sharedstringtable.h"

#include <algorithm>

namespace tarvin {
namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kWindow2 = 0x023E;

constexpr quint16 kWorkbookGlobals = 0x0005;
constexpr quint16 kWorksheet = 0x0010;
constexpr quint16 kUtf16CodePage = 1200;
// Excel expects 15 style formats before the first cell format.
constexpr quint16 kCellFormat = 15;

QString cleanSheetName(const QString &name)
{
    QString clean = name.left(ExcelWorkbookWriter::kMaximumSheetNameLength);
    if (clean.size() == ExcelWorkbookWriter::kMaximumSheetNameLength && clean.back().isHighSurrogate())
        clean.chop(1);
    for (QChar &c : clean) {
        if (QStringView(u":\\/?*[]").contains(c))
            c = QLatin1Char('_');
    }
    if (clean.startsWith(QLatin1Char('\'')))
        clean.front() = QLatin1Char('_');
    if (clean.endsWith(QLatin1Char('\'')))
        clean.back() = QLatin1Char('_');
    return clean;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isEmptyCell(const QVariant &value)
{
    return value.isNull() || (!isNumber(value) && value.toString().isEmpty());
}

QByteArray words(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (const quint16 value : values)
        LittleEndian::append(bytes, value);
    return bytes;
}

QByteArray beginning(quint16 substream)
{
    QByteArray data = words({0x0600, substream, 0x0DBB, 0x07CC});
    LittleEndian::append<quint32>(data, 0x00000041); // file history: written on Windows
    LittleEndian::append<quint32>(data, 0x00000006); // lowest BIFF version: 8
    return data;
}

QByteArray font()
{
    // Arial 10 pt, normal weight, automatic colour.
    QByteArray data = words({200, 0x0000, 0x7FFF, 400, 0x0000});
    data.append("\0\0\0\0", 4); // underline, family, character set, reserved
    data += BiffString::shortString(u"Arial");
    return data;
}

QByteArray cellFormat(quint16 fontIndex, quint16 protectionAndParent, quint8 usedAttributes)
{
    QByteArray data = words({fontIndex, 0x0000, protectionAndParent});
    data.append(char(0x20)); // aligned at the bottom
    data.append(2, '\0');    // rotation, indent
    data.append(char(usedAttributes));
    data.append(8, '\0');    // no borders
    LittleEndian::append<quint16>(data, 0x20C0); // pattern colours: window text and background
    return data;
}

void appendFormats(BiffStream &stream)
{
    for (int i = 0; i < 4; ++i)
        stream.appendRecord(kFont, font());
    // The styles Excel itself writes first: Normal, then fourteen outline styles.
    stream.appendRecord(kXf, cellFormat(0, 0xFFF5, 0x00));
    for (quint16 i = 1; i < kCellFormat; ++i)
        stream.appendRecord(kXf, cellFormat(i <= 2 ? 1 : i <= 4 ? 2 : 0, 0xFFF5, 0xF4));
    stream.appendRecord(kXf, cellFormat(0, 0x0001, 0x00));
    QByteArray normalStyle = words({0x8000});
    normalStyle.append("\x00\xFF", 2);
    stream.appendRecord(kStyle, normalStyle);
}

// Returns where the sheet's stream offset is to be filled in.
qsizetype appendGlobals(BiffStream &stream, const QString &sheetName, const SharedStringTable &strings)
{
    stream.appendRecord(kBof, beginning(kWorkbookGlobals));
    stream.appendRecord(kCodePage, words({kUtf16CodePage}));
    // Window position and size in twips, scroll bars and sheet tabs shown, first sheet active.
    stream.appendRecord(kWindow1, words({0, 0, 0x3FCF, 0x2A4E, 0x0038, 0, 0, 1, 600}));
    appendFormats(stream);
    const qsizetype sheetOffset = stream.size() + 4;
    QByteArray sheet(4, '\0');
    sheet.append(2, '\0'); // visible worksheet
    sheet += BiffString::shortString(sheetName);
    stream.appendRecord(kBoundSheet, sheet);
    strings.writeTo(stream);
    stream.appendRecord(kEof, {});
    return sheetOffset;
}

QByteArray dimensions(const QList<QVariantList> &rows)
{
    int firstRow = -1, lastRow = -1, firstColumn = ExcelWorkbookWriter::kMaximumColumns, lastColumn = -1;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            if (isEmptyCell(rows[r][c]))
                continue;
            if (firstRow < 0)
                firstRow = r;
            lastRow = r;
            firstColumn = std::min(firstColumn, c);
            lastColumn = std::max(lastColumn, c);
        }
    }
    QByteArray data;
    if (firstRow < 0) {
        data.fill('\0', 14);
        return data;
    }
    LittleEndian::append<quint32>(data, quint32(firstRow));
    LittleEndian::append<quint32>(data, quint32(lastRow + 1));
    data += words({quint16(firstColumn), quint16(lastColumn + 1), 0});
    return data;
}

void appendCell(BiffStream &stream, int row, int column, const QVariant &value, SharedStringTable &strings)
{
    QByteArray data = words({quint16(row), quint16(column), kCellFormat});
    if (isNumber(value)) {
        LittleEndian::append(data, value.toDouble());
        stream.appendRecord(kNumber, data);
    } else {
        LittleEndian::append<quint32>(data, strings.add(value.toString()));
        stream.appendRecord(kLabelSst, data);
    }
}

void appendSheet(BiffStream &stream, const QList<QVariantList> &rows, SharedStringTable &strings)
{
    stream.appendRecord(kBof, beginning(kWorksheet));
    stream.appendRecord(kDimensions, dimensions(rows));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            if (!isEmptyCell(rows[r][c]))
                appendCell(stream, r, c, rows[r][c], strings);
        }
    }
    // Grid lines, headings and zeros shown; the sheet selected.
    QByteArray window = words({0x06B6, 0, 0, 0x0040, 0, 0, 0});
    window.append(4, '\0');
    stream.appendRecord(kWindow2, window);
    stream.appendRecord(kEof, {});
}

} // namespace

ExcelWorkbookWriter::ExcelWorkbookWriter(const QString &sheetName)
    : m_sheetName(cleanSheetName(sheetName))
{
}

void ExcelWorkbookWriter::appendRow(const QVariantList &cells) { m_rows.append(cells); }

ExcelWorkbookWriter::Result ExcelWorkbookWriter::toBytes() const
{
    const QString error = limitError();
    if (!error.isEmpty())
        return {{}, error};
    return {CompoundFile::withSingleStream(QStringLiteral("Workbook"), workbookStream()), {}};
}

std::optional<FileFailure> ExcelWorkbookWriter::write(const QString &dataPath) const
{
    const Result result = toBytes();
    if (!result.ok())
        return FileFailure::at(dataPath, result.error);
    return DataFile::write(dataPath, result.bytes);
}

QString ExcelWorkbookWriter::limitError() const
{
    if (m_sheetName.isEmpty())
        return QStringLiteral("the worksheet has no name");
    if (m_rows.size() > kMaximumRows)
        return QStringLiteral("%1 rows; an Excel 97 worksheet holds at most %2").arg(m_rows.size()).arg(kMaximumRows);
    for (int r = 0; r < m_rows.size(); ++r) {
        const QVariantList &row = m_rows[r];
        if (row.size() > kMaximumColumns)
            return QStringLiteral("row %1 has %2 cells; an Excel 97 worksheet holds at most %3 columns")
                .arg(r + 1).arg(row.size()).arg(kMaximumColumns);
        for (int c = 0; c < row.size(); ++c) {
            if (isNumber(row[c]))
                continue;
            const qsizetype length = row[c].toString().size();
            if (length > kMaximumTextLength)
                return QStringLiteral("the text in row %1, column %2 has %3 characters; "
                                      "an Excel 97 cell holds at most %4")
                    .arg(r + 1).arg(c + 1).arg(length).arg(kMaximumTextLength);
        }
    }
    return {};
}

QByteArray ExcelWorkbookWriter::workbookStream() const
{
    SharedStringTable strings;
    BiffStream sheet;
    appendSheet(sheet, m_rows, strings);
    BiffStream globals;
    const qsizetype sheetOffset = appendGlobals(globals, m_sheetName, strings);
    globals.patchUInt32(sheetOffset, quint32(globals.size()));
    return globals.bytes() + sheet.bytes();
}

} // namespace tarvin
