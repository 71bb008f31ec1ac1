#include "tablecelldelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace tarvin {

void TableCellDelegate::clear()
{
    m_decimals.clear();
    m_longTexts.clear();
}

void TableCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto decimals = m_decimals.constFind(index.column());
    const QVariant value = index.data();
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (decimals != m_decimals.constEnd() && isNumber && value.typeId() != QMetaType::QString)
        option->text = option->locale.toString(number, 'f', *decimals);
    if (m_longTexts.contains(index.column()))
        option->textElideMode = Qt::ElideRight;
}

bool TableCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && m_longTexts.contains(index.column())) {
        QToolTip::showText(event->globalPos(), index.data().toString(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace tarvin
