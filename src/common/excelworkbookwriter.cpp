/*
 * Collects worksheets as encoded records and joins them into one workbook stream inside a Compound
 * File. addSheet() and appendRow() work on the last sheet and share one string table across all
 * sheets. The first name or row that is refused is remembered, blocks further rows and becomes the
 * error of toBytes(). The stream begins with the globals, which must state where each sheet
 * starts, so those offsets are filled in once the sizes are known.
 */
#include "excelworkbookwriter.h"

#include "biffstream.h"
#include "biffstring.h"
#include "compoundfile.h"
#include "datafile.h"
#include "littleendian.h"

#include <numeric>

namespace tarvin {
namespace {

// Record types for BiffStream::appendRecord(), all used in the workbook globals.
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;

constexpr quint16 kUtf16CodePage = 1200;
constexpr quint16 kCellFormat = WorksheetRecords::kCellFormat;

using LittleEndian::words;

// The text cut to at most `length` characters, without half of a surrogate pair.
QString cutTo(const QString &text, qsizetype length)
{
    // If the last character kept is the first half of a pair, it goes too: a cut to 31 then gives
    // 30. The length must be at least 1, since back() needs a character; the callers here pass 20
    // or more.
    QString cut = text.left(length);
    if (cut.size() < text.size() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

// The cut comes first, so an apostrophe that only becomes the last character through it is still
// replaced. Each replacement is one for one and keeps the length within the limit. An empty name
// stays empty and is left to nameRefusal().
QString cleanSheetName(const QString &name)
{
    QString clean = cutTo(name, ExcelWorkbookWriter::kMaximumSheetNameLength);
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

QByteArray font()
{
    // Arial 10 pt, normal weight, automatic colour.
    QByteArray data = words({200, 0x0000, 0x7FFF, 400, 0x0000});
    // The length is given because the text would otherwise end at its first zero byte.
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
    // Formats are numbered in the order they are written. Stopping before kCellFormat gives the
    // format appended after the loop exactly that number. Formats 1 and 2 take font 1, formats 3
    // and 4 take font 2, and the others font 0.
    for (quint16 i = 1; i < kCellFormat; ++i)
        stream.appendRecord(kXf, cellFormat(i <= 2 ? 1 : i <= 4 ? 2 : 0, 0xFFF5, 0xF4));
    stream.appendRecord(kXf, cellFormat(0, 0x0001, 0x00));
    QByteArray normalStyle = words({0x8000});
    normalStyle.append("\x00\xFF", 2);
    stream.appendRecord(kStyle, normalStyle);
}

// Returns where each sheet's stream offset is to be filled in.
QList<qsizetype> appendGlobals(BiffStream &stream, const std::vector<WorksheetRecords> &sheets,
                               const SharedStringTable &strings)
{
    stream.appendBeginning(BiffStream::kWorkbookGlobals);
    stream.appendRecord(kCodePage, words({kUtf16CodePage}));
    // Window position and size in twips, scroll bars and sheet tabs shown, the first
    // sheet shown and the only one selected.
    stream.appendRecord(kWindow1, words({0, 0, 0x3FCF, 0x2A4E, 0x0038, 0, 0, 1, 600}));
    appendFormats(stream);
    QList<qsizetype> offsetFields;
    for (const WorksheetRecords &sheet : sheets) {
        // Must be noted before the record is appended: the record starts at the present end, and
        // its type and length take four bytes before the data. The offset is the first field of
        // that data, held open by the four zero bytes below.
        offsetFields.append(stream.size() + 4);
        QByteArray entry(4, '\0');
        entry.append(2, '\0'); // visible worksheet
        entry += BiffString::shortString(sheet.name());
        stream.appendRecord(kBoundSheet, entry);
    }
    strings.writeTo(stream);
    stream.appendEnd();
    return offsetFields;
}

qsizetype sizeOf(const QList<QByteArray> &parts)
{
    // The start value is a qsizetype because accumulate() sums in its type; a plain 0 would narrow
    // the sum to int.
    return std::accumulate(parts.begin(), parts.end(), qsizetype(0),
                           [](qsizetype size, const QByteArray &part) { return size + part.size(); });
}

} // namespace

// Going through addSheet() means there is a last sheet from the start, which sheetName(),
// rowCount() and appendRow() rely on.
ExcelWorkbookWriter::ExcelWorkbookWriter(const QString &sheetName) { addSheet(sheetName); }

// The base name is cut to leave room for the suffix: with number 12 the suffix "_12" takes 3
// characters, so 28 of a longer name remain and the total is 31. Cleaning comes after joining, so
// an apostrophe before the suffix is no longer at the end and stays.
QString ExcelWorkbookWriter::continuationSheetName(const QString &baseName, int number)
{
    Q_ASSERT(number >= 1);
    if (number == 1)
        return cleanSheetName(baseName);
    const QString suffix = QLatin1Char('_') + QString::number(number);
    return cleanSheetName(cutTo(baseName, kMaximumSheetNameLength - suffix.size()) + suffix);
}

void ExcelWorkbookWriter::addSheet(const QString &name)
{
    // The sheet is added even after a refusal, so the name and the count still follow the calls.
    // It also has to be in the list before nameRefusal(), which examines the last one.
    m_sheets.emplace_back(cleanSheetName(name));
    if (m_refusal)
        return;
    if (const QString reason = nameRefusal(); !reason.isEmpty())
        m_refusal = Refusal{sheetCount() - 1, reason};
}

// The row is encoded at once and its texts go to the string table shared by all sheets. An empty
// reason means the row was taken.
void ExcelWorkbookWriter::appendRow(const QVariantList &cells)
{
    if (m_refusal)
        return;
    if (const QString reason = m_sheets.back().appendRow(cells, m_strings); !reason.isEmpty())
        m_refusal = Refusal{sheetCount() - 1, reason};
}

// Leaves the writer as it is, so rows can be added afterwards and the file made again.
ExcelWorkbookWriter::Result ExcelWorkbookWriter::toBytes() const
{
    if (m_refusal)
        return {{}, refusalText()};
    return {CompoundFile::withSingleStreamInParts(QStringLiteral("Workbook"), workbookStream()), {}};
}

std::optional<FileFailure> ExcelWorkbookWriter::write(const QString &dataPath) const
{
    // The bytes are complete before the file is touched, so a refused workbook leaves an existing
    // file alone.
    const Result result = toBytes();
    if (!result.ok())
        return FileFailure::at(dataPath, result.error);
    return DataFile::write(dataPath, result.bytes);
}

// Why the last sheet begun cannot have its name.
QString ExcelWorkbookWriter::nameRefusal() const
{
    // Names are compared after cleaning, so "a/b" and "a?b" clash: both have become "a_b".
    const QString &name = sheetName();
    if (name.isEmpty())
        return QStringLiteral("the worksheet has no name");
    // Excel does not tell capitals from small letters in sheet names.
    for (int i = 0; i + 1 < sheetCount(); ++i) {
        if (m_sheets[i].name().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("worksheet %1 has the same name; Excel 97 refuses two worksheets of the same name")
                .arg(i + 1);
    }
    return {};
}

// May be called only while a refusal is set. The sheet is named only if there are several, by its
// number where it has no name.
QString ExcelWorkbookWriter::refusalText() const
{
    if (sheetCount() == 1)
        return m_refusal->reason;
    const QString &name = m_sheets[m_refusal->sheet].name();
    const QString sheet = name.isEmpty() ? QString::number(m_refusal->sheet + 1) : u'"' + name + u'"';
    return QStringLiteral("worksheet %1: %2").arg(sheet, m_refusal->reason);
}

// The sheets are encoded before the globals because their sizes decide the offsets. With globals
// of 1000 bytes and sheets of 300 and 500, the offsets are 1000 and 1300. Patching overwrites
// bytes in place, so the size of the globals taken before it stays right.
QList<QByteArray> ExcelWorkbookWriter::workbookStream() const
{
    QList<QByteArray> sheets;
    QList<qsizetype> sheetSizes;
    for (const WorksheetRecords &sheet : m_sheets) {
        // The argument is true for the first sheet alone, while no parts have been collected yet.
        const QList<QByteArray> parts = sheet.substream(sheets.isEmpty());
        sheetSizes.append(sizeOf(parts));
        sheets += parts;
    }
    BiffStream globals;
    const QList<qsizetype> offsetFields = appendGlobals(globals, m_sheets, m_strings);
    qsizetype offset = globals.size();
    for (int i = 0; i < offsetFields.size(); ++i) {
        globals.patchUInt32(offsetFields[i], quint32(offset));
        offset += sheetSizes[i];
    }
    // Joining the lists shares the byte arrays instead of copying them, so the sheets' bytes are
    // not duplicated here.
    return QList<QByteArray>{globals.bytes()} + sheets;
}

} // namespace tarvin
