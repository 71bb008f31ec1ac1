#include "workbookstreamcheck.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <optional>

namespace tarvin::WorkbookStreamCheck {
namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kBlank = 0x0201;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kMulBlank = 0x00BE;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kRString = 0x00D6;
constexpr quint16 kFormulaText = 0x0207;

constexpr quint16 kBiff8 = 0x0600;
constexpr quint32 kMaximumRows = 65536;
constexpr quint32 kMaximumColumns = 256;
// 9999-12-31, the last day Excel counts. FreeXL counts up to a date day by day, so
// a larger number in a date format takes it seconds.
constexpr double kLastDay = 2958465;

quint16 word(QByteArrayView data, qsizetype offset) { return qFromLittleEndian<quint16>(data.data() + offset); }
quint32 dword(QByteArrayView data, qsizetype offset) { return qFromLittleEndian<quint32>(data.data() + offset); }

// A text with a count of `countSize` bytes and an option byte at `offset`: does it fit?
bool textFits(QByteArrayView data, qsizetype offset, int countSize)
{
    if (data.size() < offset + countSize + 1)
        return false;
    const quint32 count = countSize == 1 ? quint8(data[offset]) : word(data, offset);
    const quint8 option = quint8(data[offset + countSize]);
    return data.size() >= offset + countSize + 1 + qsizetype(count) * ((option & 1) ? 2 : 1);
}

// The number of an RK value: an integer or the upper half of a double, either
// perhaps in hundredths.
double rkValue(quint32 rk)
{
    const double value = (rk & 2) ? double(qint32(rk) >> 2) : std::bit_cast<double>(quint64(rk & ~3u) << 32);
    return (rk & 1) ? value / 100 : value;
}

// The built-in number formats FreeXL gives as dates, with or without the time.
bool isBuiltInDate(quint16 format) { return (format >= 14 && format <= 17) || format == 22; }

// FreeXL takes a number format of a workbook for a date when its text has a month
// and a year or a day: the letters m, y, d in either case, wherever they stand.
bool looksLikeDate(QByteArrayView text)
{
    const auto has = [text](char letter) { return text.contains(letter) || text.contains(char(letter - 'a' + 'A')); };
    return has('m') && (has('y') || has('d'));
}

bool isPadding(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

struct Record
{
    quint16 type = 0;
    QByteArrayView data;
    qsizetype offset = 0;
};

// The SST data and its CONTINUE records, read across their borders.
class StringTableReader
{
public:
    explicit StringTableReader(QList<QByteArrayView> parts) : m_parts(std::move(parts)) {}

    int crossings() const { return m_crossings; }
    qsizetype leftInPart() const { return m_parts[m_part].size() - m_pos; }

    bool nextPart()
    {
        if (m_part + 1 >= m_parts.size())
            return false;
        ++m_part;
        m_pos = 0;
        return true;
    }

    // Bytes within the current part.
    std::optional<QByteArrayView> take(qsizetype count)
    {
        if (leftInPart() < count)
            return std::nullopt;
        const QByteArrayView bytes = m_parts[m_part].sliced(m_pos, count);
        m_pos += count;
        return bytes;
    }

    // Bytes that may run on over the following parts (formatting runs, extended data).
    bool skip(qint64 count)
    {
        while (count > leftInPart()) {
            count -= leftInPart();
            if (!nextPart())
                return false;
        }
        m_pos += count;
        return true;
    }

    // Characters: each further part starts with the option byte again.
    bool skipCharacters(quint32 count, quint8 option)
    {
        m_crossings = 0;
        for (;;) {
            const qsizetype size = (option & 1) ? 2 : 1;
            const qsizetype here = std::min<qsizetype>(count, leftInPart() / size);
            m_pos += here * size;
            count -= quint32(here);
            if (count == 0)
                return true;
            if (!nextPart())
                return false;
            ++m_crossings;
            const auto repeated = take(1);
            if (!repeated || (quint8((*repeated)[0]) & ~1))
                return false;
            option = quint8((*repeated)[0]);
        }
    }

private:
    QList<QByteArrayView> m_parts;
    qsizetype m_part = 0;
    qsizetype m_pos = 0;
    int m_crossings = 0;
};

class Checker
{
public:
    Checker(QByteArrayView stream, std::optional<int> sheetToRead) : m_stream(stream), m_sheetToRead(sheetToRead) {}

    Result run()
    {
        const std::optional<Record> first = recordAt(0);
        if (!first || first->type != kBof || first->data.size() < 8 || word(first->data, 0) != kBiff8)
            return {Verdict::NotBiff8, {}};
        for (qsizetype pos = 0; m_result.verdict == Verdict::Sound && pos + 4 <= m_stream.size();) {
            const std::optional<Record> record = recordAt(pos);
            if (!record) {
                unreadable(QStringLiteral("the record at byte %1 runs past the end of the workbook").arg(pos));
                break;
            }
            // FreeXL ends the stream at a record of type and length 0, as the
            // padding after the last record holds them; nothing may follow but padding.
            if (record->type == 0 && record->data.isEmpty()) {
                if (!isPadding(m_stream.sliced(pos)))
                    damaged(*record);
                break;
            }
            pos = checkRecord(*record);
        }
        if (m_result.verdict == Verdict::Sound)
            checkSheetOffsets();
        if (m_result.verdict == Verdict::Sound)
            checkLateDays();
        if (m_result.verdict == Verdict::Sound && m_sheetToRead)
            checkFormulas(*m_sheetToRead);
        return m_result;
    }

private:
    std::optional<Record> recordAt(qsizetype pos) const
    {
        if (pos + 4 > m_stream.size())
            return std::nullopt;
        const quint16 length = word(m_stream, pos + 2);
        if (pos + 4 + length > m_stream.size())
            return std::nullopt;
        return Record{word(m_stream, pos), m_stream.sliced(pos + 4, length), pos};
    }

    static qsizetype end(const Record &record) { return record.offset + 4 + record.data.size(); }

    void unreadable(const QString &detail) { m_result = {Verdict::Unreadable, detail}; }

    void damaged(const Record &record)
    {
        unreadable(QStringLiteral("damaged record %1 at byte %2")
                       .arg(record.type, 4, 16, QLatin1Char('0')).arg(record.offset));
    }

    // Returns where the next record starts.
    qsizetype checkRecord(const Record &record)
    {
        switch (record.type) {
        case kSst:
            return checkStringTable(record);
        case kFilePass:
            m_result = {Verdict::PasswordProtected, {}};
            break;
        case kBof:
            checkAtLeast(record, 8);
            // FreeXL begins a substream only at the start or after the end of another.
            if (m_inSubstream)
                damaged(record);
            m_inSubstream = true;
            m_bofOffsets.insert(record.offset);
            m_substream = record.offset;
            m_dimensions.reset();
            m_cells.clear();
            break;
        case kEof:
            m_inSubstream = false;
            break;
        case kCodePage:
        case kDateMode:
            checkAtLeast(record, 2);
            break;
        case kFont:
            checkText(record, 14, 1);
            break;
        case kFormat:
            checkText(record, 2, 2);
            if (m_result.verdict == Verdict::Sound && looksLikeDate(record.data.sliced(5)))
                m_dateFormats.insert(word(record.data, 0));
            break;
        case kFormulaText:
            checkText(record, 0, 2);
            break;
        case kXf:
            checkExactly(record, 20);
            if (m_result.verdict == Verdict::Sound)
                m_cellFormats.append(word(record.data, 2));
            break;
        case kBoundSheet:
            checkText(record, 6, 1);
            if (record.data.size() >= 4)
                m_sheetOffsets.append(dword(record.data, 0));
            break;
        case kDimensions:
            checkDimensions(record);
            break;
        default:
            checkCell(record);
            break;
        }
        return end(record);
    }

    void checkAtLeast(const Record &record, qsizetype size)
    {
        if (record.data.size() < size)
            damaged(record);
    }

    void checkExactly(const Record &record, qsizetype size)
    {
        if (record.data.size() != size)
            damaged(record);
    }

    void checkText(const Record &record, qsizetype offset, int countSize)
    {
        if (!textFits(record.data, offset, countSize))
            damaged(record);
    }

    // FreeXL makes room for a sheet's cells at each DIMENSIONS record, dropping what
    // the one before held.
    void checkDimensions(const Record &record)
    {
        checkExactly(record, 14);
        if (m_measured.contains(m_substream))
            damaged(record);
        if (m_result.verdict != Verdict::Sound)
            return;
        const Dimensions dimensions{dword(record.data, 0), dword(record.data, 4),
                                    word(record.data, 8), word(record.data, 10)};
        if (dimensions.firstRow > dimensions.endRow || dimensions.endRow > kMaximumRows
            || dimensions.firstColumn > dimensions.endColumn || dimensions.endColumn > kMaximumColumns)
            return damaged(record);
        m_dimensions = dimensions;
        m_measured.insert(m_substream);
    }

    void checkCell(const Record &record)
    {
        switch (record.type) {
        case kBlank:
            return checkSingleCell(record, 6);
        case kBoolErr:
            return checkSingleCell(record, 8);
        case kRk:
        case kNumber:
        case kMulRk:
            return checkNumbers(record);
        case kFormula:
            checkSingleCell(record, 20, true);
            if (!m_firstFormulas.contains(m_substream))
                m_firstFormulas.insert(m_substream, {word(record.data, 0), word(record.data, 2)});
            return;
        case kLabelSst:
            checkSingleCell(record, 10);
            if (m_result.verdict == Verdict::Sound && dword(record.data, 6) >= m_sharedTexts)
                damaged(record);
            return;
        case kLabel:
        case kRString:
            checkSingleCell(record, 6, true);
            return checkText(record, 6, 2);
        case kMulBlank:
            return checkCellRun(record, 2);
        default:
            return;
        }
    }

    bool inSheet(quint32 row, quint32 column) const
    {
        return m_dimensions && row >= m_dimensions->firstRow && row < m_dimensions->endRow
               && column >= m_dimensions->firstColumn && column < m_dimensions->endColumn;
    }

    // FreeXL puts the value of a cell given twice over the first, and the text it
    // made of the first (a date, a label) is lost.
    bool givenBefore(quint32 row, quint32 column)
    {
        const qsizetype given = m_cells.size();
        m_cells.insert(row * kMaximumColumns + column);
        return m_cells.size() == given;
    }

    void checkSingleCell(const Record &record, qsizetype size, bool orLonger = false)
    {
        if (record.data.size() < size || (!orLonger && record.data.size() != size)
            || !inSheet(word(record.data, 0), word(record.data, 2)) || word(record.data, 4) >= m_cellFormats.size()
            || givenBefore(word(record.data, 0), word(record.data, 2)))
            damaged(record);
    }

    // MULRK and MULBLANK: row, first column, one entry per cell, last column.
    void checkCellRun(const Record &record, qsizetype entrySize)
    {
        const qsizetype entriesSize = record.data.size() - 6;
        if (entriesSize < entrySize || entriesSize % entrySize != 0)
            return damaged(record);
        const quint32 row = word(record.data, 0);
        const quint32 first = word(record.data, 2);
        const quint32 last = word(record.data, record.data.size() - 2);
        if (last != first + entriesSize / entrySize - 1 || !inSheet(row, first) || !inSheet(row, last))
            return damaged(record);
        for (qsizetype offset = 4, column = first; offset < record.data.size() - 2; offset += entrySize, ++column) {
            if (word(record.data, offset) >= m_cellFormats.size() || givenBefore(row, quint32(column)))
                return damaged(record);
        }
    }

    // RK, NUMBER and MULRK: the cells, then their numbers.
    void checkNumbers(const Record &record)
    {
        if (record.type == kMulRk)
            checkCellRun(record, 6);
        else
            checkSingleCell(record, record.type == kRk ? 10 : 14);
        if (m_result.verdict != Verdict::Sound)
            return;
        if (record.type == kNumber)
            return noteNumber(record, 4, std::bit_cast<double>(qFromLittleEndian<quint64>(record.data.data() + 6)),
                              word(record.data, 2));
        if (record.type == kRk)
            return noteNumber(record, 4, rkValue(dword(record.data, 6)), word(record.data, 2));
        for (qsizetype offset = 4, column = word(record.data, 2); offset < record.data.size() - 2; offset += 6, ++column)
            noteNumber(record, offset, rkValue(dword(record.data, offset + 2)), quint32(column));
    }

    // A number beyond the last day, with the cell format at `format` in the record:
    // whether the format is a date is known once every format has been read.
    void noteNumber(const Record &record, qsizetype format, double value, quint32 column)
    {
        if (value > kLastDay)
            m_lateDays.append({word(record.data, format), word(record.data, 0), column});
    }

    void checkLateDays()
    {
        for (const LateDay &day : std::as_const(m_lateDays)) {
            const quint16 format = m_cellFormats.value(day.cellFormat);
            if (isBuiltInDate(format) || m_dateFormats.contains(format))
                return unreadable(QStringLiteral("row %1, column %2 holds a date after 9999-12-31, which FreeXL "
                                                 "cannot read").arg(day.row + 1).arg(day.column + 1));
        }
    }

    qsizetype checkStringTable(const Record &sst)
    {
        QList<QByteArrayView> parts{sst.data};
        qsizetype next = end(sst);
        for (std::optional<Record> more = recordAt(next); more && more->type == kContinue; more = recordAt(next)) {
            parts.append(more->data);
            next = end(*more);
        }
        if (sst.data.size() < 8) {
            damaged(sst);
            return next;
        }
        m_sharedTexts = dword(sst.data, 4);
        StringTableReader reader(parts);
        reader.take(8);
        for (quint32 i = 0; i < m_sharedTexts && m_result.verdict == Verdict::Sound; ++i)
            checkSharedText(reader, i, sst);
        return next;
    }

    void checkSharedText(StringTableReader &reader, quint32 index, const Record &sst)
    {
        if (reader.leftInPart() == 0 && !reader.nextPart())
            return damaged(sst);
        const std::optional<QByteArrayView> header = reader.take(3);
        if (!header)
            return damaged(sst);
        const quint32 count = word(*header, 0);
        const quint8 option = quint8((*header)[2]);
        // Only the wide-character, extended-data and formatting-run flags exist.
        if (option & ~0x0D)
            return damaged(sst);
        const std::optional<QByteArrayView> runs = reader.take((option & 0x08) ? 2 : 0);
        const std::optional<QByteArrayView> extended = reader.take((option & 0x04) ? 4 : 0);
        if (!runs || !extended || !reader.skipCharacters(count, option)
            || !reader.skip((option & 0x08) ? 4 * qint64(word(*runs, 0)) : 0)
            || !reader.skip((option & 0x04) ? qint64(dword(*extended, 0)) : 0))
            return damaged(sst);
        if (reader.crossings() > 1)
            unreadable(QStringLiteral("text %1 of the shared strings has %2 characters; FreeXL misreads a "
                                      "text that runs on over more than two records")
                           .arg(index + 1).arg(count));
    }

    // FreeXL gives a formula cell as empty, so the sheet to be read may hold none.
    void checkFormulas(int sheet)
    {
        const auto formula = m_firstFormulas.constFind(m_sheetOffsets.value(sheet, quint32(-1)));
        if (formula == m_firstFormulas.constEnd())
            return;
        const QString name
            = sheet == 0 ? QStringLiteral("the first worksheet") : QStringLiteral("worksheet %1").arg(sheet + 1);
        unreadable(QStringLiteral("%1 holds formulas (the first in row %2, column %3), whose results FreeXL cannot "
                                  "read; save the sheet with values instead of formulas")
                       .arg(name).arg(formula->first + 1).arg(formula->second + 1));
    }

    // FreeXL gives a sheet without dimensions of its own the room of the last sheet
    // read, whose cells are lost.
    void checkSheetOffsets()
    {
        for (const quint32 offset : m_sheetOffsets) {
            if (!m_bofOffsets.contains(offset))
                return unreadable(QStringLiteral("a worksheet starts at byte %1, where no worksheet is").arg(offset));
            if (!m_measured.contains(offset))
                return unreadable(QStringLiteral("the worksheet at byte %1 has no dimensions of its own").arg(offset));
        }
    }

    struct LateDay
    {
        quint16 cellFormat;
        quint32 row;
        quint32 column;
    };

    struct Dimensions
    {
        quint32 firstRow;
        quint32 endRow;
        quint32 firstColumn;
        quint32 endColumn;
    };

    QByteArrayView m_stream;
    std::optional<int> m_sheetToRead;
    Result m_result;
    QList<quint16> m_cellFormats; // the number format of each cell format (XF)
    QSet<quint16> m_dateFormats;  // the workbook's number formats that FreeXL takes for dates
    QList<LateDay> m_lateDays;
    quint32 m_sharedTexts = 0;
    std::optional<Dimensions> m_dimensions;
    QSet<quint32> m_cells; // row * 256 + column of every cell given in the substream
    qsizetype m_substream = 0;
    QHash<qsizetype, QPair<quint32, quint32>> m_firstFormulas; // substream -> row and column
    QSet<qsizetype> m_bofOffsets;
    QSet<qsizetype> m_measured; // the substreams with their DIMENSIONS
    bool m_inSubstream = false;
    QList<quint32> m_sheetOffsets;
};

} // namespace

Result check(QByteArrayView stream, std::optional<int> sheetToRead)
{
    return Checker(stream, sheetToRead).run();
}

} // namespace tarvin::WorkbookStreamCheck
