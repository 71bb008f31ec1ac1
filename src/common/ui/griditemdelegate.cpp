/*
 * Routes every delegate call for a cell to one of five delegates, chosen by the type the model
 * reports for that cell. Painting, measuring, editing and input events all go through
 * delegateFor(), so they agree on the kind. In the other direction, editor signals and button
 * clicks of the five are passed on as this object's own, where the view and the grid hear them.
 */
#include "griditemdelegate.h"

#include "buttoncelldelegate.h"
#include "celltype.h"
#include "checkboxcelldelegate.h"
#include "gridmodel.h"
#include "listcelldelegate.h"
#include "numbercelldelegate.h"
#include "textcelldelegate.h"

namespace tarvin {

// The five delegates are children of this object and are deleted with it. A delegate for a new
// kind needs a place in the list below as well as a case in delegateFor().
GridItemDelegate::GridItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent),
      m_text(new TextCellDelegate(this)),
      m_number(new NumberCellDelegate(this)),
      m_list(new ListCellDelegate(this)),
      m_checkBox(new CheckBoxCellDelegate(this)),
      m_button(new ButtonCellDelegate(this))
{
    const std::initializer_list<QStyledItemDelegate *> delegates{m_text, m_number, m_list,
                                                                 m_checkBox, m_button};
    for (QStyledItemDelegate *delegate : delegates)
        forwardEditorSignals(delegate);
    connect(m_button, &ButtonCellDelegate::clicked, this, &GridItemDelegate::buttonClicked);
}

// The view listens to its own delegate only.
void GridItemDelegate::forwardEditorSignals(QStyledItemDelegate *delegate)
{
    // Both signals are needed: without the first, a value committed by an inner delegate would not
    // reach the model, and without the second its request to close the editor would go unheard.
    connect(delegate, &QAbstractItemDelegate::commitData, this, &QAbstractItemDelegate::commitData);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &QAbstractItemDelegate::closeEditor);
}

QAbstractItemDelegate *GridItemDelegate::delegateFor(const QModelIndex &index) const
{
    // The type is read afresh on each call and nothing is cached, so a changed type takes effect
    // at once. For the same reason a cell must keep its kind while its editor is open, or the
    // editor would be handed to a delegate that did not create it.
    switch (index.data(GridModel::CellTypeRole).value<CellType>().kind) {
    case CellKind::Integer:
    case CellKind::Number:
        return m_number;
    case CellKind::List:
        return m_list;
    case CellKind::CheckBox:
        return m_checkBox;
    case CellKind::Button:
        return m_button;
    // A kind without a case above is shown and edited as text.
    default:
        return m_text;
    }
}

void GridItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    delegateFor(index)->paint(painter, option, index);
}

// The grid's Max and Best widths rest on these hints, through the view's measuring of columns.
QSize GridItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return delegateFor(index)->sizeHint(option, index);
}

QWidget *GridItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    return delegateFor(index)->createEditor(parent, option, index);
}

void GridItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    delegateFor(index)->setEditorData(editor, index);
}

void GridItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    delegateFor(index)->setModelData(editor, model, index);
}

void GridItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    delegateFor(index)->updateEditorGeometry(editor, option, index);
}

// Check boxes toggle here without an editor. The result tells the view whether the event has been
// used up.
bool GridItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return delegateFor(index)->editorEvent(event, model, option, index);
}

} // namespace tarvin
