#pragma once

#include "celltype.h"
#include "common/gridseparators.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QVariant>

namespace tarvin {

// What a grid knows per column and for all its cells, whether it shows cells of
// its own or a bound table: the cell type of each column, the column headings
// and the separators of its numbers. Columns count from 1.
class GridColumns
{
public:
    virtual ~GridColumns() = default;

    // The type of every cell of the column. The grid's own cells of the column
    // lose their values, and rows added later take the type.
    void setColumnType(int column, const CellType &type);
    CellType columnType(int column) const { return m_types.value(column); }

    // A heading replaces the default one (a letter, or a bound table's field name).
    void setHeading(int column, const QString &text);
    void setHeadingsBold(bool bold);
    // The grid's font, which bold headings take: a header measures its height by
    // the font given here, not by its own.
    void setHeadingFont(const QFont &font);
    const QFont &headingFont() const { return m_headingFont; }
    void setSeparators(const GridSeparators &separators);
    const GridSeparators &separators() const { return m_separators; }

protected:
    // Heading text and font of a column when this object decides them, else invalid.
    QVariant headingData(int column, int role) const;

    virtual void columnTypeChanged(int column) = 0;
    virtual void headingsChanged() = 0;
    virtual void separatorsChanged() = 0;

private:
    QHash<int, CellType> m_types;
    QHash<int, QString> m_headings;
    bool m_headingsBold = false;
    QFont m_headingFont;
    GridSeparators m_separators = GridSeparators::regional();
};

} // namespace tarvin
