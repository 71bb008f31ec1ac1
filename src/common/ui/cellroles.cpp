/*
 * Maps item roles to the operations of a cell type, without keeping any state. Reading picks the
 * form a role asks for, and editing checks and converts what came in through a role. The flags
 * tell the view which of these edits to offer, so they must agree with what editing accepts.
 */
#include "cellroles.h"

#include "common/gridseparators.h"
#include "gridmodel.h"

namespace tarvin::CellRoles {

QVariant data(const CellType &type, const QVariant &value, const GridSeparators &separators, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return type.display(value, separators);
    case Qt::EditRole:
        return type.editText(value, separators);
    case Qt::CheckStateRole:
        // Other kinds return an invalid value, as a valid one would make the view draw a check
        // box.
        if (type.kind == CellKind::CheckBox)
            return value.toBool() ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return int(type.defaultAlignment());
    case GridModel::CellTypeRole:
        return QVariant::fromValue(type);
    case GridModel::ValueRole:
        return value;
    case GridModel::SeparatorsRole:
        return QVariant::fromValue(separators);
    default:
        return {};
    }
}

std::optional<QVariant> edited(const CellType &type, const QVariant &data,
                               const GridSeparators &separators, int role)
{
    switch (role) {
    case Qt::EditRole:
        return type.parse(data.toString(), separators);
    // A value set by role skips text parsing but still has to fit the type.
    case GridModel::ValueRole:
        return type.normalised(data);
    case Qt::CheckStateRole:
        if (type.kind == CellKind::CheckBox)
            return data.toInt() == Qt::Checked;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

Qt::ItemFlags flags(const CellType &type, bool locked)
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // A button has nothing to edit, so its lock shows in the enabled flag; other locked cells stay
    // enabled and selectable.
    if (type.kind == CellKind::Button && locked)
        flags &= ~Qt::ItemIsEnabled;
    if (locked || type.kind == CellKind::Button)
        return flags;
    // A check box toggles in place and gets no editable flag, so no editor opens over it.
    return flags | (type.kind == CellKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

} // namespace tarvin::CellRoles
