#include "gridheading.h"

#include "gridcolumns.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace tarvin {

// Clicking a heading selects its column, as in every table view.
GridHeading::GridHeading(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
    connect(this, &QHeaderView::sectionCountChanged, this, &GridHeading::takeGroups);
}

void GridHeading::setModel(QAbstractItemModel *model)
{
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::headerDataChanged, this, &GridHeading::takeGroups);
    QHeaderView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::headerDataChanged, this, &GridHeading::takeGroups);
    takeGroups();
}

void GridHeading::takeGroups()
{
    m_groups = groupsOfModel();
}

// A row of empty single cells says nothing: the heading then keeps one row.
QList<ColumnGroup> GridHeading::groupsOfModel() const
{
    QList<ColumnGroup> groups;
    for (int column = 1; column <= count(); column = groups.last().lastColumn() + 1)
        groups.append(groupOf(column));
    const bool grouped = std::any_of(groups.cbegin(), groups.cend(), [](const ColumnGroup &group) {
        return group.count > 1 || !group.caption.isEmpty();
    });
    return grouped ? groups : QList<ColumnGroup>();
}

ColumnGroup GridHeading::groupOf(int column) const
{
    const QVariant group = model()->headerData(column - 1, orientation(), GridColumns::ColumnGroupRole);
    return group.isValid() ? group.value<ColumnGroup>() : ColumnGroup{column, 1, QString()};
}

int GridHeading::groupRowHeight() const
{
    return m_groups.isEmpty() ? 0 : QHeaderView::sizeHint().height();
}

QSize GridHeading::sizeHint() const
{
    return QHeaderView::sizeHint() + QSize(0, groupRowHeight());
}

void GridHeading::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const int groupHeight = groupRowHeight();
    if (groupHeight == 0) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    paintGroup(painter, rect.adjusted(0, 0, 0, groupHeight - rect.height()), logicalIndex);
    QHeaderView::paintSection(painter, rect.adjusted(0, groupHeight, 0, 0), logicalIndex);
}

// part: the section's share of the group row, where `shift` moves a section's
// viewport position.
QRect GridHeading::sectionRect(int logicalIndex, const QRect &part, int shift) const
{
    return {sectionViewportPosition(logicalIndex) + shift, part.top(), sectionSize(logicalIndex), part.height()};
}

// Every section draws the whole group clipped to its own part, so that the
// caption stands centred over the group and no line divides it. The group takes
// the place of its last section, which decides whether a line ends it.
void GridHeading::paintGroup(QPainter *painter, const QRect &part, int logicalIndex) const
{
    const ColumnGroup group = groupOf(logicalIndex + 1);
    const int shift = part.left() - sectionViewportPosition(logicalIndex);
    const int last = std::min(group.lastColumn(), count()) - 1;
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, last);
    option.rect = sectionRect(group.firstColumn - 1, part, shift).united(sectionRect(last, part, shift));
    option.text = group.caption;
    option.textAlignment = Qt::AlignCenter;
    option.icon = QIcon();
    option.sortIndicator = QStyleOptionHeader::None;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.state &= ~(QStyle::State_Sunken | QStyle::State_On | QStyle::State_MouseOver);
    painter->save();
    painter->setClipRect(part, Qt::IntersectClip);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

} // namespace tarvin
