#pragma once

#include "columngroup.h"

#include <QHeaderView>
#include <QList>

namespace tarvin {

// The column headings of a grid. Where the model joins columns into groups
// (GridColumns::ColumnGroupRole), a row above the headings shows each group's
// caption once over all its columns; the headings stay the lower row. Without
// groups it is an ordinary header of one row.
class GridHeading : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeading(QWidget *parent = nullptr);

    // The cells of the group row from the first column to the last: the model's
    // groups, and each column outside them alone without a caption. Empty when
    // the model neither joins nor captions a column.
    const QList<ColumnGroup> &groups() const { return m_groups; }
    // 0 without groups.
    int groupRowHeight() const;

    void setModel(QAbstractItemModel *model) override;
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    void takeGroups();
    QList<ColumnGroup> groupsOfModel() const;
    // The model's group of the column (from 1); outside every group the column alone.
    ColumnGroup groupOf(int column) const;
    QRect sectionRect(int logicalIndex, const QRect &part, int shift) const;
    void paintGroup(QPainter *painter, const QRect &part, int logicalIndex) const;

    QList<ColumnGroup> m_groups;
};

} // namespace tarvin
