/*
 * Adds column widths, clipboard blocks and a lasting current record to a table view over a
 * PagedTableModel. Before a model reset the identity and column of the current record are stored,
 * and after it they are used to find the cell again. Widths are measured on the contents and, in
 * Best mode, scaled to the viewport on every resize. Copying builds text from the selection alone,
 * while pasting leaves the checking and writing of the block to the model.
 */
#include "tablegrid.h"

#include "masterdata/pagedtablemodel.h"
#include "common/ui/twips.h"
#include "screenframe/ui/tablecelldelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QMimeData>

#include <algorithm>
#include <map>

namespace tarvin {
namespace {

// The rows a width is measured on: the first page and the rows in view, so that a
// table of any size shows at once.
constexpr int kMeasuredRows = PagedTableModel::kPageRows;

// One closing line break is dropped, as split would make an empty last row of it; copySelection
// ends its text with one. The rows "1 TAB 2" and "3 TAB 4" give {{1, 2}, {3, 4}}.
QList<QStringList> tabSeparated(const QString &text)
{
    QString rows = text;
    rows.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (rows.endsWith(QLatin1Char('\n')))
        rows.chop(1);
    QList<QStringList> block;
    for (const QString &row : rows.split(QLatin1Char('\n')))
        block << row.split(QLatin1Char('\t'));
    return block;
}

// The cast relies on the constructor's setItemDelegate; no other kind of delegate may be set on
// the grid.
TableCellDelegate &delegateOf(const TableGrid &grid) { return *static_cast<TableCellDelegate *>(grid.itemDelegate()); }

} // namespace

TableGrid::TableGrid(QWidget *parent)
    : QTableView(parent)
{
    setItemDelegate(new TableCellDelegate(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    // A column's width is measured over the rows of the vertical header's precision.
    verticalHeader()->setResizeContentsPrecision(kMeasuredRows);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void TableGrid::setTableModel(PagedTableModel *model)
{
    m_model = model;
    // The view makes a new selection model for every model and keeps the old one.
    QItemSelectionModel *previous = selectionModel();
    // From here on selectionModel() returns the new one, so the old pointer has to be taken before
    // this call.
    setModel(model);
    delete previous;
    if (!model)
        return;
    connect(model, &PagedTableModel::failed, this, &TableGrid::refused);
    // A reset makes the current index invalid, hence the two halves: store before it, search after
    // it.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &TableGrid::rememberCurrentRecord);
    connect(model, &QAbstractItemModel::modelReset, this, &TableGrid::findCurrentRecordAgain);
    // The stored identity would no longer find a renamed record, so it is replaced before the
    // search.
    connect(model, &PagedTableModel::recordRenamed, this, [this](const QVariant &identity) {
        m_currentIdentity = identity;
        findCurrentRecordAgain();
    });
}

void TableGrid::setColumnDecimals(int column, int decimals) { delegateOf(*this).setDecimals(column, decimals); }

void TableGrid::setLongTextColumn(int column) { delegateOf(*this).setLongText(column); }

void TableGrid::clearColumnForms() { delegateOf(*this).clear(); }

void TableGrid::setWidthMode(WidthMode mode)
{
    m_widthMode = mode;
    fitColumns();
}

void TableGrid::switchWidthMode()
{
    setEnabled(false);
    // Has to come before setWidthMode, which measures the rows the model holds at that moment.
    if (m_model)
        m_model->refresh();
    setWidthMode(m_widthMode == WidthMode::Max ? WidthMode::Best : WidthMode::Max);
    setEnabled(true);
}

void TableGrid::storeColumnWidths(ConfigModuleSettings::TableLayout &layout, int columns) const
{
    // The layout counts columns from 1, the view from 0: Columns[1] takes the width of view column
    // 0.
    for (int column = 1; column <= columns; ++column)
        layout.Columns[column].Width = Twips::fromPixelsX(*this, columnWidth(column - 1));
}

void TableGrid::fitColumns()
{
    if (!model())
        return;
    // Best mode starts from the content widths too, so that repeated resizing does not scale
    // widths already scaled.
    resizeColumnsToContents();
    if (m_widthMode == WidthMode::Max)
        return;
    QHeaderView *header = horizontalHeader();
    const int wanted = header->length();
    const int available = viewport()->width();
    if (wanted <= 0 || available <= 0)
        return;
    // Content widths of 100 and 300 in a viewport of 600 give 1.5, so 150 and 450. Because int()
    // cuts fractions the sum can fall a few pixels short, and because of the minimum section size
    // it can exceed the viewport.
    const double scale = double(available) / wanted;
    for (int column = 0; column < header->count(); ++column)
        header->resizeSection(column, std::max(header->minimumSectionSize(), int(header->sectionSize(column) * scale)));
}

void TableGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (m_widthMode == WidthMode::Best)
        fitColumns();
}

void TableGrid::copySelection() const
{
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty())
        return;
    // selectedIndexes() comes unsorted; the ordered maps put rows and columns in sequence.
    std::map<int, std::map<int, QString>> byRow;
    int firstColumn = cells.first().column();
    int lastColumn = firstColumn;
    for (const QModelIndex &cell : cells) {
        // The edit value is copied, not the delegate's text, so the decimals set for a column do
        // not round it.
        byRow[cell.row()][cell.column()] = cell.data(Qt::EditRole).toString();
        firstColumn = std::min(firstColumn, cell.column());
        lastColumn = std::max(lastColumn, cell.column());
    }
    QStringList lines;
    for (const auto &[row, texts] : byRow) {
        QStringList line;
        // Each line spans the same columns. With only the cells row 0, column 1 and row 2, column
        // 3 selected, two lines of three fields result; row 1 is left out.
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto text = texts.find(column);
            line << (text == texts.end() ? QString() : text->second);
        }
        lines << line.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

bool TableGrid::paste()
{
    const QString text = QApplication::clipboard()->text();
    if (!m_model || text.isEmpty() || !currentIndex().isValid())
        return false;
    // An empty answer means the block was written. A refusal is emitted as refused(), whereas
    // having nothing to paste returns false without a signal.
    const QString refusal = m_model->writeBlock(currentIndex(), tabSeparated(text));
    if (refusal.isEmpty())
        return true;
    emit refused(refusal);
    return false;
}

void TableGrid::keyPressEvent(QKeyEvent *event)
{
    // Caught before the base class, whose own copy takes just the current cell. During editing the
    // keys pass on.
    if (state() != EditingState && event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    if (state() != EditingState && event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableGrid::rememberCurrentRecord()
{
    m_currentIdentity = m_model ? m_model->identityAt(currentIndex().row()) : QVariant();
    // Without a current cell the column is -1, raised to 0 so that the later search has a usable
    // column.
    m_currentColumn = std::max(currentIndex().column(), 0);
}

// A record that is gone or filtered out leaves the first row current.
void TableGrid::findCurrentRecordAgain()
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    const int row = m_currentIdentity.isNull() ? 0 : std::max(m_model->rowOf(m_currentIdentity), 0);
    // The column is capped for a table that came back narrower: column 7 of a table now 5 columns
    // wide becomes 4.
    setCurrentIndex(m_model->index(row, std::min(m_currentColumn, m_model->columnCount() - 1)));
    scrollTo(currentIndex());
}

} // namespace tarvin
