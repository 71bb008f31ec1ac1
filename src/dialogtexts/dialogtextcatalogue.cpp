/*
 * Keeps the dialog texts in memory and describes, in constant tables, how the file of each block
 * is laid out. The constructor sizes rows of empty entries from kBlocks; the file reader then
 * walks the same layouts through blocks() and stores each value with setEntry(). Lookups turn a
 * block key into its position in kBlocks and use that position in m_blocks, so both must keep the
 * same order. An unknown key or an index out of range gives an empty text, or stores nothing.
 */
#include "dialogtextcatalogue.h"

#include <algorithm>
#include <array>

namespace tarvin {
namespace {

using Unit = ListReadStep::Unit;
// List numbers start at 1, which leaves 0 free to mean that a value is read and thrown away.
constexpr int kDropped = ListReadStep::kNoList;

constexpr ListReadStep items(int list, int first, int last)
{
    return {.unit = Unit::Item, .list = list, .first = first, .last = last};
}
constexpr ListReadStep lines(int list, int first, int last)
{
    return {.unit = Unit::Line, .list = list, .first = first, .last = last};
}
constexpr ListReadStep linePairs(int list, int pairedList, int first, int last)
{
    return {.unit = Unit::Line, .list = list, .first = first, .last = last, .pairedList = pairedList};
}
constexpr ListReadStep dropItems(int count) { return items(kDropped, 1, count); }
constexpr ListReadStep dropLines(int count) { return lines(kDropped, 1, count); }

// Last entry per list, list 1 first. These set the storage size, while the steps decide what is
// filled; a step reaching past its list's last entry would lose those values in setEntry().
constexpr std::array kFtConfigLast = {53, 8, 3, 21, 17};
// Values are consumed strictly in sequence, so one wrong count shifts every later text. Here 2
// dropped items, 53 of list 1 and 1 more dropped put entry 1 of list 2 at item 57.
constexpr std::array kFtConfigSteps = {
    dropItems(2), items(1, 1, 53), dropItems(1), items(2, 1, 8),  dropItems(1), items(3, 1, 3),
    dropItems(1), items(4, 1, 21), dropItems(1), items(5, 1, 17), dropItems(1),
};

// The second line is read as an item, so a comma in it ends the drop there.
constexpr std::array kFtdial1Last = {24, 25, 26, 28, 30, 26, 4};
// Lists 2, 3 and 4 start at entry 0, so the first line after the dropped one lands there and line
// n lands at entry n - 1. List 5 has room up to entry 30, but its step fills only 1..16.
constexpr std::array kFtdial1Steps = {
    dropLines(1),    dropItems(1),  lines(1, 1, 24), dropLines(1),    lines(2, 0, 24),
    dropLines(1),    lines(3, 0, 25), dropLines(1),  lines(4, 0, 27), dropLines(1),
    lines(5, 1, 16), dropLines(1),  lines(6, 1, 26), dropLines(1),    lines(7, 1, 4),
    dropLines(1),
};

constexpr std::array kFtdial2Last = {25, 25, 13, 8, 8, 6, 3, 23, 28, 28, 20, 20};
// The last two pair steps fill lists 9 and 10, then 11 and 12, from alternating lines: 56 lines
// for entries 1..28 and 38 lines for entries 1..19.
constexpr std::array kFtdial2Steps = {
    dropLines(2),    lines(1, 0, 24), dropLines(1), lines(2, 1, 24), dropLines(1),
    lines(3, 1, 13), dropLines(1),    lines(4, 1, 8), dropLines(1),  lines(5, 1, 7),
    dropLines(1),    lines(6, 1, 6),  dropLines(1), lines(7, 1, 3),  dropLines(1),
    lines(8, 1, 23), dropLines(1),    linePairs(9, 10, 1, 28),       dropLines(1),
    linePairs(11, 12, 1, 19),         dropLines(1),
};

constexpr DialogBlockLayout numbered(const char *key, int lineCount, int last)
{
    return {.key = QLatin1StringView(key), .form = DialogBlockForm::Numbered, .lines = lineCount,
            .lastIndex = last};
}
constexpr DialogBlockLayout longNumbered(const char *key, int lineCount, int last)
{
    return {.key = QLatin1StringView(key), .form = DialogBlockForm::LongNumbered, .lines = lineCount,
            .lastIndex = last};
}
constexpr DialogBlockLayout twoIndex(const char *key, int lineCount, int lastFirst, int lastSecond)
{
    // The second index goes into lastIndex because it is the column within a row; the first index
    // selects the row.
    return {.key = QLatin1StringView(key), .form = DialogBlockForm::TwoIndex, .lines = lineCount,
            .lastIndex = lastSecond, .lastFirst = lastFirst};
}
// The layout only views both arrays, so they must have static storage as the constants above do; a
// temporary would leave the spans dangling.
constexpr DialogBlockLayout lists(const char *key, std::span<const int> listLast,
                                  std::span<const ListReadStep> steps)
{
    return {.key = QLatin1StringView(key), .form = DialogBlockForm::Lists, .listLast = listLast,
            .steps = steps};
}

// The position here is also the block's index in m_blocks and its turn in the reading order. Line
// count and last entry are independent, since each line names its own entry: B140 reads 3 lines
// but accepts entries up to 10.
constexpr std::array kBlocks = {
    lists("FTConfig", kFtConfigLast, kFtConfigSteps),
    numbered("C00", 27, 27),
    numbered("C01", 15, 15),
    numbered("C02", 10, 10),
    numbered("C04", 20, 20),
    numbered("C100", 13, 13),
    numbered("C101", 13, 13),
    numbered("C200", 37, 37),
    numbered("C202", 7, 7),
    numbered("C204", 31, 31),
    numbered("C210", 9, 9),
    numbered("C301", 71, 71),
    numbered("C501", 33, 34),
    numbered("A01", 88, 88),
    numbered("A02", 18, 18),
    numbered("E01", 61, 61),
    numbered("E03", 57, 57),
    numbered("E04", 52, 52),
    numbered("E100", 16, 16),
    numbered("E101", 36, 36),
    numbered("E102", 50, 50),
    numbered("E103", 15, 15),
    numbered("E110", 30, 30),
    numbered("E120", 36, 36),
    numbered("E121", 10, 10),
    numbered("E130", 45, 45),
    numbered("E131", 29, 29),
    numbered("E150", 82, 82),
    twoIndex("E150_Info_2", 10, 12, 1),
    twoIndex("E150_Info_4", 100, 10, 44),
    numbered("E170", 31, 31),
    numbered("E180", 23, 23),
    numbered("E190", 27, 27),
    numbered("E200", 11, 11),
    numbered("E210", 34, 34),
    numbered("E252", 71, 71),
    numbered("E270", 60, 60),
    numbered("DMS", 40, 40),
    numbered("B100", 42, 42),
    numbered("B110", 49, 49),
    numbered("B120", 5, 5),
    numbered("B130", 7, 7),
    numbered("B140", 3, 10),
    numbered("B150", 3, 10),
    lists("ftdial_1", kFtdial1Last, kFtdial1Steps),
    lists("ftdial_2", kFtdial2Last, kFtdial2Steps),
    longNumbered("layout", 93, 93),
    longNumbered("R210", 49, 49),
};

} // namespace

int DialogBlockLayout::lastRow() const
{
    switch (form) {
    case DialogBlockForm::TwoIndex:
        return lastFirst;
    case DialogBlockForm::Lists:
        return int(listLast.size());
    default:
        return 0;
    }
}

int DialogBlockLayout::lastEntry(int row) const
{
    // Lists are numbered from 1 but listLast from 0, so row 0 must not be passed for a list block.
    return form == DialogBlockForm::Lists ? listLast[row - 1] : lastIndex;
}

DialogTextCatalogue::DialogTextCatalogue()
{
    for (const DialogBlockLayout &block : blocks()) {
        // One row more than lastRow(), so that row numbers index directly. For a list block row 0
        // stays without entries, and holds() therefore rejects list 0. E150_Info_2 gets rows 0..12
        // with entries 0..1 each.
        QList<QStringList> rows(block.lastRow() + 1);
        for (int row = block.firstRow(); row <= block.lastRow(); ++row)
            rows[row].resize(block.lastEntry(row) + 1);
        m_blocks.append(rows);
    }
}

std::span<const DialogBlockLayout> DialogTextCatalogue::blocks() { return kBlocks; }

// The match is exact, including case. The pointer leads into the constant table and stays valid
// for the whole run; nullptr means that no block has this key.
const DialogBlockLayout *DialogTextCatalogue::layout(QStringView block)
{
    const auto found = std::find_if(kBlocks.begin(), kBlocks.end(),
                                    [block](const DialogBlockLayout &b) { return b.key == block; });
    return found == kBlocks.end() ? nullptr : &*found;
}

qsizetype DialogTextCatalogue::blockIndex(QStringView block)
{
    const DialogBlockLayout *found = layout(block);
    // Subtracting the table's start is valid only because layout() points into kBlocks itself and
    // not at a copy.
    return found ? found - kBlocks.data() : -1;
}

bool DialogTextCatalogue::holds(const QList<QStringList> &rows, int row, int column)
{
    // The row must be checked before rows[row] is touched; the order of the conditions ensures it.
    return row >= 0 && row < rows.size() && column >= 0 && column < rows[row].size();
}

QString DialogTextCatalogue::text(QStringView block, int entry) const
{
    const DialogBlockLayout *found = layout(block);
    // The parameter hides the member function of the same name, hence this->. Numbered blocks keep
    // their entries in row 0.
    return found && found->isNumbered() ? this->entry(block, 0, entry) : QString();
}

QString DialogTextCatalogue::text2(QStringView block, int first, int second) const
{
    const DialogBlockLayout *found = layout(block);
    return found && found->form == DialogBlockForm::TwoIndex ? entry(block, first, second) : QString();
}

QString DialogTextCatalogue::ftConfig(int list, int entry) const
{
    return this->entry(u"FTConfig", list, entry);
}

QString DialogTextCatalogue::ftdial1(int list, int entry) const
{
    return this->entry(u"ftdial_1", list, entry);
}

QString DialogTextCatalogue::ftdial2(int list, int entry) const
{
    return this->entry(u"ftdial_2", list, entry);
}

QString DialogTextCatalogue::entry(QStringView block, int row, int column) const
{
    const qsizetype index = blockIndex(block);
    if (index < 0 || !holds(m_blocks[index], row, column))
        return {};
    return m_blocks[index][row][column];
}

void DialogTextCatalogue::setEntry(QStringView block, int row, int column, const QString &text)
{
    const qsizetype index = blockIndex(block);
    if (index >= 0 && holds(m_blocks[index], row, column))
        m_blocks[index][row][column] = text;
}

QString DialogTextCatalogue::searchText(int number) const
{
    return m_searchTexts.contains(number) ? m_searchTexts[number] : QString();
}

void DialogTextCatalogue::setSearchTexts()
{
    m_searchTexts[1] = QStringLiteral("Suchen:vollst\u00E4ndig \u00FCbereinstimmend");
    m_searchTexts[2] = QStringLiteral("DatenQuelle: ");
    m_searchTexts[3] = QStringLiteral("Suche");
    m_searchTexts[4] = QStringLiteral("Feld(er) enth\u00E4lt/enthalten keinen gesuchten Zeichensatz");
}

} // namespace tarvin
