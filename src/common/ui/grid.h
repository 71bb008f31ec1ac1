#pragma once

#include "columnwidth.h"

#include <QList>
#include <QTableView>

#include <array>

namespace tarvin {

class BoundGridModel;
class GridColumns;
class GridSeparators;
class GridItemDelegate;
class GridModel;

// The one grid widget of every screen: a table view over its own cells
// (GridModel) or over a bound table, edited through the delegates of the cell
// kinds, under column headings that show the columns' groups (GridHeading).
// Rows and columns count from 1 in every function and signal. The grid
// reports what the user does; what the program sets raises no signal.
class Grid : public QTableView
{
    Q_OBJECT

public:
    // Max: every column as wide as its widest content; Best: the columns share
    // the grid's width in proportion to their content; Set: the screen's widths.
    enum class WidthMode { Set, Max, Best };

    // name is the object and accessible name ("grid1", ...).
    explicit Grid(const QString &name, QWidget *parent = nullptr);

    // The grid's own cells (not used while the grid is bound).
    GridModel &cells() { return *m_cells; }
    // Shows the table's rows and columns instead of the grid's own cells, from
    // now on; binding again shows another table.
    void bind(QAbstractItemModel *table);
    bool isBound() const;
    // Column types and headings of what the grid shows.
    GridColumns &columns();
    // The separators of the grid's numbers, kept when the grid is bound later.
    void setSeparators(const GridSeparators &separators);

    // The point size of the grid font choice (0, 1, 2) in a screen's sizes.
    static qreal fontPointSize(int gridFontSize, const std::array<qreal, 3> &sizes = {8, 10, 12});
    // Arial in the size given; the rows follow its height.
    void setFontPointSize(qreal points);
    void setColumnHeadingsVisible(bool visible);
    void setRowHeadingsVisible(bool visible);

    void setColumnWidthTwips(int column, int twips);
    int columnWidthTwips(int column) const;
    int gridWidthTwips() const;
    // Widths of the first columns, applied now and again on every resize.
    void setColumnWidths(const QList<ColumnWidth> &widths, int lessTwips = 0);
    void setWidthMode(WidthMode mode);
    WidthMode widthMode() const { return m_widthMode; }

    // 0 when there is no current cell.
    int currentRow() const { return currentIndex().row() + 1; }
    int currentColumn() const { return currentIndex().column() + 1; }
    void setCurrentCell(int row, int column);
    // Gives an open editor's text to its cell and closes the editor, so that a
    // value typed but not yet left is not lost when the screen saves.
    void finishEditing();

signals:
    void cellChanged(int row, int column);
    void listChoiceChanged(int row, int column, int index);
    void checkBoxClicked(int row, int column, bool checked);
    // Positions are 0 where there was or is no current cell.
    void cellLeft(int oldRow, int oldColumn, int newRow, int newColumn);
    void buttonClicked(int row, int column);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void watchModel(QAbstractItemModel *model);
    void reportEdit(const QModelIndex &index);
    void applyWidths();
    void applySetWidths();
    void fitColumns();

    GridModel *m_cells;
    BoundGridModel *m_bound = nullptr;
    GridItemDelegate *m_delegate;
    WidthMode m_widthMode = WidthMode::Set;
    QList<ColumnWidth> m_widths;
    int m_lessTwips = 0;
};

} // namespace tarvin
