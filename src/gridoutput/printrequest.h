#pragma once

#include <QString>
#include <QtGlobal>

namespace tarvin {

struct GridPrintSettings;

// What a screen's print button hands to the print preview: the screen key, the
// page count, margins (twips) and orientation of the grid, and the zoom choice.
// It lives until the next screen makes one.
struct PrintRequest
{
    static constexpr qint16 kScreenZoomChoice = 4; // 50 %, what every screen asks for

    QString PrintScreenKey;
    qint16 PrintPageCount = 0;
    qint16 PrintMarginTop = 0;
    qint16 PrintMarginBottom = 0;
    qint16 PrintMarginLeft = 0;
    qint16 PrintMarginRight = 0;
    qint16 PrintOrientation = 1;
    qint16 PreviewZoomChoice = kScreenZoomChoice;

    // The request of a screen's print button for its grid.
    static PrintRequest forGrid(const QString &screenKey, const GridPrintSettings &settings,
                                int pageCount);
    // Margins and orientation read from the grid again.
    void takeLayout(const GridPrintSettings &settings);
    void setPageCount(int pageCount);
};

} // namespace tarvin
