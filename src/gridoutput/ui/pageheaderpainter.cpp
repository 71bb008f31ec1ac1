/*
 * Measures and draws the lines of a page header, the left and right segments of a line sharing one
 * baseline. The constructor adds up the line heights once, so height() is known before anything is
 * painted; paint() steps down by the same metrics, so the drawn block is as high as reported. The
 * page number matters to the width and the text of segments, not to the height.
 */
#include "pageheaderpainter.h"

#include "gridoutput/ui/printfont.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tarvin {

namespace {

QFont segmentFont(const HeaderSegment &segment)
{
    return PrintFont::inTwips(segment.font, segment.pointSize, segment.bold);
}

} // namespace

PageHeaderPainter::PageHeaderPainter(PageHeader header) : m_header(std::move(header))
{
    for (const HeaderLine &line : m_header.lines())
        m_height += metrics(line).height;
}

PageHeaderPainter::LineMetrics PageHeaderPainter::metrics(const HeaderLine &line)
{
    // The line's own font sets the minimum, so a line without segments still takes up its height.
    const QFontMetricsF lineFont(PrintFont::inTwips(line.font, line.pointSize, false));
    LineMetrics result{lineFont.ascent(), lineFont.height()};
    for (const HeaderSegment &segment : line.segments) {
        const QFontMetricsF font(segmentFont(segment));
        result.ascent = std::max(result.ascent, font.ascent());
        result.height = std::max(result.height, font.height());
    }
    return result;
}

double PageHeaderPainter::sideWidth(const HeaderLine &line, HeaderAlignment side, int page)
{
    double width = 0;
    for (const HeaderSegment &segment : line.segments) {
        if (segment.alignment == side) {
            width += QFontMetricsF(segmentFont(segment))
                         .horizontalAdvance(PageHeader::segmentText(segment, page));
        }
    }
    return width;
}

void PageHeaderPainter::paintSide(QPainter &painter, const HeaderLine &line, HeaderAlignment side,
                                  QPointF start, int page)
{
    for (const HeaderSegment &segment : line.segments) {
        if (segment.alignment != side)
            continue;
        const QFont font = segmentFont(segment);
        const QString text = PageHeader::segmentText(segment, page);
        painter.setFont(font);
        painter.drawText(start, text);
        // start is a copy, so moving it places the next segment of this side without touching the
        // caller's position.
        start.rx() += QFontMetricsF(font).horizontalAdvance(text);
    }
}

void PageHeaderPainter::paint(QPainter &painter, const QRectF &area, int page) const
{
    painter.save();
    painter.setPen(Qt::black);
    double top = area.top();
    for (const HeaderLine &line : m_header.lines()) {
        const LineMetrics measured = metrics(line);
        const double baseline = top + measured.ascent;
        paintSide(painter, line, HeaderAlignment::Left, {area.left(), baseline}, page);
        // Right segments are measured together first: with the edge at 10000 and widths of 600 and
        // 400 they start at 9000 and 9600.
        const double right = area.right() - sideWidth(line, HeaderAlignment::Right, page);
        paintSide(painter, line, HeaderAlignment::Right, {right, baseline}, page);
        top += measured.height;
    }
    painter.restore();
}

} // namespace tarvin
