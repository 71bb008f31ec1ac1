#pragma once

#include "gridoutput/gridpagination.h"
#include "gridoutput/zoomlist.h"

#include <QAbstractScrollArea>

namespace tarvin {

class GridPrinter;

// The pages of a printout as the preview shows them: from one page on, as many
// as the zoom entry shows, at its scale, on a dark background.
class PreviewPageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PreviewPageView(QWidget *parent = nullptr);

    // printer: none for an empty preview. first: the index in pages of the first
    // page shown.
    void showPages(const GridPrinter *printer, QList<PrintPage> pages, int first,
                   const ZoomEntry &zoom);
    // Screen pixels per twip of the pages shown.
    double scale() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSizeF pageSize() const; // pixels
    QSize contentSize() const;
    QPointF pagePosition(int shown) const;
    void updateScrollBars();

    const GridPrinter *m_printer = nullptr;
    QList<PrintPage> m_pages;
    int m_first = 0;
    ZoomEntry m_zoom;
};

} // namespace tarvin
