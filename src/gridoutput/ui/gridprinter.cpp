/*
 * Lays out a table view on paper and draws its pages in twips. The constructor measures the view
 * once and gives the sizes to the pagination, whereas texts, colours and spans are read from the
 * view while painting, so the view must outlive this object and keep its rows and columns in
 * between. paintPage draws the header and one block of cells for a preview or a printer alike;
 * print prepares the device, scales the painter to twips and calls paintPage for each page of the
 * chosen range.
 */
#include "gridprinter.h"

#include "common/ui/gridheading.h"
#include "gridoutput/ui/printfont.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tarvin {

namespace {

// Line widths and sizes in twips.
constexpr double kGridLineWidth = 10;
constexpr double kBorderWidth = 20;
constexpr double kShadowWidth = 20;
constexpr double kCellPadding = 30;
// An eighth of an inch, at 1440 twips to the inch.
constexpr double kCheckBoxSide = 180;
constexpr double kMillimetresPerInch = 25.4;

const QColor kGridLine(192, 192, 192);
const QColor kHeadingBack(224, 224, 224);
const QColor kHeadingLine(128, 128, 128);
const QColor kShadowDark(128, 128, 128);

QSize twipsOf(const QPageSize &pageSize)
{
    // A4, 210 by 297 mm, becomes 11906 by 16838 twips.
    const QSizeF inches = pageSize.size(QPageSize::Millimeter) / kMillimetresPerInch;
    return {int(std::lround(inches.width() * PrintFont::kTwipsPerInch)),
            int(std::lround(inches.height() * PrintFont::kTwipsPerInch))};
}

Qt::Alignment alignmentOf(const QModelIndex &index)
{
    // A model may give no alignment or only a horizontal one; without a vertical flag drawText
    // would put the text at the top of the cell.
    const QVariant value = index.data(Qt::TextAlignmentRole);
    Qt::Alignment alignment = value.isValid() ? Qt::Alignment(value.toInt()) : Qt::AlignLeft;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

QRectF checkBoxRect(const QRectF &cell, bool alone)
{
    // A low row shrinks the box to keep the padding above and below it: a height of 200 twips
    // gives a side of 140, and from 240 on the side stays 180.
    const double side = std::min(kCheckBoxSide, cell.height() - 2 * kCellPadding);
    const double left = alone ? cell.center().x() - side / 2 : cell.left() + kCellPadding;
    return {left, cell.center().y() - side / 2, side, side};
}

void paintCheckBox(QPainter &painter, const QRectF &box, bool checked)
{
    painter.setPen(QPen(Qt::black, kGridLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    if (!checked)
        return;
    painter.setPen(QPen(Qt::black, kBorderWidth));
    const QPointF tick[] = {{box.left() + box.width() * 0.2, box.top() + box.height() * 0.5},
                            {box.left() + box.width() * 0.42, box.top() + box.height() * 0.75},
                            {box.left() + box.width() * 0.8, box.top() + box.height() * 0.25}};
    painter.drawPolyline(tick, 3);
}

// The raised look of a heading cell: light above and left, dark below and right.
void paintShadow(QPainter &painter, const QRectF &rect)
{
    // Lines are drawn centred on their coordinates, so with this inset they cover 10 to 30 twips
    // inside the edge and stay clear of the heading's outline, which reaches 5 twips inwards.
    const QRectF inner = rect.adjusted(kShadowWidth, kShadowWidth, -kShadowWidth, -kShadowWidth);
    painter.setPen(QPen(Qt::white, kShadowWidth));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    // The dark lines come second and so take the two corners they share with the light ones.
    painter.setPen(QPen(kShadowDark, kShadowWidth));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

// Running sums with one entry more than there are sections: start 100 and sizes 50, 0 and 30 give
// 100, 150, 150, 180. Entry i is the near edge of section first + i and entry i + 1 its far edge;
// a hidden section has two equal edges.
QList<double> edgesOf(const QList<int> &sizes, int first, int last, double start)
{
    QList<double> edges{start};
    for (int i = first; i <= last; ++i)
        edges.append(edges.last() + sizes[i]);
    return edges;
}

} // namespace

// Members are initialised in the order of their declaration, and m_pagination has to stay last:
// measure needs m_twipsPerPixel, and tableArea needs the settings, the paper size and the parsed
// header.
GridPrinter::GridPrinter(const QTableView &view, const GridPrintSettings &settings,
                         const QPageSize &pageSize)
    : m_view(view),
      m_settings(settings),
      m_pageSize(pageSize),
      m_portraitPaper(twipsOf(pageSize)),
      m_twipsPerPixel(PrintFont::kTwipsPerInch / view.logicalDpiX()),
      m_header(PageHeader::parse(settings.header)),
      m_pagination(measure(), tableArea())
{
}

QSizeF GridPrinter::paperSize() const
{
    return m_settings.paperSize(m_portraitPaper);
}

QRect GridPrinter::printableRect() const
{
    return m_settings.printableRect(m_portraitPaper);
}

QSize GridPrinter::tableArea() const
{
    const QRect printable = printableRect();
    // Rounded up because the table starts at the exact header height: a header of 900.4 twips
    // takes 901 from the area, so the last row still fits. A header higher than the printable area
    // leaves a height of 0, not a negative one.
    const int headerHeight = int(std::ceil(m_header.height()));
    return {printable.width(), std::max(0, printable.height() - headerHeight)};
}

QModelIndex GridPrinter::cell(int row, int column) const
{
    // Goes through the root index, since a view may show the children of an item instead of the
    // model's top level.
    return m_view.model()->index(row, column, m_view.rootIndex());
}

GridMeasures GridPrinter::measure() const
{
    const QAbstractItemModel *model = m_view.model();
    if (!model)
        return {};
    GridMeasures grid;
    const int rows = model->rowCount(m_view.rootIndex());
    const int columns = model->columnCount(m_view.rootIndex());
    for (int column = 0; column < columns; ++column) {
        // Hidden columns, like hidden rows below, stay in the list with size 0, so that its
        // indexes remain the model's numbers. At 96 dpi a pixel is 15 twips, and a column of 100
        // pixels gets 1500.
        const int pixels = m_view.isColumnHidden(column) ? 0 : m_view.columnWidth(column);
        grid.columnWidths.append(int(std::lround(pixels * m_twipsPerPixel)));
    }
    for (int row = 0; row < rows; ++row) {
        const int pixels = m_view.isRowHidden(row) ? 0 : m_view.rowHeight(row);
        grid.rowHeights.append(int(std::lround(pixels * m_twipsPerPixel)));
    }
    grid.columnHeadingHeight = columnHeadingHeight();
    grid.rowHeadingWidth = rowHeadingWidth();
    // An empty block, its last row and column before the first; it stays empty when no cell holds
    // data. The first row and column remain 0, so blank ones ahead of the data count as used.
    grid.usedArea = {0, -1, 0, -1};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (holdsData(cell(row, column))) {
                // Rows are visited in ascending order, so the latest hit is the last row; columns
                // start again in each row and need the maximum.
                grid.usedArea.lastRow = row;
                grid.usedArea.lastColumn = std::max(grid.usedArea.lastColumn, column);
            }
        }
    }
    return grid;
}

int GridPrinter::columnHeadingHeight() const
{
    const QHeaderView *header = m_view.horizontalHeader();
    // Asks whether the heading would show once the view does. isVisible would be false for a view
    // that is not on screen, and its headings would be lost from the printout.
    if (!header->isVisibleTo(&m_view))
        return 0;
    return int(std::lround(header->sizeHint().height() * m_twipsPerPixel));
}

int GridPrinter::rowHeadingWidth() const
{
    const QHeaderView *header = m_view.verticalHeader();
    if (!header->isVisibleTo(&m_view))
        return 0;
    return int(std::lround(header->sizeHint().width() * m_twipsPerPixel));
}

QString GridPrinter::cellText(const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    // The delegate turns numbers and dates into the text seen on screen; with a delegate of
    // another kind the plain string of the value is printed.
    if (const auto *delegate = qobject_cast<const QStyledItemDelegate *>(
            m_view.itemDelegateForIndex(index)))
        return delegate->displayText(value, m_view.locale());
    return value.toString();
}

bool GridPrinter::holdsData(const QModelIndex &index) const
{
    // A check box counts as data even when it is unchecked and has no text.
    return !cellText(index).isEmpty() || index.data(Qt::CheckStateRole).isValid();
}

CellBlock GridPrinter::selectedBlock() const
{
    const QItemSelectionModel *selection = m_view.selectionModel();
    if (!selection)
        return {};
    QModelIndexList indexes = selection->selectedIndexes();
    if (indexes.isEmpty() && selection->currentIndex().isValid())
        indexes.append(selection->currentIndex());
    if (indexes.isEmpty())
        return {};
    // Starts inside out so that the first index sets all four limits. The result is the bounding
    // rectangle: cells at row 1, column 2 and row 4, column 0 give rows 1 to 4 and columns 0 to 2,
    // with the unselected cells between them.
    CellBlock block{INT_MAX, -1, INT_MAX, -1};
    for (const QModelIndex &index : indexes) {
        block.firstRow = std::min(block.firstRow, index.row());
        block.lastRow = std::max(block.lastRow, index.row());
        block.firstColumn = std::min(block.firstColumn, index.column());
        block.lastColumn = std::max(block.lastColumn, index.column());
    }
    return block;
}

PrintRequest GridPrinter::request(const QString &screenKey) const
{
    // Counts the pages of the whole printout, whatever page range the settings hold.
    return PrintRequest::forGrid(screenKey, m_settings, int(pages().size()));
}

void GridPrinter::paintPage(QPainter &painter, const PrintPage &page) const
{
    const QRect printable = printableRect();
    painter.save();
    // Cuts at the margins whatever is wider or higher than the printable area, such as a column
    // broader than the page.
    painter.setClipRect(printable);
    m_header.paint(painter, QRectF(printable.left(), printable.top(), printable.width(),
                                   m_header.height()),
                   page.number);
    // A page without cells still gets its header.
    if (!page.cells.isEmpty())
        paintTable(painter, page.cells, {double(printable.left()), printable.top() + m_header.height()});
    painter.restore();
}

GridPrinter::Edges GridPrinter::edges(const CellBlock &cells, QPointF cellOrigin) const
{
    // Takes the sizes the pagination was made with, not the view's present ones, so that drawing
    // agrees with the page breaks.
    const GridMeasures &grid = m_pagination.grid();
    return {edgesOf(grid.columnWidths, cells.firstColumn, cells.lastColumn, cellOrigin.x()),
            edgesOf(grid.rowHeights, cells.firstRow, cells.lastRow, cellOrigin.y())};
}

void GridPrinter::paintTable(QPainter &painter, const CellBlock &cells, QPointF origin) const
{
    const PrintOptions &options = m_settings.options;
    const GridMeasures &grid = m_pagination.grid();
    // The cells move right and down by the headings that are printed; paintHeadings tells from
    // this offset alone which headings to draw.
    const QPointF cellOrigin = origin + QPointF(options.rowHeadings ? grid.rowHeadingWidth : 0,
                                                options.columnHeadings ? grid.columnHeadingHeight : 0);
    const Edges edges = this->edges(cells, cellOrigin);
    // The drawing order is the stacking order. Cell backgrounds would cover grid lines drawn
    // earlier, joined cells have to cover the lines running through them, and the border lies on
    // top of everything.
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        const int y = row - cells.firstRow;
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const int x = column - cells.firstColumn;
            paintCell(painter, cell(row, column),
                      QRectF(QPointF(edges.x[x], edges.y[y]), QPointF(edges.x[x + 1], edges.y[y + 1])));
        }
    }
    if (options.gridLines)
        paintGridLines(painter, edges);
    paintJoinedCells(painter, cells, edges);
    paintHeadings(painter, cells, edges, origin);
    if (options.border) {
        painter.setPen(QPen(Qt::black, kBorderWidth));
        painter.setBrush(Qt::NoBrush);
        // Starts at the table's origin, so it encloses the headings along with the cells.
        painter.drawRect(QRectF(origin, QPointF(edges.x.last(), edges.y.last())));
    }
}

void GridPrinter::paintCell(QPainter &painter, const QModelIndex &index, const QRectF &rect) const
{
    // Cells of hidden rows and columns have no extent and end here.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const bool colour = m_settings.options.colour;
    const QBrush back = index.data(Qt::BackgroundRole).value<QBrush>();
    // Without the colour option backgrounds are left out and, further down, text is black.
    if (colour && back.style() != Qt::NoBrush)
        painter.fillRect(rect, back);

    const QString text = cellText(index);
    QRectF textRect = rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        const QRectF box = checkBoxRect(rect, text.isEmpty());
        paintCheckBox(painter, box, check.value<Qt::CheckState>() == Qt::Checked);
        // At full size the box takes 30 to 210 twips from the cell's left edge, and the text
        // starts at 240.
        textRect.setLeft(box.right() + kCellPadding);
    }
    if (text.isEmpty())
        return;
    const QVariant font = index.data(Qt::FontRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter.save();
    // Intersecting keeps the page clip set by paintPage; replacing it would let the text of a cut
    // column run into the margin.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(PrintFont::inTwips(font.isValid() ? font.value<QFont>() : m_view.font(),
                                       m_twipsPerPixel));
    painter.setPen(colour && foreground.isValid() ? foreground.value<QBrush>().color()
                                                  : QColor(Qt::black));
    painter.drawText(textRect, int(alignmentOf(index)), text);
    painter.restore();
}

// Cells the view joins (its spans) are drawn once over the whole block, above the
// grid lines that run through it; a block the page cuts is drawn in its part.
void GridPrinter::paintJoinedCells(QPainter &painter, const CellBlock &cells, const Edges &edges) const
{
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            // The view reports the size of the whole span for each cell in it, not just for the
            // first one.
            const int rows = m_view.rowSpan(row, column);
            const int columns = m_view.columnSpan(row, column);
            if (rows == 1 && columns == 1)
                continue;
            const QPoint start = spanStart(row, column);
            // Only the span's first cell on this page draws it. For a span over rows 3 to 6 on a
            // page that begins at row 5, the larger of 3 and 5 is 5, so row 5 draws it and row 6
            // is passed over.
            if (std::max(start.y(), cells.firstRow) != row || std::max(start.x(), cells.firstColumn) != column)
                continue;
            // Counted from the page's first row, as the edges are: in the same example row 6
            // becomes 1, and the block ends at edge 2.
            const int lastRow = std::min(start.y() + rows - 1, cells.lastRow) - cells.firstRow;
            const int lastColumn = std::min(start.x() + columns - 1, cells.lastColumn) - cells.firstColumn;
            const QRectF rect(QPointF(edges.x[column - cells.firstColumn], edges.y[row - cells.firstRow]),
                              QPointF(edges.x[lastColumn + 1], edges.y[lastRow + 1]));
            // Wipes out the single cells and grid lines already drawn beneath the block.
            painter.fillRect(rect, Qt::white);
            // The content comes from the span's first cell even if that lies on an earlier page,
            // so each part of a cut block shows it.
            paintCell(painter, cell(start.y(), start.x()), rect);
            if (m_settings.options.gridLines) {
                painter.setPen(QPen(kGridLine, kGridLineWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
            }
        }
    }
}

// The first row (y) and column (x) of the span that holds the cell: the view gives
// every cell of a span the span's rectangle.
QPoint GridPrinter::spanStart(int row, int column) const
{
    // The rectangles are viewport pixels and are only compared with each other; they never serve
    // as positions on paper.
    const QRect span = m_view.visualRect(cell(row, column));
    while (row > 0 && m_view.visualRect(cell(row - 1, column)) == span)
        --row;
    while (column > 0 && m_view.visualRect(cell(row, column - 1)) == span)
        --column;
    return {column, row};
}

void GridPrinter::paintGridLines(QPainter &painter, const Edges &edges) const
{
    // There is a line on each edge, the outer two included; the equal edges of a hidden column or
    // row put two lines on the same place.
    painter.setPen(QPen(kGridLine, kGridLineWidth));
    for (const double x : edges.x)
        painter.drawLine(QPointF(x, edges.y.first()), QPointF(x, edges.y.last()));
    for (const double y : edges.y)
        painter.drawLine(QPointF(edges.x.first(), y), QPointF(edges.x.last(), y));
}

// The column headings (below the row of their groups where the view shows one),
// the row headings and the corner between them.
void GridPrinter::paintHeadings(QPainter &painter, const CellBlock &cells, const Edges &edges,
                                QPointF origin) const
{
    const double top = edges.y.first();
    const double left = edges.x.first();
    // The cells lie below the origin only when paintTable left room for column headings.
    if (top > origin.y()) {
        // Groups take the upper part of the heading strip. Without them their height is 0 and the
        // column headings fill the whole strip.
        const double headingTop = origin.y() + groupRowHeight();
        paintGroupRow(painter, cells, edges, origin.y(), headingTop);
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const int x = column - cells.firstColumn;
            paintHeading(painter, QRectF(QPointF(edges.x[x], headingTop), QPointF(edges.x[x + 1], top)),
                         Qt::Horizontal, column);
        }
    }
    if (left > origin.x()) {
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            const int y = row - cells.firstRow;
            paintHeading(painter, QRectF(QPointF(origin.x(), edges.y[y]), QPointF(left, edges.y[y + 1])),
                         Qt::Vertical, row);
        }
    }
    if (top > origin.y() && left > origin.x())
        paintHeadingCell(painter, QRectF(origin, QPointF(left, top)), QString(), QFont());
}

const GridHeading *GridPrinter::gridHeading() const
{
    // Null for an ordinary header view, which has no groups; the callers test for it.
    return qobject_cast<const GridHeading *>(m_view.horizontalHeader());
}

double GridPrinter::groupRowHeight() const
{
    const GridHeading *heading = gridHeading();
    return heading ? heading->groupRowHeight() * m_twipsPerPixel : 0;
}

// Each group is drawn once over its columns on the page; a group the page cuts
// is drawn in its part.
void GridPrinter::paintGroupRow(QPainter &painter, const CellBlock &cells, const Edges &edges,
                                double top, double bottom) const
{
    const GridHeading *heading = gridHeading();
    if (!heading)
        return;
    for (const ColumnGroup &group : heading->groups()) {
        // Groups count columns from 1, cells from 0. A group over columns 3 to 6 is 2 to 5 here;
        // on a page with columns 4 to 9 it is drawn over 4 and 5, and a group wholly outside the
        // page ends with first behind last.
        const int first = std::max(group.firstColumn - 1, cells.firstColumn);
        const int last = std::min(group.lastColumn() - 1, cells.lastColumn);
        if (first > last)
            continue;
        const QRectF rect(QPointF(edges.x[first - cells.firstColumn], top),
                          QPointF(edges.x[last - cells.firstColumn + 1], bottom));
        // The font is that of the group's first column on this page, so the parts of a cut group
        // may differ in font.
        paintHeadingCell(painter, rect, group.caption, headingFont(Qt::Horizontal, first));
    }
}

void GridPrinter::paintHeading(QPainter &painter, const QRectF &rect, Qt::Orientation orientation,
                               int section) const
{
    paintHeadingCell(painter, rect, m_view.model()->headerData(section, orientation, Qt::DisplayRole).toString(),
                     headingFont(orientation, section));
}

QFont GridPrinter::headingFont(Qt::Orientation orientation, int section) const
{
    const QVariant font = m_view.model()->headerData(section, orientation, Qt::FontRole);
    const QHeaderView *header = orientation == Qt::Horizontal ? m_view.horizontalHeader()
                                                              : m_view.verticalHeader();
    // A font from the model goes before that of the header view.
    return font.isValid() ? font.value<QFont>() : header->font();
}

// Without text the cell stays blank: the corner, a group without a caption.
void GridPrinter::paintHeadingCell(QPainter &painter, const QRectF &rect, const QString &text,
                                   const QFont &font) const
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // The saved state takes back the pen, font and clip set here, so that one heading's clip does
    // not cut the next.
    painter.save();
    if (m_settings.options.colour)
        painter.fillRect(rect, kHeadingBack);
    painter.setPen(QPen(kHeadingLine, kGridLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    if (m_settings.options.shadow)
        paintShadow(painter, rect);
    if (!text.isEmpty()) {
        painter.setFont(PrintFont::inTwips(font, m_twipsPerPixel));
        painter.setPen(Qt::black);
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawText(rect, Qt::AlignCenter, text);
    }
    painter.restore();
}

void GridPrinter::prepare(QPagedPaintDevice &device) const
{
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
        printer->setDocName(m_settings.jobName);
        // Puts the painter's origin at the corner of the paper, as paintPage expects. It comes
        // before the margins because full page mode accepts zero margins even where the printer
        // has a minimum.
        printer->setFullPage(true);
    }
    device.setPageSize(m_pageSize);
    device.setPageOrientation(m_settings.orientation == GridPrintSettings::kLandscape
                                  ? QPageLayout::Landscape
                                  : QPageLayout::Portrait);
    // The margins of the settings are already part of printableRect; margins on the device would
    // be added to them.
    device.setPageMargins(QMarginsF());
}

bool GridPrinter::print(QPagedPaintDevice &device, int currentPage,
                        const std::function<bool(int, int)> &carryOn) const
{
    const QList<PrintPage> pages = m_pagination.pagesToPrint(m_settings, currentPage);
    // An empty range is no failure, and the device is left untouched.
    if (pages.isEmpty())
        return true;
    // Has to come before the painter begins, since the page layout must be in place when the first
    // page is opened.
    prepare(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One painter unit becomes a twip: at 600 dpi the factor is 600 / 1440, and 1440 units cover
    // 600 dots, one inch.
    painter.scale(device.logicalDpiX() / PrintFont::kTwipsPerInch,
                  device.logicalDpiY() / PrintFont::kTwipsPerInch);
    for (int i = 0; i < pages.size(); ++i) {
        // Asked before the first page too, with 0 pages done.
        if (carryOn && !carryOn(i, int(pages.size()))) {
            // Only a QPrinter can be told to drop its job; on any other device painting simply
            // ends.
            if (auto *printer = dynamic_cast<QPrinter *>(&device))
                printer->abort();
            return false;
        }
        // Beginning the painter has opened the first page already; a new page here for i = 0 would
        // leave a blank sheet in front.
        if (i > 0)
            device.newPage();
        paintPage(painter, pages[i]);
    }
    return painter.end();
}

} // namespace tarvin
