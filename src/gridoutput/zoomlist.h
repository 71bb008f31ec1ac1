#pragma once

#include <QSizeF>
#include <QStringList>

namespace tarvin {

class DialogTextCatalogue;

// How the preview shows its pages for one entry of the zoom list.
struct ZoomEntry
{
    enum class View { Percent, WholePage, PageWidth, Pages };

    View view = View::WholePage;
    int percent = 100; // View::Percent
    int across = 1;    // View::Pages
    int down = 1;

    int pagesShown() const { return across * down; }
    bool operator==(const ZoomEntry &) const = default;
};

// The 14 entries of the preview's zoom list: 200 % .. 10 %, the whole page, the
// page width, the actual size, and 2, 3, 4 and 6 pages at once.
class ZoomList
{
public:
    static constexpr int kCount = 14;
    static constexpr int kWholePage = 7;
    static constexpr int kActualSize = 9;

    static bool isValid(int index) { return index >= 0 && index < kCount; }
    static ZoomEntry entry(int index); // index must be valid
    // The texts of the list in its order.
    static QStringList texts(const DialogTextCatalogue &texts);

    // The view the zoom button switches to from the view shown: from the whole
    // page back to the chosen entry (the actual size when the whole page is what
    // was chosen, or the choice is none), from any other view to the whole page.
    static int switched(int shown, int choice);

    // Screen pixels per twip for showing pages of pageSize (twips) in a viewport
    // (pixels) of a screen of dpi dots per inch, with gap pixels around each page.
    static double scale(const ZoomEntry &zoom, QSizeF pageSize, QSizeF viewport, double dpi,
                        double gap);
};

} // namespace tarvin
