#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace tarvin {

struct GridPrintSettings;
struct PrintRequest;

// The fields of the page setup: zoom entry, orientation and the four margins as
// typed, in inches in the number form of the locale.
struct PageSetupChoice
{
    int zoomChoice = -1;
    int orientation = 1;
    QString marginTop;
    QString marginBottom;
    QString marginLeft;
    QString marginRight;

    // The fields as the page setup opens for the request.
    static PageSetupChoice fromRequest(const PrintRequest &request,
                                       const QLocale &locale = QLocale());
    static QString marginText(int twips, const QLocale &locale = QLocale());
    // Twips of a typed margin; none for a text that is no number, a negative one
    // or one beyond what a margin holds.
    static std::optional<int> marginTwips(const QString &text, const QLocale &locale = QLocale());

    // OK of the page setup: the zoom choice, and for the screen keys whose grid
    // takes them (settings: that grid, or none) margins and orientation, which the
    // request then reads again. A margin field left as it was shown, or not holding
    // a margin, keeps the margin. True when the grid's layout changed.
    bool apply(PrintRequest &request, GridPrintSettings *settings,
               const QLocale &locale = QLocale()) const;

private:
    static int margin(const QString &text, int twips, const QLocale &locale);
};

} // namespace tarvin
