#pragma once

#include <QStringView>

namespace tarvin {

// Where SetMenuCaptions takes an item's caption from; the prefix (a screen code
// with colon and blank, "C300: ") goes in front of the text.
struct MenuCaption
{
    enum class Source {
        Design,     // the design caption stays
        Fixed,      // the prefix alone
        FtConfig,   // entry `entry` of FTConfig list `list`
        BlockC00,   // entry `entry` of block C00
        DialogName, // IndividualDialogName[entry]
        TableTitle, // IndividualDialogZeile[0][entry], the title of field table `entry`
        FieldTable  // entry 14 of block C00 + " : " + the title of field table `entry`
    };

    Source source = Source::Design;
    QStringView prefix;
    int list = 0;
    int entry = 0;
};

// What choosing an item does.
struct MenuCommand
{
    enum class Kind {
        Menu,        // a top-level menu; the items up to the next one belong to it
        Separator,
        OpenScreen,  // the screen `screen`
        MasterData,  // C300 on TabellenNr `table` with TextBlockNr `textBlock`
        DialogTexts, // C400 on TextBlockNr `textBlock`
        ChangeAllDialogTexts, // the firm's texts replaced by the standard texts, after three questions
        StartMenu,
        Exit,        // closing the main window, which asks first
        SystemInfo,
        Disabled     // shown, never usable
    };

    Kind kind = Kind::Menu;
    QStringView screen;
    qint16 table = 0;
    qint16 textBlock = 0;
};

// One row of the main window's menu tree: the item's (object) name, its design
// caption, its caption after load and its command.
struct MenuEntry
{
    QStringView name;
    QStringView design;
    MenuCaption caption;
    MenuCommand command;
};

} // namespace tarvin
