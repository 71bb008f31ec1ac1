#pragma once

#include "common/ui/toolbarentry.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tarvin {

// The toolbar of a screen as one table, which the screen hands to Screen: the keys
// of the configuration chain, the screen's own keys, "print" and "help". Screen
// builds the toolbar from it, leaves by the chain keys and answers "print" and
// "help" itself; the screen hears only of its own keys. The toolbar shows the
// chain keys, the own keys, "print" and "help" in this order, a separator between
// each two of these groups that the screen has.
struct ScreenDeclaration
{
    // "back", "up" or "next": the screen it opens and its tool tip. Without a
    // target the screen has no such key.
    struct ChainKey
    {
        QString target;
        QString toolTip;
    };

    // "print" previews a grid of the screen with the GridPrintout of the screen key.
    struct Print
    {
        // The toolbar key that previews; a screen that shows it among its own keys
        // names it there too.
        QString key = QStringLiteral("print");
        // The printout's screen key ("C200_FTConfig_CFG"); empty: no "print" key.
        QString screenKey;
        QString toolTip;
        // The title line of the page header.
        QString title;
        // The object name of the grid printed.
        QString grid = QStringLiteral("grid1");
        // A maximised screen shows this many twips wide while its preview is open,
        // so that the preview shows the grid as a page holds it; 0: as it stands.
        int previewWidthTwips = 0;
    };

    // "help" opens the screen's online help page.
    struct Help
    {
        // The page below HelpBaseAddress ("C202_Grunddaten.html"); empty: no "help" key.
        QString page;
        QString toolTip;
        // The side help panel shows the screen's rich-text page while the screen is
        // open; the screen then stands at the top left, as wide as the panel leaves.
        bool sidePanel = false;
    };

    ChainKey back;
    ChainKey up;
    ChainKey next;
    // Between the chain keys and "print", with separators of their own where needed.
    // A screen that shows its print key among its own keys names it here.
    QList<ToolbarEntry> ownKeys;
    Print print;
    Help help;
    // The pictures of this ToolbarIconSize whatever the program's is; none: the program's.
    std::optional<int> toolbarIconSize;

    bool hasPrintKey() const { return !print.screenKey.isEmpty(); }
    bool hasHelpKey() const { return !help.page.isEmpty(); }
    QList<ToolbarEntry> toolbarEntries() const;
    // The chain keys with the codes of the screens they open.
    QHash<QString, QString> navigation() const;
};

} // namespace tarvin
