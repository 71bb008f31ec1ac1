#pragma once

#include "celltype.h"
#include "columngroup.h"
#include "common/gridseparators.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace tarvin {

// What a grid knows per column and for all its cells, whether it shows cells of
// its own or a bound table: the cell type of each column, the column headings
// with the groups above them and the separators of its numbers. Columns count
// from 1.
class GridColumns
{
public:
    // The header data role of the ColumnGroup a column belongs to (invalid
    // outside every group), apart from the roles of the cells.
    static constexpr int ColumnGroupRole = Qt::UserRole + 100;

    virtual ~GridColumns() = default;

    // The type of every cell of the column. The grid's own cells of the column
    // lose their values, and rows added later take the type.
    void setColumnType(int column, const CellType &type);
    CellType columnType(int column) const { return m_types.value(column); }

    // A heading replaces the default one (a letter, or a bound table's field name).
    void setHeading(int column, const QString &text);
    void setHeadingsBold(bool bold);
    // Joins columns under captions in a row above the headings; without groups
    // the headings are one row.
    void setColumnGroups(const QList<ColumnGroup> &groups);
    // Invalid: the headings keep the colour of the style.
    void setHeadingBackColour(const QColor &colour);
    // The grid's font, which bold headings take: a header measures its height by
    // the font given here, not by its own.
    void setHeadingFont(const QFont &font);
    const QFont &headingFont() const { return m_headingFont; }
    void setSeparators(const GridSeparators &separators);
    const GridSeparators &separators() const { return m_separators; }

protected:
    // Heading text, font, back colour and group of a column when this object
    // decides them, else invalid.
    QVariant headingData(int column, int role) const;
    // The heading as a screen reader says it: the caption of the column's group
    // before the heading shown; invalid outside a captioned group.
    QVariant spokenHeading(int column, const QString &shown) const;

    virtual void columnTypeChanged(int column) = 0;
    virtual void headingsChanged() = 0;
    virtual void separatorsChanged() = 0;

private:
    const ColumnGroup *groupOf(int column) const;

    QHash<int, CellType> m_types;
    QHash<int, QString> m_headings;
    QList<ColumnGroup> m_groups;
    bool m_headingsBold = false;
    QColor m_headingBack;
    QFont m_headingFont;
    GridSeparators m_separators = GridSeparators::regional();
};

} // namespace tarvin
