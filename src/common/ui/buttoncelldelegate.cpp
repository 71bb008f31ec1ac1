/*
 * Paints a cell as a push button and turns mouse and key events on it into a signal. Painting
 * translates the item's style option into a button's, since the style draws the two from different
 * fields. No editor widget is involved: events reach the delegate directly, and the model's flags
 * decide whether they count.
 */
#include "buttoncelldelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarvin {

void ButtonCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    // Fills the copy with the cell's text, icon, font and colours from the model; the option
    // passed in lacks them.
    initStyleOption(&item, index);
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();

    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = item.text;
    button.icon = item.icon;
    button.iconSize = item.decorationSize;
    button.fontMetrics = item.fontMetrics;
    button.palette = item.palette;
    if (item.backgroundBrush.style() != Qt::NoBrush)
        button.palette.setBrush(QPalette::Button, item.backgroundBrush);
    // Styles draw a button's caption in ButtonText, while the cell's own text colour arrives in
    // Text.
    button.palette.setBrush(QPalette::ButtonText, item.palette.brush(QPalette::Text));
    // Only the enabled bit is carried over, so a selected or focused cell looks like any other
    // button.
    button.state = (item.state & QStyle::State_Enabled) | QStyle::State_Raised;
    painter->save();
    painter->setFont(item.font);
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    painter->restore();
}

bool ButtonCellDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!(model->flags(index) & Qt::ItemIsEnabled))
        return false;
    bool click = false;
    // A click counts on release, with the left button and the pointer still inside the cell.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        click = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        click = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    if (click)
        emit clicked(index);
    // True marks the event as handled; everything else is left to the view.
    return click;
}

} // namespace tarvin
