#pragma once

#include <QStyledItemDelegate>

namespace tarvin {

// Integer and number cells: a line editor with a NumberValidator in the grid's
// separators; the cell itself refuses what is no number of its kind.
class NumberCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

} // namespace tarvin
