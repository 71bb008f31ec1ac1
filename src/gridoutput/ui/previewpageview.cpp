/*
 * Paints a stretch of print pages in a grid of columns and rows with scroll bars. showPages()
 * stores the printer, pages, first index and zoom; scale, page size and positions are worked out
 * from them and the viewport each time they are needed. Positions and gaps are in pixels, while
 * the page content is painted in the printer's own units through the painter's scale.
 */
#include "previewpageview.h"

#include "gridoutput/ui/gridprinter.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tarvin {

namespace {

constexpr double kGap = 10; // pixels around each page
const QColor kBackground(128, 128, 128);

} // namespace

PreviewPageView::PreviewPageView(QWidget *parent) : QAbstractScrollArea(parent) {}

// The printer is kept as a plain pointer, so it has to stay alive until another call replaces it.
// The scroll bars come after the fields because their ranges are computed from them.
void PreviewPageView::showPages(const GridPrinter *printer, QList<PrintPage> pages, int first,
                                const ZoomEntry &zoom)
{
    m_printer = printer;
    m_pages = std::move(pages);
    m_first = first;
    m_zoom = zoom;
    updateScrollBars();
    viewport()->update();
}

double PreviewPageView::scale() const
{
    if (!m_printer)
        return 0;
    return ZoomList::scale(m_zoom, m_printer->paperSize(), viewport()->size(), logicalDpiX(), kGap);
}

QSizeF PreviewPageView::pageSize() const
{
    return m_printer ? m_printer->paperSize() * scale() : QSizeF();
}

// One gap precedes each page and one more closes the row: two pages 300 wide need 2 * 310 + 10 =
// 630 pixels.
QSize PreviewPageView::contentSize() const
{
    const QSizeF page = pageSize();
    return QSizeF(m_zoom.across * (page.width() + kGap) + kGap,
                  m_zoom.down * (page.height() + kGap) + kGap)
        .toSize();
}

// Pages are centred in the viewport while they are smaller than it.
QPointF PreviewPageView::pagePosition(int shown) const
{
    const QSizeF page = pageSize();
    const QSize content = contentSize();
    const QSize view = viewport()->size();
    const double left = content.width() < view.width() ? (view.width() - content.width()) / 2.0
                                                       : -horizontalScrollBar()->value();
    const double top = content.height() < view.height() ? (view.height() - content.height()) / 2.0
                                                        : -verticalScrollBar()->value();
    // Pages fill row by row: with two across, shown 3 lands in the second column of the second
    // row.
    return {left + kGap + (shown % m_zoom.across) * (page.width() + kGap),
            top + kGap + (shown / m_zoom.across) * (page.height() + kGap)};
}

void PreviewPageView::updateScrollBars()
{
    const QSize content = contentSize();
    const QSize view = viewport()->size();
    // Content smaller than the viewport gives the range 0 to 0, so there is nothing to scroll.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void PreviewPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scale is computed from the viewport size too, so resizing can change the content size as
    // well as the visible part.
    updateScrollBars();
}

void PreviewPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kBackground);
    if (!m_printer)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = this->scale();
    const QRectF paper(QPointF(), m_printer->paperSize());
    // Near the end fewer pages remain than the zoom shows: of 10 pages from index 8 on, a zoom for
    // 4 paints 2.
    const int shown = std::min<int>(m_zoom.pagesShown(), int(m_pages.size()) - m_first);
    for (int i = 0; i < shown; ++i) {
        painter.save();
        // The move comes before the scaling because pagePosition() is in pixels.
        painter.translate(pagePosition(i));
        painter.scale(scale, scale);
        // A pen of width 0 stays one pixel wide at any scale.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        painter.drawRect(paper);
        m_printer->paintPage(painter, m_pages[m_first + i]);
        painter.restore();
    }
}

} // namespace tarvin
