#pragma once

#include "gridoutput/pageheader.h"

#include <QRectF>

class QPainter;

namespace tarvin {

// Draws a page header in twips: each line as high as its largest font, the left
// segments from the left edge on, the right ones ending at the right edge.
class PageHeaderPainter
{
public:
    explicit PageHeaderPainter(PageHeader header);

    double height() const { return m_height; }
    void paint(QPainter &painter, const QRectF &area, int page) const;

private:
    struct LineMetrics
    {
        double ascent = 0;
        double height = 0;
    };

    static LineMetrics metrics(const HeaderLine &line);
    static double sideWidth(const HeaderLine &line, HeaderAlignment side, int page);
    static void paintSide(QPainter &painter, const HeaderLine &line, HeaderAlignment side,
                          QPointF start, int page);

    PageHeader m_header;
    double m_height = 0;
};

} // namespace tarvin
