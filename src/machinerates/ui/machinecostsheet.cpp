/*
 * Fills a grid with one machine cost record and works out the hourly rates from what stands in its
 * cells. One table, boundCells(), ties the input cells to record fields; layout, loading, reading
 * back and change detection go through it. The order is build() for types, colours and fixed
 * labels, show() for the stored values, then recalculate(), which reads the inputs from the grid
 * and writes the results beside them. The grid is the working state: the sheet keeps no copy of
 * the record.
 */
#include "machinecostsheet.h"

#include "common/memberref.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "machinerates/machinecostrecord.h"
#include "masterdata/fieldheadings.h"
#include "session/session.h"

#include <QLocale>

namespace tarvin {
namespace {

using BoundCell = MachineCostSheet::BoundCell;

constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kUnitColumn = 3;
constexpr int kFirstShift = MachineCostSheet::kFirstShiftColumn;
// The shift columns run to the right edge: shift model 5 stands in column 4 - 1 + 5 = 8, so
// kColumns has to grow along with kShiftModels.
constexpr int kLastShift = MachineCostSheet::kColumns;
constexpr int kFixedTitleRow = 1;
constexpr int kVariableTitleRow = 17;
constexpr int kFieldTextBlock = 14;
constexpr int kComputedDecimals = 3;

const QColor kLightYellow(255, 255, 192);
const QColor kLightOrange(255, 224, 192);
const QColor kBlue(Qt::blue);

// Gives row, column, field name, text flag and decimals for each input. A cell listed here turns
// white and unlocked, is loaded by show() and is found by cellOfField(), so a new input starts
// with an entry here.
QList<BoundCell> makeBoundCells()
{
    QList<BoundCell> cells = {
        {2, 2, QStringLiteral("Masch_Nr"), true, 0},
        {3, 2, QStringLiteral("Bezeichnung"), true, 0},
        {4, 2, QStringLiteral("S_Kraft_KN"), false, 0},
        {5, 2, QStringLiteral("Grundpreis"), false, 2},
        {12, 2, QStringLiteral("Zinsen"), false, 2},
        {13, 2, QStringLiteral("Flaeche"), false, 2},
        {14, 2, QStringLiteral("Miete_/_FE"), false, 2},
        {18, 2, QStringLiteral("Stromanschlusswert_KW"), false, 2},
        {19, 2, QStringLiteral("Stromanteil_%"), false, 2},
        {20, 2, QStringLiteral("Strom_/_KWh"), false, 2},
        {21, 2, QStringLiteral("Wasser_K/E"), false, 2},
        {22, 2, QStringLiteral("Wasser_m3"), false, 2},
        {23, 2, QStringLiteral("Wartung"), false, 2},
    };
    // Each additional item: its name in column 1 and its amount in column 2.
    for (int i = 1; i <= 4; ++i) {
        // i = 1 gives row 7 with Zusatz_01_Bez and Zusatz_01_Kosten, i = 4 gives row 10.
        cells.append({6 + i, 1, QStringLiteral("Zusatz_0%1_Bez").arg(i), true, 0});
        cells.append({6 + i, 2, QStringLiteral("Zusatz_0%1_Kosten").arg(i), false, 2});
    }
    for (int i = 1; i <= 2; ++i) {
        // The fixed items land in rows 15 and 16, the variable ones in rows 24 and 25.
        // showInputLabels() finds the names again by these row numbers.
        cells.append({14 + i, 1, QStringLiteral("Fix_Zusatzbezeichnung%1").arg(i), true, 0});
        cells.append({14 + i, 2, QStringLiteral("Fix_Zusatzkosten%1").arg(i), false, 2});
        cells.append({23 + i, 1, QStringLiteral("Var_Zusatzbezeichnung%1").arg(i), true, 0});
        cells.append({23 + i, 2, QStringLiteral("Var_Zusatzkosten%1").arg(i), false, 2});
    }
    for (int j = 1; j <= kShiftModels; ++j) {
        // j = 1 binds Kalk_Abschr_1S_J and Stunden_1S in column 4. Rows 5 and 12 are the only ones
        // with inputs in the shift columns, so recalculate() must not write there.
        cells.append({5, kFirstShift - 1 + j, QStringLiteral("Kalk_Abschr_%1S_J").arg(j), false, 2});
        cells.append({12, kFirstShift - 1 + j, QStringLiteral("Stunden_%1S").arg(j), false, 2});
    }
    return cells;
}

// The list is built on the first call and stays unchanged until the program ends, so the pointers
// and references handed out to its entries remain valid.
const QList<BoundCell> &boundCells()
{
    static const QList<BoundCell> cells = makeBoundCells();
    return cells;
}

// The field must be in the table: reaching the end is undefined behaviour, not an error return.
// Each field that ReadMachineCostInputs asks for therefore needs a bound cell.
const BoundCell &cellOfField(const QString &field)
{
    for (const BoundCell &cell : boundCells())
        if (cell.field == field)
            return cell;
    Q_UNREACHABLE();
}

// A number in a label, as the regional settings write it.
QString labelNumber(double value)
{
    // Seven significant digits hide the noise of single precision: an input of 6.1 comes back from
    // float as about 6.0999999 and is still written as 6.1, without trailing zeros.
    return QLocale().toString(value, 'g', 7);
}

} // namespace

// Grid and session are held by reference and must outlive the sheet. The field texts are fetched
// once here, whereas the C301 texts and the maintenance mode are read from the session at each
// use.
MachineCostSheet::MachineCostSheet(Grid &grid, const Session &session)
    : m_grid(grid), m_session(session), m_fieldTexts(FieldTexts(session.config, kFieldTextBlock))
{
    m_grid.setColumnHeadingsVisible(false);
    m_grid.setRowHeadingsVisible(false);
    // The first three shares add up to 0.50; five shift columns of 0.10 each bring the total to 1.
    QList<ColumnWidth> widths{ColumnWidth::share(0.18), ColumnWidth::share(0.10), ColumnWidth::share(0.22)};
    for (int j = 1; j <= kShiftModels; ++j)
        widths << ColumnWidth::share(0.10);
    m_grid.setColumnWidths(widths, 500);
}

// Callers can use the null result to tell a computed or label cell from an input.
const MachineCostSheet::BoundCell *MachineCostSheet::boundCell(int row, int column)
{
    for (const BoundCell &cell : boundCells())
        if (cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

QString MachineCostSheet::c301(int entry) const
{
    return m_session.texts.text(u"C301", entry);
}

// Field numbers count from 1, the list from 0. A number outside the list gives an empty text,
// since QList::value() checks the range.
QString MachineCostSheet::fieldText(int field) const
{
    return m_fieldTexts.value(field - 1);
}

// Just the value 1 means percent; any other setting counts as an amount per hour. The mode affects
// both the calculation and the label of row 23, and that label changes only with build().
bool MachineCostSheet::maintenanceIsPercent() const
{
    return m_session.config.WartungskostenProzent == 1;
}

// The size is set first, because the steps after it address cells up to the last row and column.
// Input values are not filled in here; that is left to show() and recalculate().
void MachineCostSheet::build()
{
    m_grid.cells().setSize(kRows, kColumns);
    buildCellKinds();
    buildColours();
    buildLabels();
}

// Every cell a locked number with three decimals, but the texts and the inputs.
void MachineCostSheet::buildCellKinds()
{
    GridModel &cells = m_grid.cells();
    // General rules come first and exceptions after them, so that the later call decides where
    // ranges overlap. Column 2 of row 7, for example, ends as a two-decimal input.
    cells.setCellType(CellRange::all(), CellType::number(kComputedDecimals, true));
    cells.setLocked(CellRange::all(), true);
    for (const int row : {kFixedTitleRow, 2, kVariableTitleRow})
        cells.setCellType(CellRange::row(row), CellType::text());
    for (const int column : {kLabelColumn, kUnitColumn})
        cells.setCellType(CellRange::column(column), CellType::text());
    // The depreciation rate is a percentage and gets one decimal instead of three.
    cells.setCellType({7, kFirstShift, 7, kLastShift}, CellType::number(1, true));
    // Runs last, so that inputs lying in text rows or in column 1 get their own type, and the lock
    // set for the whole grid is lifted for them alone.
    for (const BoundCell &cell : boundCells()) {
        cells.setCellType({cell.row, cell.column},
                          cell.text ? CellType::text() : CellType::number(cell.decimals, true));
        cells.setLocked({cell.row, cell.column}, false);
    }
}

void MachineCostSheet::buildColours()
{
    GridModel &cells = m_grid.cells();
    cells.setBackColour(CellRange::all(), kLightYellow);
    // Two orange bands cover columns 3 to 8 in rows 1 to 13 and 18 to 23; the rest stays yellow.
    for (const auto &[first, last] : {std::pair{1, 13}, std::pair{18, 23}})
        cells.setBackColour({first, kUnitColumn, last, kLastShift}, kLightOrange);
    // Has to follow the bands, which also cover the inputs of rows 5 and 12 in the shift columns.
    for (const BoundCell &cell : boundCells())
        cells.setBackColour({cell.row, cell.column}, Qt::white);
    for (const int row : {kFixedTitleRow, kVariableTitleRow}) {
        cells.setTextColour(CellRange::row(row), kBlue);
        cells.setBold({row, kLabelColumn}, true);
    }
    // Row 13 holds the fixed costs per hour, so the three blue rows are the two partial sums and
    // the full rate.
    for (const int row : {13, kVariableRow, kFullRateRow})
        cells.setTextColour({row, kUnitColumn, row, kLastShift}, kBlue);
    cells.setBold({kFullRateRow, kUnitColumn, kFullRateRow, kLastShift}, true);
}

// Writes the texts that do not depend on inputs. Column 1 is left out in rows 7 to 10, 15, 16, 24
// and 25, where the user types item names; column 3 of rows 4, 9, 10, 18, 21 and 22 is filled by
// showInputLabels().
void MachineCostSheet::buildLabels()
{
    GridModel &cells = m_grid.cells();
    const QString currency = MemberText(&m_session.config.WaehrungsEinheit);
    const QString perYear = QStringLiteral(" /") + c301(61);
    const QList<std::pair<int, QString>> labels = {
        {kFixedTitleRow, c301(6)},
        {2, fieldText(1)},
        {3, fieldText(2)},
        {4, fieldText(4)},
        {5, fieldText(5)},
        {6, c301(29)},
        {11, c301(30)},
        {12, fieldText(14) + QStringLiteral(" [%]")},
        {13, fieldText(15) + QStringLiteral(" [m\u00B2]")},
        {14, fieldText(16)},
        {kVariableTitleRow, c301(7)},
        {18, fieldText(32)},
        {19, fieldText(33)},
        {20, fieldText(31) + QStringLiteral(" [") + currency + QStringLiteral("]")},
        {21, fieldText(35)},
        {22, fieldText(34)},
        {23, maintenanceIsPercent() ? fieldText(36) + QStringLiteral(" (% ") + c301(68) + QStringLiteral("/")
                                          + c301(69) + QStringLiteral(")")
                                    : fieldText(36) + QStringLiteral(" /h")},
    };
    for (const auto &[row, text] : labels)
        cells.setText(row, kLabelColumn, text);
    const QList<std::pair<int, QString>> units = {
        {2, QStringLiteral(" ")},
        {3, c301(15)},
        {5, c301(17)},
        {6, QStringLiteral(" [") + currency + QStringLiteral("]")},
        {7, QStringLiteral(" [%]")},
        {8, c301(18) + perYear},
        {11, c301(19) + perYear},
        {12, c301(20) + perYear},
        {13, c301(6) + QStringLiteral(" /h")},
        {19, c301(22) + QStringLiteral(" /h")},
        {20, c301(66) + QStringLiteral(" /h ")},
        {kVariableRow, c301(7) + QStringLiteral(" /h")},
        {kFullRateRow, c301(25) + QStringLiteral(" /h")},
    };
    for (const auto &[row, text] : units)
        cells.setText(row, kUnitColumn, text);
    for (int j = 1; j <= kShiftModels; ++j)
        cells.setText(2, kFirstShift - 1 + j, QStringLiteral(" %1 ").arg(j) + c301(14));
}

// A null number is shown as 0, which showsStored() treats as equal to null, so merely loading a
// record does not make a number look changed.
void MachineCostSheet::show(const StoredField &storedField)
{
    GridModel &cells = m_grid.cells();
    for (const BoundCell &cell : boundCells()) {
        const QVariant stored = storedField(cell.field);
        if (cell.text)
            cells.setText(cell.row, cell.column, stored.toString());
        else
            cells.setNumber(cell.row, cell.column, stored.isNull() ? 0.0 : stored.toDouble());
    }
}

QVariant MachineCostSheet::value(const BoundCell &cell) const
{
    const GridModel &cells = m_grid.cells();
    if (cell.text)
        return cells.text(cell.row, cell.column);
    const std::optional<double> number = cells.number(cell.row, cell.column);
    return number ? QVariant(*number) : QVariant(QMetaType::fromType<double>());
}

// A null stored text equals an empty cell, because both convert to an empty string.
bool MachineCostSheet::showsStored(const BoundCell &cell, const QVariant &stored) const
{
    const QVariant shown = value(cell);
    if (cell.text)
        return shown.toString() == stored.toString();
    return shown.toDouble() == stored.toDouble();
}

// Inputs are read before anything is written, and the rows written below hold no bound cell in the
// columns used, so repeated calls do not alter what the user entered.
HourlyRates MachineCostSheet::recalculate()
{
    // The calculation takes its inputs in single precision; the cells keep their doubles.
    const MachineCostInputs inputs = ReadMachineCostInputs(
        [this](const QString &field) { return float(value(cellOfField(field)).toDouble()); });
    const HourlyRates rates = CalculateHourlyRates(inputs, maintenanceIsPercent());
    showNumber(11, kValueColumn, rates.Investment);
    showSameForAll(4, rates.InterestPerYear);
    showPerShiftModel(6, rates.DepreciationPerYear);
    showPerShiftModel(7, rates.DepreciationRate);
    showSameForAll(8, rates.RentPerYear);
    showSameForAll(9, inputs.FixZusatzkosten[1]);
    showSameForAll(10, inputs.FixZusatzkosten[2]);
    // showPerShiftModel() takes doubles, so these two results are copied element by element, with
    // shift models counted from 1.
    PerShiftModel<double> fixedPerYear{};
    PerShiftModel<double> fullRate{};
    for (int j = 1; j <= kShiftModels; ++j) {
        fixedPerYear[j] = rates.FixedPerYear[j];
        fullRate[j] = rates.FullRate[j];
    }
    showPerShiftModel(11, fixedPerYear);
    showPerShiftModel(13, rates.FixedPerHour);
    showSameForAll(18, rates.PowerPerHour);
    showSameForAll(19, rates.WaterPerHour);
    showPerShiftModel(20, rates.MaintenancePerHour);
    showSameForAll(21, inputs.VarZusatzkosten[1]);
    showSameForAll(22, inputs.VarZusatzkosten[2]);
    showPerShiftModel(kVariableRow, rates.VariablePerHour);
    showPerShiftModel(kFullRateRow, fullRate);
    // Labels that quote an input are renewed with the results, so a changed interest rate or item
    // name shows at once.
    showInputLabels(inputs);
    return rates;
}

void MachineCostSheet::showNumber(int row, int column, double value)
{
    m_grid.cells().setNumber(row, column, value);
}

void MachineCostSheet::showPerShiftModel(int row, const PerShiftModel<double> &values)
{
    for (int j = 1; j <= kShiftModels; ++j)
        showNumber(row, kFirstShift - 1 + j, values[j]);
}

void MachineCostSheet::showSameForAll(int row, double value)
{
    for (int j = 1; j <= kShiftModels; ++j)
        showNumber(row, kFirstShift - 1 + j, value);
}

// The labels of column 3 that name an input: the interest rate, the item names and
// the power share.
void MachineCostSheet::showInputLabels(const MachineCostInputs &inputs)
{
    GridModel &cells = m_grid.cells();
    const QString perYear = QStringLiteral(" /") + c301(61);
    cells.setText(4, kUnitColumn, labelNumber(inputs.Zinsen) + QStringLiteral(" % ") + c301(16) + perYear);
    // Rows 9 and 10 repeat the names typed in rows 15 and 16, next to the costs recalculate() puts
    // there.
    for (const int row : {9, 10})
        cells.setText(row, kUnitColumn, cells.text(row + 6, kLabelColumn) + perYear);
    cells.setText(18, kUnitColumn,
                  QStringLiteral("(") + labelNumber(inputs.Stromanteil) + QStringLiteral(" %) ") + c301(63)
                      + QStringLiteral(":  /h"));
    // Likewise rows 21 and 22 take their names from rows 24 and 25.
    for (const int row : {21, 22})
        cells.setText(row, kUnitColumn, cells.text(row + 3, kLabelColumn) + QStringLiteral(" /h"));
}

// The result counts from 0 although the grid counts from 1: the cell at row 1, column 1 becomes
// element [0][0].
QList<QVariantList> MachineCostSheet::cellValues() const
{
    const GridModel &cells = m_grid.cells();
    QList<QVariantList> rows;
    for (int row = 1; row <= kRows; ++row) {
        QVariantList values;
        for (int column = 1; column <= kColumns; ++column) {
            // Only cells of a numeric type are asked for a number; text cells and empty number
            // cells fall back to their text.
            const std::optional<double> number =
                cells.cellType(row, column).isNumeric() ? cells.number(row, column) : std::nullopt;
            values << (number ? QVariant(*number) : QVariant(cells.text(row, column)));
        }
        rows << values;
    }
    return rows;
}

} // namespace tarvin
