#pragma once

#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>

namespace tarvin {

// How the cells of a table grid show their values: numbers of the columns given
// decimals with exactly that many in the regional form, long texts from their start
// with the whole text as tool tip, every other value as the regional form gives it.
// Every cell is edited as text.
class TableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setDecimals(int column, int decimals) { m_decimals.insert(column, decimals); }
    void setLongText(int column) { m_longTexts.insert(column); }
    void clear();

    // The text the cell shows.
    QString text(const QModelIndex &index, const QLocale &locale) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QHash<int, int> m_decimals;
    QSet<int> m_longTexts;
};

} // namespace tarvin
