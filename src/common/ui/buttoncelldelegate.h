#pragma once

#include <QStyledItemDelegate>

namespace tarvin {

// Button cells: drawn as a push button with the cell's text and picture; a click
// or the space key on an enabled one reports clicked.
class ButtonCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void clicked(const QModelIndex &index);
};

} // namespace tarvin
