#pragma once

#include <QStyledItemDelegate>

namespace tarvin {

// Check box cells: the box is drawn in the middle of the cell and toggled by a
// click on it or by the space key; the state is the item's check state, so that
// assistive technology reads and changes it.
class CheckBoxCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the box is drawn in a cell.
    QRect boxRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    bool toggles(QEvent *event, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

} // namespace tarvin
