/*
 * Creates a frameless line editor for text cells, limited to the length the cell's type gives.
 */
#include "textcelldelegate.h"

#include "celltype.h"
#include "gridmodel.h"

#include <QLineEdit>

namespace tarvin {

QWidget *TextCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    const int maxLength = index.data(GridModel::CellTypeRole).value<CellType>().maxLength;
    // Without a positive maximum the line edit keeps its own default limit.
    if (maxLength > 0)
        editor->setMaxLength(maxLength);
    return editor;
}

} // namespace tarvin
