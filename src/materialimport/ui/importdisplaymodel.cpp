#include "importdisplaymodel.h"

#include "materialimport/importfieldvalues.h"

#include <QBrush>
#include <QColor>

namespace tarvin {
namespace {

// The background of the ten fields of the standard lists.
const QColor kLightBlue(0xC0, 0xC0, 0xFF);

// A, B, ..., Z, AA: the column names of a worksheet.
QString columnLetters(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

} // namespace

ImportDisplayModel::ImportDisplayModel(QObject *parent) : QAbstractTableModel(parent) {}

void ImportDisplayModel::clear(bool additionalFields)
{
    beginResetModel();
    m_rows.clear();
    m_numbers = ImportNumberReader(); // the locale of this run
    m_shown = 0;
    m_additionalFields = additionalFields;
    m_columns = additionalFields ? kImportColumnsLong : kImportFields;
    endResetModel();
}

void ImportDisplayModel::take(const ImportRow &row)
{
    if (m_rows.size() >= kMaxRows)
        return;
    m_rows.append(row);
    // The routing text is no part of the display.
    m_rows.last().compared.clear();
}

void ImportDisplayModel::showTaken()
{
    const int taken = int(m_rows.size());
    if (taken == m_shown)
        return;
    beginInsertRows({}, m_shown, taken - 1);
    m_shown = taken;
    endInsertRows();
}

bool ImportDisplayModel::isQuantity(int column)
{
    return column == Quantity1 || column == Quantity2 || column == Quantity3;
}

bool ImportDisplayModel::isPrice(int column)
{
    return column == Price1 || column == Price2 || column == Price3;
}

QString ImportDisplayModel::text(int row, int column) const
{
    return m_rows.at(row).fields.value(column);
}

int ImportDisplayModel::sourceRow(int row) const
{
    return m_rows.at(row).number;
}

int ImportDisplayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

int ImportDisplayModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

// A quantity or price that is no number in either form the import reads stays a
// text, which the grid's number cell then leaves empty, as the import abandons it.
QVariant ImportDisplayModel::cellValue(int row, int column) const
{
    const QString cell = text(row, column);
    if (isQuantity(column) || isPrice(column)) {
        if (const std::optional<double> number = m_numbers.read(cell))
            return *number;
    }
    return cell;
}

QVariant ImportDisplayModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellValue(index.row(), index.column());
    case Qt::BackgroundRole:
        return !m_additionalFields && index.column() < kImportFields ? QBrush(kLightBlue) : QVariant();
    default:
        return {};
    }
}

QVariant ImportDisplayModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columnLetters(section);
    return section < m_shown ? QVariant(sourceRow(section)) : QVariant();
}

Qt::ItemFlags ImportDisplayModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace tarvin
