/*
 * Carries the page setup's values from a print request into editable fields and back into the
 * grid's settings. Margins are twips in the request but inch texts with two decimals in the
 * fields, so converting back is not exact. Applying therefore compares each text with the one
 * shown and converts only what was changed.
 */
#include "pagesetupchoice.h"

#include "common/numberform.h"
#include "gridoutput/gridprintsettings.h"
#include "gridoutput/printrequest.h"
#include "gridoutput/screenprintprofile.h"

#include <cmath>
#include <tuple>

namespace tarvin {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// The five values that make up the layout, so that apply can compare them before and after.
auto layoutOf(const GridPrintSettings &settings)
{
    return std::tuple(settings.marginTop, settings.marginBottom, settings.marginLeft,
                      settings.marginRight, settings.orientation);
}

} // namespace

PageSetupChoice PageSetupChoice::fromRequest(const PrintRequest &request, const QLocale &locale)
{
    // Any orientation value other than landscape opens as portrait.
    return {request.PreviewZoomChoice,
            request.PrintOrientation == GridPrintSettings::kLandscape
                ? GridPrintSettings::kLandscape
                : GridPrintSettings::kPortrait,
            marginText(request.PrintMarginTop, locale),
            marginText(request.PrintMarginBottom, locale),
            marginText(request.PrintMarginLeft, locale),
            marginText(request.PrintMarginRight, locale)};
}

QString PageSetupChoice::marginText(int twips, const QLocale &locale)
{
    return NumberForm::toRegional(twips / kTwipsPerInch, 2, locale);
}

std::optional<int> PageSetupChoice::marginTwips(const QString &text, const QLocale &locale)
{
    const std::optional<double> inches = NumberForm::parseRegional(text, locale);
    if (!inches || *inches < 0)
        return std::nullopt;
    // The result must fit 16 bits: 23 inches would be 33120 twips and gives none.
    const std::optional<qint16> twips = NumberForm::toInt16(*inches * kTwipsPerInch);
    if (!twips)
        return std::nullopt;
    return *twips;
}

int PageSetupChoice::margin(const QString &text, int twips, const QLocale &locale)
{
    // 350 twips show as 0.24 inches, which would convert back to about 346. Comparing the texts
    // first keeps an untouched margin exact; both must use the same locale.
    if (text == marginText(twips, locale))
        return twips;
    return marginTwips(text, locale).value_or(twips);
}

bool PageSetupChoice::apply(PrintRequest &request, GridPrintSettings *settings,
                            const QLocale &locale) const
{
    // The zoom choice is kept even where the layout does not apply.
    request.PreviewZoomChoice = qint16(zoomChoice);
    const ScreenPrintProfile *profile = ScreenPrintProfile::find(request.PrintScreenKey);
    if (!settings || !profile || !profile->pageSetupSetsLayout)
        return false;
    const auto before = layoutOf(*settings);
    settings->marginTop = margin(marginTop, request.PrintMarginTop, locale);
    settings->marginBottom = margin(marginBottom, request.PrintMarginBottom, locale);
    settings->marginLeft = margin(marginLeft, request.PrintMarginLeft, locale);
    settings->marginRight = margin(marginRight, request.PrintMarginRight, locale);
    settings->orientation = orientation;
    // Comes after the margins, whose fallback values are the request's old ones.
    request.takeLayout(*settings);
    return layoutOf(*settings) != before;
}

} // namespace tarvin
