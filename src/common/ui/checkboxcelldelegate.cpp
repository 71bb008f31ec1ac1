/*
 * Paints a centred check box and flips the item's check state on a left click or a key. paint()
 * and toggles() both take the box position from boxRect(), so the spot that reacts is the spot
 * that is drawn. editorEvent() writes the new state through the model and never opens an editor.
 */
#include "checkboxcelldelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarvin {

namespace {

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

// Only the size comes from the style; the position it proposes is dropped. For a 16 by 16
// indicator in a cell 100 by 20 at 0,0 the box starts at x = 50 - 8 = 42 and y = 10 - 8 = 2.
QRect CheckBoxCellDelegate::boxRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QSize size = styleOf(option)
                           ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, option.widget)
                           .size();
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void CheckBoxCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const Qt::CheckState state = item.checkState;
    // Without this the style would draw its own box as well, beside the centred one.
    item.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    QStyle *style = styleOf(option);
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);

    QStyleOptionViewItem box(item);
    box.rect = boxRect(option, index);
    // The primitive reads the check state from these flags, so the old ones go before exactly one
    // is set.
    box.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    box.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

bool CheckBoxCellDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                       const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!(model->flags(index) & Qt::ItemIsUserCheckable) || !(option.state & QStyle::State_Enabled))
        return false;
    if (!toggles(event, option, index))
        return false;
    // Any state other than Checked becomes Checked.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool CheckBoxCellDelegate::toggles(QEvent *event, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release elsewhere in the cell gives false, which leaves the event to the view.
        return mouse->button() == Qt::LeftButton && boxRect(option, index).contains(mouse->position().toPoint());
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select;
    }
    return false;
}

} // namespace tarvin
