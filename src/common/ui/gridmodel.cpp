/*
 * Holds the grid's own cells, each with a type, a value and its look, and serves them to the view.
 * The program's functions count from 1 and Qt's from 0, so the conversion happens where the two
 * meet. Program changes go through change() for a range or assign() for one value and emit
 * dataChanged only. User edits come in through setData(), which also emits cellEdited; that
 * difference keeps program changes from being reported as edits. Every row holds exactly
 * m_columnCount cells, which setRowCount() and setColumnCount() maintain.
 */
#include "gridmodel.h"

#include "cellroles.h"

#include <QBrush>
#include <QFont>

#include <algorithm>

namespace tarvin {

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

// With the columns set first, new rows are built at their final width at once.
void GridModel::setSize(int rows, int columns)
{
    setColumnCount(columns);
    setRowCount(rows);
}

void GridModel::setRowCount(int rows)
{
    rows = std::max(rows, 0);
    const int old = this->rows();
    if (rows > old) {
        // Qt wants the first and last new index, both inclusive: growing from 2 rows to 5
        // announces 2 to 4. The rows themselves may only change between the begin and end calls.
        beginInsertRows({}, old, rows - 1);
        for (int row = old; row < rows; ++row) {
            std::vector<Cell> cells;
            for (int column = 1; column <= m_columnCount; ++column)
                cells.push_back(newCell(column));
            m_rows.push_back(std::move(cells));
        }
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows({}, rows, old - 1);
        m_rows.resize(rows);
        endRemoveRows();
    }
}

void GridModel::setColumnCount(int columns)
{
    columns = std::max(columns, 0);
    const int old = m_columnCount;
    if (columns > old) {
        beginInsertColumns({}, old, columns - 1);
        // Existing rows are widened too, or cell() would reach past their end. Growing from 2
        // columns to 4 adds cells for columns 3 and 4, announced above as indexes 2 and 3.
        for (auto &cells : m_rows)
            for (int column = old + 1; column <= columns; ++column)
                cells.push_back(newCell(column));
        m_columnCount = columns;
        endInsertColumns();
    } else if (columns < old) {
        beginRemoveColumns({}, columns, old - 1);
        // The cells cut off lose their values and look; growing again gives fresh cells of the
        // column's type.
        for (auto &cells : m_rows)
            cells.resize(columns);
        m_columnCount = columns;
        endRemoveColumns();
    }
}

// A new cell takes the type stored for its column and that type's empty value, so setColumnType()
// also works ahead of the rows.
GridModel::Cell GridModel::newCell(int column) const
{
    Cell cell;
    cell.type = columnType(column);
    cell.value = cell.type.emptyValue();
    return cell;
}

// Row and column count from 1 and must lie inside the grid; unlike change(), nothing is clamped
// here.
const GridModel::Cell &GridModel::cell(int row, int column) const
{
    return m_rows.at(row - 1).at(column - 1);
}

// A last row or column of 0 or less means up to the end, and the rest is cut to the grid. In a
// grid of 10 rows and 4 columns, rows 3 to 0 and columns 2 to 9 become rows 3 to 10 and columns 2
// to 4.
void GridModel::change(const CellRange &range, const std::function<void(Cell &)> &apply)
{
    const int lastRow = range.lastRow > 0 ? std::min(range.lastRow, rows()) : rows();
    const int lastColumn = range.lastColumn > 0 ? std::min(range.lastColumn, columns()) : columns();
    const int firstRow = std::max(range.firstRow, 1);
    const int firstColumn = std::max(range.firstColumn, 1);
    // Nothing of the range lies in the grid, so no cell changes and no signal is sent.
    if (firstRow > lastRow || firstColumn > lastColumn)
        return;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            apply(m_rows[row - 1][column - 1]);
    // One signal covers the whole block, sent after the last cell is changed, so the view never
    // reads it half done.
    emit dataChanged(index(firstRow - 1, firstColumn - 1), index(lastRow - 1, lastColumn - 1));
}

void GridModel::setCellType(const CellRange &range, const CellType &type)
{
    change(range, [&type](Cell &cell) {
        // The old value belongs to the old type, so it is replaced by the new type's empty one.
        // Lock, colours, font and picture stay.
        cell.type = type;
        cell.value = type.emptyValue();
    });
}

CellType GridModel::cellType(int row, int column) const
{
    return cell(row, column).type;
}

void GridModel::setLocked(const CellRange &range, bool locked)
{
    change(range, [locked](Cell &cell) { cell.locked = locked; });
}

void GridModel::setBackColour(const CellRange &range, const QColor &colour)
{
    change(range, [&colour](Cell &cell) { cell.back = colour; });
}

void GridModel::setTextColour(const CellRange &range, const QColor &colour)
{
    change(range, [&colour](Cell &cell) { cell.text = colour; });
}

void GridModel::setBold(const CellRange &range, bool bold)
{
    change(range, [bold](Cell &cell) { cell.bold = bold; });
}

void GridModel::setFontPointSize(const CellRange &range, qreal points)
{
    change(range, [points](Cell &cell) { cell.pointSize = points; });
}

void GridModel::setAlignment(const CellRange &range, Qt::Alignment alignment)
{
    change(range, [alignment](Cell &cell) { cell.alignment = alignment; });
}

void GridModel::setPicture(const CellRange &range, const QIcon &picture)
{
    change(range, [&picture](Cell &cell) { cell.picture = picture; });
}

bool GridModel::isLocked(int row, int column) const
{
    return cell(row, column).locked;
}

QColor GridModel::backColour(int row, int column) const
{
    return cell(row, column).back;
}

QColor GridModel::textColour(int row, int column) const
{
    return cell(row, column).text;
}

bool GridModel::isBold(int row, int column) const
{
    return cell(row, column).bold;
}

QString GridModel::text(int row, int column) const
{
    const Cell &c = cell(row, column);
    return c.type.display(c.value, separators());
}

// False means the type could not parse the text; the cell then keeps its value.
bool GridModel::setText(int row, int column, const QString &text)
{
    return assign(row, column, cellType(row, column).parse(text, separators()));
}

// No value comes back both for an empty cell and for a cell that is not numeric.
std::optional<double> GridModel::number(int row, int column) const
{
    const Cell &c = cell(row, column);
    if (!c.type.isNumeric() || !c.value.isValid())
        return std::nullopt;
    return c.value.toDouble();
}

// Passing no number hands the type an invalid value, and the type decides what that becomes.
bool GridModel::setNumber(int row, int column, std::optional<double> number)
{
    const CellType type = cellType(row, column);
    if (!type.isNumeric())
        return false;
    return assign(row, column, type.normalised(number ? QVariant(*number) : QVariant()));
}

// -1 stands for no choice as well as for a cell that is not a list.
int GridModel::listIndex(int row, int column) const
{
    const Cell &c = cell(row, column);
    return c.type.kind == CellKind::List && c.value.isValid() ? c.value.toInt() : -1;
}

bool GridModel::setListIndex(int row, int column, int index)
{
    const CellType type = cellType(row, column);
    return type.kind == CellKind::List && assign(row, column, type.normalised(index));
}

bool GridModel::isChecked(int row, int column) const
{
    const Cell &c = cell(row, column);
    return c.type.kind == CellKind::CheckBox && c.value.toBool();
}

void GridModel::setChecked(int row, int column, bool checked)
{
    if (cellType(row, column).kind == CellKind::CheckBox)
        assign(row, column, checked);
}

// The common end of the single value setters. It does not look at the lock, so the program can
// fill cells the user may not edit, and it signals even when the value stays the same.
bool GridModel::assign(int row, int column, const std::optional<QVariant> &value)
{
    if (!value)
        return false;
    m_rows.at(row - 1).at(column - 1).value = *value;
    const QModelIndex at = index(row - 1, column - 1);
    emit dataChanged(at, at);
    return true;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Cell &c = cell(index.row() + 1, index.column() + 1);
    // A look set on the cell wins over what its type and value give; an invalid result from
    // styleData() means not set and falls through.
    const QVariant style = styleData(c, role);
    return style.isValid() ? style : CellRoles::data(c.type, c.value, separators(), role);
}

QVariant GridModel::styleData(const Cell &cell, int role) const
{
    switch (role) {
    case Qt::BackgroundRole:
        return cell.back.isValid() ? QBrush(cell.back) : QVariant();
    case Qt::ForegroundRole:
        return cell.text.isValid() ? QBrush(cell.text) : QVariant();
    case Qt::FontRole: {
        // A point size of 0 or less counts as not set.
        if (!cell.bold && cell.pointSize <= 0)
            return {};
        // Only what is set here; the rest comes from the grid's font.
        QFont font;
        if (cell.bold)
            font.setBold(true);
        if (cell.pointSize > 0)
            font.setPointSizeF(cell.pointSize);
        return font;
    }
    case Qt::TextAlignmentRole:
        return cell.alignment ? QVariant(int(*cell.alignment)) : QVariant();
    case Qt::DecorationRole:
        return cell.picture.isNull() ? QVariant() : QVariant(cell.picture);
    default:
        return {};
    }
}

// The way in for edits from the delegates. A cell that is neither editable nor checkable refuses
// the value, as does one whose type cannot take it.
bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const Qt::ItemFlags editable = Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
    if (!(flags(index) & editable))
        return false;
    Cell &c = m_rows[index.row()][index.column()];
    const std::optional<QVariant> edited = CellRoles::edited(c.type, value, separators(), role);
    if (!edited)
        return false;
    // Leaving an editor without a change counts as success but sends no signal, so the grid
    // reports no edit.
    if (*edited == c.value)
        return true;
    c.value = *edited;
    // The view is told before the grid, so whoever handles the edit finds the view informed of the
    // new value.
    emit dataChanged(index, index);
    emit cellEdited(index);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Cell &c = cell(index.row() + 1, index.column() + 1);
    return CellRoles::flags(c.type, c.locked);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    // Asking for the display text through this same function includes the default letters: column
    // 2 without a heading, in a group captioned "Price", is spoken as "Price B".
    if (role == Qt::AccessibleTextRole)
        return spokenHeading(section + 1, headerData(section, orientation, Qt::DisplayRole).toString());
    const QVariant heading = headingData(section + 1, role);
    if (heading.isValid() || role != Qt::DisplayRole)
        return heading;
    // A column without a heading of its own is named by letters: A .. Z, AA, AB ..
    QString letters;
    // Letters have no zero, hence the number - 1 in both places. Column 28 gives 27 % 26 = 1, a B,
    // then 27 / 26 = 1, an A in front of it: AB.
    for (int number = section + 1; number > 0; number = (number - 1) / 26)
        letters.prepend(QChar(u'A' + (number - 1) % 26));
    return letters;
}

// Also empties the column's existing cells, since setCellType() resets their values.
void GridModel::columnTypeChanged(int column)
{
    setCellType(CellRange::column(column), columnType(column));
}

// GridHeading reads its groups again on this signal. Without columns the last section would be -1,
// so nothing is sent.
void GridModel::headingsChanged()
{
    if (m_columnCount > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
}

// The stored values do not change, only the text made from them, so the whole grid is announced
// for redrawing and no edit is reported.
void GridModel::separatorsChanged()
{
    if (rows() > 0 && m_columnCount > 0)
        emit dataChanged(index(0, 0), index(rows() - 1, m_columnCount - 1));
}

} // namespace tarvin
