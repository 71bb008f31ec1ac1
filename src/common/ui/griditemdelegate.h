#pragma once

#include "cellkind.h"

#include <QStyledItemDelegate>

namespace tarvin {

class ButtonCellDelegate;
class CheckBoxCellDelegate;
class ListCellDelegate;
class NumberCellDelegate;
class TextCellDelegate;

// The delegate of a grid: hands each cell to the delegate of its kind, since a
// view knows delegates per row and column only and a grid mixes kinds freely.
class GridItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void buttonClicked(const QModelIndex &index);

private:
    QAbstractItemDelegate *delegateFor(const QModelIndex &index) const;
    void forwardEditorSignals(QStyledItemDelegate *delegate);

    TextCellDelegate *m_text;
    NumberCellDelegate *m_number;
    ListCellDelegate *m_list;
    CheckBoxCellDelegate *m_checkBox;
    ButtonCellDelegate *m_button;
};

} // namespace tarvin
