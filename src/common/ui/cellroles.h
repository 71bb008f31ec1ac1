#pragma once

#include "celltype.h"

#include <QVariant>

#include <optional>

namespace tarvin {

class GridSeparators;

// The item data of a cell as its type decides it, shared by the grid's own cells
// and a bound table, so that both look and edit alike.
namespace CellRoles {

// Invalid for a role the type does not decide.
QVariant data(const CellType &type, const QVariant &value, const GridSeparators &separators, int role);
// The value an edit through role gives: a typed text (edit role), a list index
// (value role), a check state; empty when the cell refuses it.
std::optional<QVariant> edited(const CellType &type, const QVariant &data,
                               const GridSeparators &separators, int role);
// A locked cell can be looked at but not changed; a locked button cannot be clicked.
Qt::ItemFlags flags(const CellType &type, bool locked);

} // namespace CellRoles
} // namespace tarvin
