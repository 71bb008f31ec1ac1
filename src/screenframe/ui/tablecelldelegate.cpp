/*
 * Builds the shown text in one place, text(), and hands it to the view through initStyleOption, so
 * painting and the measuring of column widths use the same string. The forms are kept by 0-based
 * column and stay until clear().
 */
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

QString TableCellDelegate::text(const QModelIndex &index, const QLocale &locale) const
{
    const QVariant value = index.data();
    const auto decimals = m_decimals.constFind(index.column());
    // The test is on the stored type: text that looks like a number goes to displayText. With 2
    // decimals, 3.5 shows as 3,50 in a German locale.
    const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong
                        || value.typeId() == QMetaType::Int;
    if (decimals != m_decimals.constEnd() && number)
        return locale.toString(value.toDouble(), 'f', *decimals);
    return displayText(value, locale);
}

void TableCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The base call sets its own text, so this assignment has to follow it.
    option->text = text(index, option->locale);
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
