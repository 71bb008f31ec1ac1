/*
 * Presents three differently stored groups of texts as one table with rows counted from 1. The
 * constructor turns the number into a kind, and that kind decides the row count and where a row's
 * standard and firm texts lie. Standard texts are read from the catalogue, while firm texts are
 * read and changed directly in the caller's CalcConfig, so both objects must outlive the table.
 */
#include "dialogtexttable.h"

#include "calcconfig/calcconfig.h"
#include "dialogtexts/dialogtextcatalogue.h"

#include <algorithm>

namespace tarvin {

namespace {

constexpr int kLastFieldTable = 14;
constexpr int kDialogNameRows = 15;
// ftdial_1 list 2 holds the standard dialog names: names 1..11 at their own
// number, names 12..15 at entries 18..21.
constexpr int kStandardNameList = 2;
constexpr int kLastNameAtItsNumber = 11;
constexpr int kLaterNameOffset = 6;

using FieldTexts = decltype(CalcConfig::IndividualDialogZeile);
using ResultTexts = decltype(CalcConfig::IndividualErgebnisText);

} // namespace

int DialogTextTable::next(int textBlockNr)
{
    const int number = textBlockNr + 1;
    // From 14 the step skips to 22, and from 22 it wraps to 1.
    if (number == kLastFieldTable + 1)
        return kResultTexts;
    return number == kResultTexts + 1 ? 1 : number;
}

int DialogTextTable::previous(int textBlockNr)
{
    const int number = textBlockNr - 1;
    // The reverse of next(): 22 would give 21 and goes to 14 instead, and 1 would give 0 and goes
    // to 22.
    if (number == kResultTexts - 1)
        return kLastFieldTable;
    return number == 0 ? kResultTexts : number;
}

DialogTextTable::DialogTextTable(int textBlockNr, const DialogTextCatalogue &texts, CalcConfig &config)
    : m_number(textBlockNr), m_texts(texts), m_config(config)
{
    if (textBlockNr >= 1 && textBlockNr <= kLastFieldTable)
        m_kind = Kind::FieldTable;
    else if (textBlockNr == kDialogNames)
        m_kind = Kind::DialogNames;
    else if (textBlockNr == kResultTexts)
        m_kind = Kind::ResultTexts;
}

// A count read from configuration file 4 may lie outside what the record holds;
// only the texts the record holds are shown.
int DialogTextTable::rows() const
{
    switch (m_kind) {
    case Kind::FieldTable:
        // The added row is the title, so a count of 5 gives 6 rows and a count of 0 or less still
        // gives 1. Result texts have no title and can have no rows.
        return std::clamp<int>(m_config.IndividualDialogAnzahl[m_number], 0, FieldTexts::last) + 1;
    case Kind::DialogNames:
        return kDialogNameRows;
    case Kind::ResultTexts:
        return std::clamp<int>(m_config.IndividualDialogAnzahl[kResultTexts], 0, ResultTexts::last);
    case Kind::None:
        break;
    }
    return 0;
}

QString DialogTextTable::standardText(int row) const
{
    Q_ASSERT(row >= 1 && row <= rows());
    switch (m_kind) {
    case Kind::DialogNames:
        // Row 11 reads entry 11, row 12 reads entry 18 and row 15 reads entry 21.
        return m_texts.ftdial1(kStandardNameList, row <= kLastNameAtItsNumber ? row : row + kLaterNameOffset);
    case Kind::ResultTexts:
        return m_texts.StandardErgebnisText[row];
    default:
        return m_texts.StandardDialogZeile[row - 1][m_number];
    }
}

QString DialogTextTable::firmText(int row) const
{
    return firmMember(row);
}

void DialogTextTable::setFirmText(int row, const QString &text)
{
    firmMember(row) = text;
}

void DialogTextTable::takeStandardTexts()
{
    // Only rows within the current count are replaced; firm texts beyond it stay. An empty
    // standard text empties the firm text too.
    for (int row = 1; row <= rows(); ++row)
        firmMember(row) = standardText(row);
}

// Can be const and still hand out a writable text, because m_config is a reference to an object
// outside the table.
QString &DialogTextTable::firmMember(int row) const
{
    Q_ASSERT(row >= 1 && row <= rows());
    switch (m_kind) {
    case Kind::DialogNames:
        return m_config.IndividualDialogName[row];
    case Kind::ResultTexts:
        return m_config.IndividualErgebnisText[row];
    default:
        return m_config.IndividualDialogZeile[row - 1][m_number];
    }
}

} // namespace tarvin
