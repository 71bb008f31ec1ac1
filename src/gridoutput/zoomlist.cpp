/*
 * Describes the preview's zoom list by one fixed table, which gives both the texts shown and the
 * entries that scale() turns into a drawing scale. List position, text and entry share the table's
 * index, so moving a row there means adjusting the index constants too.
 */
#include "zoomlist.h"

#include "dialogtexts/dialogtextcatalogue.h"

#include <algorithm>
#include <array>

namespace tarvin {

namespace {

using View = ZoomEntry::View;

const std::array<ZoomEntry, ZoomList::kCount> kEntries = {{
    {View::Percent, 200},
    {View::Percent, 150},
    {View::Percent, 100},
    {View::Percent, 75},
    {View::Percent, 50},
    {View::Percent, 25},
    {View::Percent, 10},
    {View::WholePage},
    {View::PageWidth},
    {View::Percent, 100},
    {View::Pages, 100, 2, 1},
    {View::Pages, 100, 3, 1},
    {View::Pages, 100, 2, 2},
    {View::Pages, 100, 3, 2},
}};

// Texts below this index are built from the percentage; the rest come from the catalogue, index 7
// as text 86 and index 13 as text 92.
constexpr int kFirstCatalogueEntry = 7;
constexpr int kFirstLayoutText = 86;

constexpr double kTwipsPerInch = 1440.0;

} // namespace

ZoomEntry ZoomList::entry(int index)
{
    return kEntries.at(std::size_t(index));
}

QStringList ZoomList::texts(const DialogTextCatalogue &texts)
{
    QStringList result;
    for (int index = 0; index < kCount; ++index) {
        if (index < kFirstCatalogueEntry)
            result << QString::number(kEntries[std::size_t(index)].percent) + QLatin1Char('%');
        else
            result << texts.text(u"layout", kFirstLayoutText + index - kFirstCatalogueEntry);
    }
    return result;
}

int ZoomList::switched(int shown, int choice)
{
    if (shown != kWholePage)
        return kWholePage;
    return isValid(choice) && choice != kWholePage ? choice : kActualSize;
}

double ZoomList::scale(const ZoomEntry &zoom, QSizeF pageSize, QSizeF viewport, double dpi,
                       double gap)
{
    if (zoom.view == View::Percent)
        return zoom.percent / 100.0 * dpi / kTwipsPerInch;
    const double across = zoom.across;
    const double down = zoom.down;
    // Pages have a gap on both outer sides and between them: 2 pages across with a gap of 10 in
    // 1000 pixels leave 970 for both widths.
    const double byWidth = (viewport.width() - gap * (across + 1)) / (across * pageSize.width());
    if (zoom.view == View::PageWidth)
        return std::max(byWidth, 0.0);
    const double byHeight = (viewport.height() - gap * (down + 1)) / (down * pageSize.height());
    // The tighter direction decides; a viewport smaller than its gaps gives 0, not a negative
    // scale.
    return std::max(std::min(byWidth, byHeight), 0.0);
}

} // namespace tarvin
