#pragma once

#include "gridoutput/gridpagination.h"
#include "gridoutput/gridprintsettings.h"
#include "gridoutput/printrequest.h"
#include "gridoutput/ui/pageheaderpainter.h"

#include <QFont>
#include <QPageSize>
#include <QSizeF>

#include <functional>

class QModelIndex;
class QPagedPaintDevice;
class QPainter;
class QTableView;

namespace tarvin {

class GridHeading;

// Prints the model of any table view as the view shows it (column widths, row
// heights, hidden rows and columns, headings with the groups a grid's heading
// shows above them, the delegate's texts), with the grid's print settings, on
// paper of pageSize. Everything is drawn as text and lines in twips, so that
// printouts stay sharp and small.
class GridPrinter
{
public:
    GridPrinter(const QTableView &view, const GridPrintSettings &settings,
                const QPageSize &pageSize);

    // The paper as it lies, in twips.
    QSizeF paperSize() const;
    // The pages of the whole printout, as the preview shows them.
    QList<PrintPage> pages() const { return m_pagination.pages(m_settings.options); }
    // The block of the view's selected cells; the current cell when none is selected.
    CellBlock selectedBlock() const;
    // What a screen's print button hands to the preview for this grid.
    PrintRequest request(const QString &screenKey) const;

    // Draws one page with the paper's top left corner at the painter's origin,
    // one painter unit a twip.
    void paintPage(QPainter &painter, const PrintPage &page) const;

    // Prints the pages of the settings' range (currentPage: the page the preview
    // shows). carryOn(pagesDone, pageCount) is asked before each page; false
    // aborts. False when aborted or when the device cannot be painted on.
    bool print(QPagedPaintDevice &device, int currentPage,
               const std::function<bool(int, int)> &carryOn = {}) const;

private:
    struct Edges
    {
        QList<double> x; // left edge of each column, then the right end
        QList<double> y;
    };

    GridMeasures measure() const;
    QSize tableArea() const;
    QRect printableRect() const;
    void prepare(QPagedPaintDevice &device) const;

    Edges edges(const CellBlock &cells, QPointF cellOrigin) const;
    void paintTable(QPainter &painter, const CellBlock &cells, QPointF origin) const;
    void paintCell(QPainter &painter, const QModelIndex &index, const QRectF &rect) const;
    void paintGridLines(QPainter &painter, const Edges &edges) const;
    void paintJoinedCells(QPainter &painter, const CellBlock &cells, const Edges &edges) const;
    QPoint spanStart(int row, int column) const;
    void paintHeadings(QPainter &painter, const CellBlock &cells, const Edges &edges,
                       QPointF origin) const;
    const GridHeading *gridHeading() const;
    double groupRowHeight() const;
    void paintGroupRow(QPainter &painter, const CellBlock &cells, const Edges &edges, double top,
                       double bottom) const;
    void paintHeading(QPainter &painter, const QRectF &rect, Qt::Orientation orientation,
                      int section) const;
    QFont headingFont(Qt::Orientation orientation, int section) const;
    void paintHeadingCell(QPainter &painter, const QRectF &rect, const QString &text,
                          const QFont &font) const;

    QModelIndex cell(int row, int column) const;
    QString cellText(const QModelIndex &index) const;
    bool holdsData(const QModelIndex &index) const;
    int columnHeadingHeight() const;
    int rowHeadingWidth() const;

    const QTableView &m_view;
    GridPrintSettings m_settings;
    QPageSize m_pageSize;
    QSize m_portraitPaper; // twips
    double m_twipsPerPixel;
    PageHeaderPainter m_header;
    GridPagination m_pagination;
};

} // namespace tarvin
