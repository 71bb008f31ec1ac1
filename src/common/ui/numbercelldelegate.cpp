/*
 * Builds the line editor for numeric cells from the type and separators the model reports for the
 * index, leaving loading and storing of the text to the base delegate.
 */
#include "numbercelldelegate.h"

#include "celltype.h"
#include "gridmodel.h"
#include "numbervalidator.h"

#include <QLineEdit>

namespace tarvin {

QWidget *NumberCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    const auto type = index.data(GridModel::CellTypeRole).value<CellType>();
    const auto separators = index.data(GridModel::SeparatorsRole).value<GridSeparators>();
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(type.defaultAlignment());
    // The validator is a child of the editor and is deleted with it.
    editor->setValidator(new NumberValidator(separators, type.decimals, editor));
    return editor;
}

} // namespace tarvin
