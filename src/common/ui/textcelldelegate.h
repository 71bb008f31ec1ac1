#pragma once

#include <QStyledItemDelegate>

namespace tarvin {

// Text cells: a line editor that takes at most the cell's maximum length.
class TextCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

} // namespace tarvin
