#pragma once

#include "common/indexedarray.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace tarvin {

// How the file of a block is laid out and what the block holds.
enum class DialogBlockForm {
    Numbered,      // one numbered line per entry
    LongNumbered,  // numbered lines, of which only those with text store anything
    TwoIndex,      // lines addressed by a first and a second index
    Lists,         // lists of entries filled in file order (FTConfig, ftdial_1, ftdial_2)
};

// One step through the file of a list block: for each entry first..last of `list`
// one value, a comma-separated item or a whole line; a step with `pairedList` reads
// a pair of values per entry, the second for the same entry of `pairedList`. The
// values of a step without a list are read and dropped.
struct ListReadStep
{
    static constexpr int kNoList = 0;
    enum class Unit { Item, Line };

    Unit unit = Unit::Line;
    int list = kNoList;
    int first = 1;
    int last = 1;
    int pairedList = kNoList;
};

// A block of the catalogue as data: its file's form and the entries it holds. Its
// entries form rows: the single row 0 of a numbered block, row = first index of a
// two-index block, row = list number (1..) of a list block.
struct DialogBlockLayout
{
    QLatin1StringView key;
    DialogBlockForm form = DialogBlockForm::Numbered;
    int lines = 0;       // numbered and two-index forms: lines read after the two headings
    int lastIndex = 0;   // last entry of a numbered block, last second index of a two-index block
    int lastFirst = 0;   // last first index of a two-index block
    std::span<const int> listLast{};        // last entry of list 1, 2, ...
    std::span<const ListReadStep> steps{};  // a list block's file, in order

    bool isNumbered() const
    {
        return form == DialogBlockForm::Numbered || form == DialogBlockForm::LongNumbered;
    }
    int firstRow() const { return form == DialogBlockForm::Lists ? 1 : 0; }
    int lastRow() const;
    int lastEntry(int row) const; // row in firstRow()..lastRow()
};

// Every screen's texts of the active dialog language, addressed as entry n of a
// block ("C00", "A01", ...), entry n of an FTConfig or ftdial list, or two indexes,
// plus the default field and result texts. Every entry is empty until a file sets it.
class DialogTextCatalogue
{
public:
    DialogTextCatalogue();

    // The blocks in the order their files are read.
    static std::span<const DialogBlockLayout> blocks();
    static const DialogBlockLayout *layout(QStringView block);
    static bool hasBlock(QStringView block) { return layout(block) != nullptr; }

    // Entry n of a numbered-line block; empty for an entry never set or out of range,
    // and for a block of another form.
    QString text(QStringView block, int entry) const;
    // Entry [first][second] of a two-index block; likewise empty.
    QString text2(QStringView block, int first, int second) const;
    QString ftConfig(int list, int entry) const;
    QString ftdial1(int list, int entry) const;
    QString ftdial2(int list, int entry) const;
    // Entry `column` of row `row` of any block (see DialogBlockLayout).
    QString entry(QStringView block, int row, int column) const;
    // Outside the block's rows and entries nothing is stored.
    void setEntry(QStringView block, int row, int column, const QString &text);

    // Search texts 1..4; the same in every language.
    QString searchText(int number) const;
    void setSearchTexts();

    // [i][k]: default text i (0 = the table's title) of field table k.
    IndexedArray<IndexedArray<QString, 0, 15>, 0, 41> StandardDialogZeile;
    IndexedArray<QString, 1, 10> StandardErgebnisText;

private:
    static qsizetype blockIndex(QStringView block);
    static bool holds(const QList<QStringList> &rows, int row, int column);

    // Per block in the order of blocks(): its rows of entries.
    QList<QList<QStringList>> m_blocks;
    IndexedArray<QString, 1, 4> m_searchTexts;
};

} // namespace tarvin
