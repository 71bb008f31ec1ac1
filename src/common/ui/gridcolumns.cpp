/*
 * Keeps the column settings that both kinds of grid model share and tells the derived model when
 * one changes. Each setter stores first and then calls a pure virtual hook, so the hook already
 * reads the new value. Heading queries answer with an invalid value where nothing is set, which
 * leaves the default to the derived model.
 */
#include "gridcolumns.h"

#include <QBrush>

#include <algorithm>

namespace tarvin {

// The type is kept even for a column that does not exist yet; GridModel uses it when the column is
// added.
void GridColumns::setColumnType(int column, const CellType &type)
{
    m_types.insert(column, type);
    columnTypeChanged(column);
}

void GridColumns::setHeading(int column, const QString &text)
{
    m_headings.insert(column, text);
    headingsChanged();
}

void GridColumns::setHeadingsBold(bool bold)
{
    m_headingsBold = bold;
    headingsChanged();
}

void GridColumns::setColumnGroups(const QList<ColumnGroup> &groups)
{
    m_groups = groups;
    headingsChanged();
}

void GridColumns::setHeadingBackColour(const QColor &colour)
{
    m_headingBack = colour;
    headingsChanged();
}

void GridColumns::setHeadingFont(const QFont &font)
{
    m_headingFont = font;
    headingsChanged();
}

void GridColumns::setSeparators(const GridSeparators &separators)
{
    m_separators = separators;
    separatorsChanged();
}

// Where groups overlap, the first in the list wins. The pointer leads into m_groups and holds only
// until the groups are next replaced.
const ColumnGroup *GridColumns::groupOf(int column) const
{
    const auto group = std::find_if(m_groups.begin(), m_groups.end(),
                                    [column](const ColumnGroup &g) { return g.contains(column); });
    return group == m_groups.end() ? nullptr : &*group;
}

QVariant GridColumns::headingData(int column, int role) const
{
    // Testing for the key and not for empty text lets a heading set to an empty string hide the
    // default one.
    if (role == Qt::DisplayRole && m_headings.contains(column))
        return m_headings.value(column);
    if (role == Qt::FontRole && m_headingsBold) {
        QFont font = m_headingFont;
        font.setBold(true);
        return font;
    }
    if (role == Qt::BackgroundRole && m_headingBack.isValid())
        return QBrush(m_headingBack);
    if (role == ColumnGroupRole) {
        const ColumnGroup *group = groupOf(column);
        return group ? QVariant::fromValue(*group) : QVariant();
    }
    return {};
}

// Caption "Price" and heading "Net" give "Price Net".
QVariant GridColumns::spokenHeading(int column, const QString &shown) const
{
    const ColumnGroup *group = groupOf(column);
    if (!group || group->caption.isEmpty())
        return {};
    return group->caption + QLatin1Char(' ') + shown;
}

} // namespace tarvin
