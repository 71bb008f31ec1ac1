#pragma once

#include "gridoutput/cellblock.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace tarvin {

// What a printout shows besides the cells.
struct PrintOptions
{
    bool columnHeadings = true;
    bool rowHeadings = false;
    bool gridLines = true;
    bool border = true;
    bool colour = true;
    bool shadow = false; // the shading of the heading cells
    bool onlyCellsWithData = true;

    static PrintOptions allOn();
    bool operator==(const PrintOptions &) const = default;
};

enum class PrintRange { All = 0, CellBlock = 1, CurrentPage = 2, PageRange = 3 };

// The print settings a grid keeps between printouts. The initial values are the
// ones every screen gives its grid; a screen changes only what differs.
struct GridPrintSettings
{
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;

    QString abortMessage = QStringLiteral("Tabelle drucken - Click Cancel um abzubrechen");
    QString jobName;
    QString header; // in the header code language (PageHeader)
    PrintOptions options;
    PrintRange range = PrintRange::All;
    CellBlock block;   // range CellBlock
    int firstPage = 1; // range PageRange
    int lastPage = 1;
    // Twips (1440 to the inch).
    int marginTop = 350;
    int marginBottom = 350;
    int marginLeft = 720;
    int marginRight = 100;
    int orientation = kPortrait;

    // The paper as it lies for the orientation; portraitPaper and result in twips.
    QSize paperSize(QSize portraitPaper) const;
    // The paper within the margins; never of negative size.
    QRect printableRect(QSize portraitPaper) const;
};

} // namespace tarvin
