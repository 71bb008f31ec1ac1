/*
 * Sits between a view and a table's model and translates every cell by the type of its column.
 * Reading takes the stored value, converts it to the cell's form and lets CellRoles answer, with
 * the source model as fallback. Writing goes the other way and signals an edit only after the
 * source has accepted it. Changes of types, headings or separators only announce that views must
 * read again.
 */
#include "boundgridmodel.h"

#include "cellroles.h"

namespace tarvin {

CellType BoundGridModel::typeAt(const QModelIndex &index) const
{
    // Model columns count from 0, column settings from 1.
    return columnType(index.column() + 1);
}

QVariant BoundGridModel::valueAt(const QModelIndex &index) const
{
    return typeAt(index).fromStored(QIdentityProxyModel::data(index, Qt::EditRole));
}

QVariant BoundGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // An empty number displays as an empty string, which is still a valid QVariant, so the
    // source's own text does not show through.
    const QVariant cell = CellRoles::data(typeAt(index), valueAt(index), separators(), role);
    return cell.isValid() ? cell : QIdentityProxyModel::data(index, role);
}

bool BoundGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A check box has only the checkable flag, so either flag admits a write; locked cells and
    // buttons have neither.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const CellType type = typeAt(index);
    const std::optional<QVariant> edited = CellRoles::edited(type, value, separators(), role);
    if (!edited)
        return false;
    // An unchanged value counts as success but neither touches the table nor emits cellEdited.
    if (*edited == valueAt(index))
        return true;
    if (!QIdentityProxyModel::setData(index, type.toStored(*edited), Qt::EditRole))
        return false;
    emit cellEdited(index);
    return true;
}

Qt::ItemFlags BoundGridModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags source = QIdentityProxyModel::flags(index);
    if (!index.isValid())
        return source;
    // The source's editable flag decides for every type, so a read-only field also locks its check
    // box or button.
    const bool locked = !(source & Qt::ItemIsEditable);
    return CellRoles::flags(typeAt(index), locked);
}

QVariant BoundGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        // The spoken heading builds on the displayed one; the inner call uses another role, so it
        // does not recurse further.
        const QVariant heading = role == Qt::AccessibleTextRole
                                     ? spokenHeading(section + 1, headerData(section, orientation, Qt::DisplayRole).toString())
                                     : headingData(section + 1, role);
        if (heading.isValid())
            return heading;
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}

void BoundGridModel::allColumnsChanged(int firstColumn, int lastColumn)
{
    // Without rows or columns a last index of -1 would be invalid, so nothing is emitted.
    if (rowCount() > 0 && lastColumn >= firstColumn)
        emit dataChanged(index(0, firstColumn), index(rowCount() - 1, lastColumn));
}

void BoundGridModel::columnTypeChanged(int column)
{
    if (column >= 1 && column <= columnCount())
        allColumnsChanged(column - 1, column - 1);
}

void BoundGridModel::headingsChanged()
{
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void BoundGridModel::separatorsChanged()
{
    allColumnsChanged(0, columnCount() - 1);
}

} // namespace tarvin
