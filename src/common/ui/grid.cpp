/*
 * Shows one of two models, the grid's own cells or a bound table, and turns user edits into
 * signals that count from 1. Edits arrive as a model's cellEdited and pass through reportEdit(),
 * which picks the signal by cell kind. Column widths follow one of three modes: applyWidths() is
 * the single entry, run after model resets, insertions, resizes and changes of the settings.
 * Separators and the heading font are kept the same in both models, while column types and
 * headings belong to each model alone.
 */
#include "grid.h"

#include "boundgridmodel.h"
#include "gridheading.h"
#include "griditemdelegate.h"
#include "gridmodel.h"
#include "twips.h"

#include <QHeaderView>

#include <algorithm>

namespace tarvin {

Grid::Grid(const QString &name, QWidget *parent)
    : QTableView(parent), m_cells(new GridModel(this)), m_delegate(new GridItemDelegate(this))
{
    setObjectName(name);
    setAccessibleName(name);
    setHorizontalHeader(new GridHeading(this));
    setItemDelegate(m_delegate);
    setModel(m_cells);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ContiguousSelection);
    setFontPointSize(font().pointSizeF());
    watchModel(m_cells);
    connect(m_cells, &GridModel::cellEdited, this, &Grid::reportEdit);
    connect(m_delegate, &GridItemDelegate::buttonClicked, this,
            [this](const QModelIndex &index) { emit buttonClicked(index.row() + 1, index.column() + 1); });
}

// The bound model is created and connected once; later calls only swap its source, so no signal is
// connected twice. It starts with the separators and heading font set so far, but not with the
// column types or headings of the grid's own cells.
void Grid::bind(QAbstractItemModel *table)
{
    if (!m_bound) {
        m_bound = new BoundGridModel(this);
        watchModel(m_bound);
        connect(m_bound, &BoundGridModel::cellEdited, this, &Grid::reportEdit);
        m_bound->setSeparators(m_cells->separators());
        m_bound->setHeadingFont(m_cells->headingFont());
    }
    m_bound->setSourceModel(table);
    setModel(m_bound);
    // Changing the view's model raises none of the signals watchModel() listens to, so the widths
    // are applied here.
    applyWidths();
}

bool Grid::isBound() const
{
    return m_bound != nullptr;
}

// The result changes with the first bind(), so settings meant for a bound table have to be made
// after it.
GridColumns &Grid::columns()
{
    if (isBound())
        return *m_bound;
    return *m_cells;
}

void Grid::setSeparators(const GridSeparators &separators)
{
    m_cells->setSeparators(separators);
    if (m_bound)
        m_bound->setSeparators(separators);
}

void Grid::watchModel(QAbstractItemModel *model)
{
    // Automatic widths follow the content.
    connect(model, &QAbstractItemModel::modelReset, this, &Grid::applyWidths);
    connect(model, &QAbstractItemModel::rowsInserted, this, &Grid::applyWidths);
    connect(model, &QAbstractItemModel::columnsInserted, this, &Grid::applyWidths);
}

void Grid::reportEdit(const QModelIndex &index)
{
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const QVariant value = index.data(GridModel::ValueRole);
    // The model already holds the new value here, so the signal carries what was stored and not
    // what was typed.
    switch (index.data(GridModel::CellTypeRole).value<CellType>().kind) {
    case CellKind::List:
        emit listChoiceChanged(row, column, value.toInt());
        break;
    case CellKind::CheckBox:
        emit checkBoxClicked(row, column, value.toBool());
        break;
    default:
        emit cellChanged(row, column);
    }
}

qreal Grid::fontPointSize(int gridFontSize, const std::array<qreal, 3> &sizes)
{
    // Choices out of range take the nearest size: with the default sizes, 5 gives 12 and -1 gives
    // 8.
    return sizes[std::clamp(gridFontSize, 0, 2)];
}

void Grid::setFontPointSize(qreal points)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(points);
    setFont(arial);
    m_cells->setHeadingFont(arial);
    if (m_bound)
        m_bound->setHeadingFont(arial);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(arial).height() + 6);
}

void Grid::setColumnHeadingsVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
}

void Grid::setRowHeadingsVisible(bool visible)
{
    verticalHeader()->setVisible(visible);
}

void Grid::setColumnWidthTwips(int column, int twips)
{
    setColumnWidth(column - 1, Twips::toPixelsX(*this, twips));
}

int Grid::columnWidthTwips(int column) const
{
    return Twips::fromPixelsX(*this, columnWidth(column - 1));
}

int Grid::gridWidthTwips() const
{
    return Twips::fromPixelsX(*this, width());
}

// The list is kept when the mode changes, so setWidthMode(WidthMode::Set) brings these widths
// back.
void Grid::setColumnWidths(const QList<ColumnWidth> &widths, int lessTwips)
{
    m_widths = widths;
    m_lessTwips = lessTwips;
    m_widthMode = WidthMode::Set;
    applyWidths();
}

void Grid::setWidthMode(WidthMode mode)
{
    m_widthMode = mode;
    applyWidths();
}

void Grid::applyWidths()
{
    switch (m_widthMode) {
    case WidthMode::Set:
        applySetWidths();
        break;
    case WidthMode::Max:
        resizeColumnsToContents();
        break;
    case WidthMode::Best:
        fitColumns();
        break;
    }
}

void Grid::applySetWidths()
{
    // With a grid of 6000 twips and 600 kept free, rest is 5400; a column of 300 twips plus a
    // share of 0.5 gets 300 + 2700 = 3000. A grid narrower than the free part makes rest negative,
    // hence the floor of 0 below.
    const int rest = gridWidthTwips() - m_lessTwips;
    for (int column = 1; column <= m_widths.size(); ++column) {
        const ColumnWidth &width = m_widths.at(column - 1);
        setColumnWidthTwips(column, std::max(0, int(width.twips + width.fraction * rest)));
    }
}

// Scales the natural widths to fill the viewport. Columns needing 50 and 150 pixels in a viewport
// of 400 get a scale of 2 and become 100 and 300 wide.
void Grid::fitColumns()
{
    const int columns = model()->columnCount();
    QList<int> content;
    int total = 0;
    for (int column = 0; column < columns; ++column) {
        content.append(std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column)));
        total += content.last();
    }
    // Without columns, or with none that needs any width, there is nothing to divide by.
    if (total <= 0)
        return;
    const double scale = double(viewport()->width()) / total;
    for (int column = 0; column < columns; ++column)
        setColumnWidth(column, int(content.at(column) * scale));
}

void Grid::setCurrentCell(int row, int column)
{
    setCurrentIndex(model()->index(row - 1, column - 1));
}

void Grid::finishEditing()
{
    QWidget *editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor)
        return;
    // The commit comes first, since closing gives up the editor and its text with it.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // An invalid index has row and column -1, so adding 1 yields the 0 that stands for no cell.
    if (current != previous)
        emit cellLeft(previous.row() + 1, previous.column() + 1, current.row() + 1, current.column() + 1);
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Widths by content do not depend on the grid's size, so Max skips the costly measuring here.
    if (m_widthMode != WidthMode::Max)
        applyWidths();
}

} // namespace tarvin
