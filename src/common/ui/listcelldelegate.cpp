/*
 * Shows and edits a cell whose value is an index into its type's list of entries. The view asks
 * createEditor for a combo box, setEditorData selects the current index in it, and setModelData
 * writes the chosen index back. A choice in the box runs commitChoice, whose commitData signal
 * makes the view call setModelData while the editor stays open.
 */
#include "listcelldelegate.h"

#include "celltype.h"
#include "gridmodel.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>

namespace tarvin {

void ListCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!(index.flags() & Qt::ItemIsEditable))
        return;
    // A small arrow at the right edge tells an open list cell from a text cell.
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOption arrow;
    arrow.state = option.state;
    arrow.direction = option.direction;
    const int side = option.rect.height() / 2;
    // In a row 20 pixels high the arrow is 10 pixels square, with a gap of about 2 pixels at the
    // right.
    arrow.rect = QRect(option.rect.right() - side - 2, option.rect.center().y() - side / 2, side, side);
    arrow.palette = option.palette;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
}

QWidget *ListCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    auto *editor = new QComboBox(parent);
    editor->addItems(index.data(GridModel::CellTypeRole).value<CellType>().entries);
    // activated comes only from a user's choice, so the setCurrentIndex in setEditorData commits
    // nothing.
    connect(editor, &QComboBox::activated, this, &ListCellDelegate::commitChoice);
    return editor;
}

void ListCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(GridModel::ValueRole).toInt());
}

void ListCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    model->setData(index, static_cast<QComboBox *>(editor)->currentIndex(), GridModel::ValueRole);
}

void ListCellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void ListCellDelegate::commitChoice()
{
    // sender() is the combo box that emitted activated, so this slot works only when called
    // through that connection.
    emit commitData(static_cast<QWidget *>(sender()));
}

} // namespace tarvin
