#include "gridcolumns.h"

namespace tarvin {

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

QVariant GridColumns::headingData(int column, int role) const
{
    if (role == Qt::DisplayRole && m_headings.contains(column))
        return m_headings.value(column);
    if (role == Qt::FontRole && m_headingsBold) {
        QFont font = m_headingFont;
        font.setBold(true);
        return font;
    }
    return {};
}

} // namespace tarvin
