/*
 * Describes the main menu as a constant table and answers questions about its rows. Each row joins
 * a name and design caption with a rule for the later caption and a command, built by the small
 * helpers so that unused fields are zero or empty. Captions are resolved only on request, from the
 * dialog texts and the configuration, so one table serves every language. The order of the rows
 * carries the structure, since a row belongs to the menu row before it.
 */
#include "menutree.h"

#include "calcconfig/calcconfig.h"
#include "dialogtexts/dialogtextcatalogue.h"

namespace tarvin {
namespace {

using Source = MenuCaption::Source;
using Kind = MenuCommand::Kind;

// The defaults of MenuCaption: source Design, no prefix.
constexpr MenuCaption kDesign{};

// The prefix can be left out, so one text serves two items: entry 2 of list 1 stands behind "C100:
// " in the first menu and alone in the master data menu.
constexpr MenuCaption ftConfig(int list, int entry, QStringView prefix = {})
{
    return {Source::FtConfig, prefix, list, entry};
}

// The list stays 0, as the source already fixes the block.
constexpr MenuCaption fromC00(int entry, QStringView prefix)
{
    return {Source::BlockC00, prefix, 0, entry};
}

constexpr MenuCaption dialogName(int k, QStringView prefix)
{
    return {Source::DialogName, prefix, 0, k};
}

// The prefix is fixed here because the rows using it open C300; k picks the title and does not
// choose the table opened, which masterData() does separately.
constexpr MenuCaption tableTitle(int k)
{
    return {Source::TableTitle, u"C300: ", 0, k};
}

// The counterpart for C400: the row needs a dialogTexts() command with the same number, or the
// caption would announce another field table.
constexpr MenuCaption fieldTable(int k)
{
    return {Source::FieldTable, u"C400: ", 0, k};
}

// For kinds that need no screen, table or text block.
constexpr MenuCommand command(Kind kind)
{
    return {kind, {}, 0, 0};
}

// Keeps only a view of the code, so it must be given a literal or another string that outlives the
// table.
constexpr MenuCommand open(QStringView screen)
{
    return {Kind::OpenScreen, screen, 0, 0};
}

// Table and text block are separate because they can differ: orders use table 14 with block 15 and
// assemblies table 15 with block 16, while in the other rows both numbers are equal.
constexpr MenuCommand masterData(qint16 table, qint16 textBlock)
{
    return {Kind::MasterData, {}, table, textBlock};
}

// Blocks 1 to 14, without 11, are field tables; the rows for blocks 20 and 22 take their captions
// from FTConfig instead.
constexpr MenuCommand dialogTexts(qint16 textBlock)
{
    return {Kind::DialogTexts, {}, 0, textBlock};
}

// Separators have names too, so they can be told apart like other rows. The dash is their design
// caption and stays.
constexpr MenuEntry separator(QStringView name)
{
    return {name, u"-", kDesign, command(Kind::Separator)};
}

// The items Verpackungskosten and Zusatzteile carry each other's design captions;
// after load each shows the title of the table it opens (8 additional parts,
// 9 packaging costs).
const MenuEntry kMenuTree[] = {
    {u"MDatei", u"Datei", ftConfig(1, 1), command(Kind::Menu)},
    {u"MStart", u"Start", kDesign, command(Kind::StartMenu)},
    {u"MStammdaten", u"Auftragsdaten", ftConfig(1, 2, u"C100: "), open(u"C100")},
    {u"MBaugruppe", u"Baugruppenverwaltung", ftConfig(1, 20, u"C101: "), open(u"C101")},
    separator(u"ms11"),
    {u"C150", u"C150: 1-Blatt-Setup", kDesign, open(u"C150")},
    {u"GrundConfig", u"Grundkonfiguration", ftConfig(1, 9, u"C200: "), open(u"C200")},
    {u"laender", u"L\u00E4ndereinstellungen", fromC00(11, u"C201: "), open(u"C201")},
    separator(u"ms15"),
    {u"MEnde", u"&Ende", ftConfig(1, 11), command(Kind::Exit)},

    {u"mFormteil", u"Formteilkosten", ftConfig(1, 12), command(Kind::Menu)},
    {u"MDetail1", u"D1", dialogName(1, u"C202: "), open(u"C202")},
    {u"MDetail3", u"D3", dialogName(3, u"C204: "), open(u"C204")},
    {u"MDetail6", u"D6", dialogName(6, u"C207: "), open(u"C207")},
    {u"MDetail7", u"D7", dialogName(7, u"C208: "), open(u"C208")},
    {u"MDetail9", u"D9", dialogName(9, u"C209: "), open(u"C209")},
    {u"MDetail10", u"D10", dialogName(10, u"C210: "), open(u"C210")},

    {u"Stammdaten", u"Stammdaten", ftConfig(1, 36), command(Kind::Menu)},
    {u"Verwaltung_Angebote", u"Verwaltung Angebote", ftConfig(1, 2), masterData(14, 15)},
    {u"Verwaltung_Baugruppen", u"Verwaltung Baugruppen", ftConfig(1, 20), masterData(15, 16)},
    separator(u"ms30"),
    {u"MaschinenGrundDaten", u"Maschinen Grunddaten", tableTitle(1), masterData(1, 1)},
    {u"MaschenErweiterteDaten1", u"Maschen Erweiterte Daten 1(2)", tableTitle(2), masterData(2, 2)},
    {u"MaschenErweiterteDaten2", u"Maschen Erweiterte Daten 2(2)", tableTitle(3), masterData(3, 3)},
    {u"Peripherie", u"Peripherie", tableTitle(4), masterData(4, 4)},
    {u"ZuordnungSpritzgie\u00DFmaschinen", u"ZuordnungSpritzgie\u00DFmaschinen /Per", tableTitle(5), masterData(5, 5)},
    {u"Kunststoffe", u"Kunststoffe", tableTitle(6), masterData(6, 6)},
    {u"Masterbatch", u"Masterbatch", tableTitle(7), masterData(7, 7)},
    {u"Verpackungskosten", u"Zusatzteile", tableTitle(8), masterData(8, 8)},
    {u"Zusatzteile", u"Verpackungskosten", tableTitle(9), masterData(9, 9)},
    {u"Fertigungskosten", u"Fertigungskosten", tableTitle(10), masterData(10, 10)},
    {u"Fertigung_Maschinen", u"Fertigung_Maschinen", tableTitle(12), masterData(12, 12)},
    {u"Fertigung_Personal", u"Fertigung_Personal", tableTitle(13), masterData(13, 13)},
    separator(u"ms31"),
    {u"Maschinenstundensatz", u"Maschinenstundens\u00E4tze", fromC00(13, u"C301: "), open(u"C301")},

    {u"MDialog", u"Dialogtexte", ftConfig(1, 50), command(Kind::Menu)},
    {u"MDialog1", u"Dialog einrichten", ftConfig(5, 4, u"C400: "), dialogTexts(20)},
    separator(u"Ms41"),
    // Field table 11 has no item; it is reached with the editor's block arrows.
    {u"MDialog2", u"Felder: Spritzgie\u00DFmaschinen", fieldTable(1), dialogTexts(1)},
    {u"MDialog3", u"Felder: Spritzgiessmaschinen2", fieldTable(2), dialogTexts(2)},
    {u"MDialog4", u"Felder: Spritzgiessmaschinen3", fieldTable(3), dialogTexts(3)},
    {u"MDialog5", u"Felder: Peripherieger\u00E4te", fieldTable(4), dialogTexts(4)},
    {u"MDialog6", u"Felder: Zuordnung: Spritzgm-Peripherie", fieldTable(5), dialogTexts(5)},
    {u"MDialog7", u"Felder: Kunststoff-Stammdaten", fieldTable(6), dialogTexts(6)},
    {u"MDialog8", u"Felder: Masterbatches", fieldTable(7), dialogTexts(7)},
    {u"MDialog9", u"Felder: Zusatzteile", fieldTable(8), dialogTexts(8)},
    {u"MDialog10", u"Felder: Verpackungskosten", fieldTable(9), dialogTexts(9)},
    {u"MDialog11", u"Felder: Fertigungskosten", fieldTable(10), dialogTexts(10)},
    {u"MDialog12", u"DB: Felder: Fertigung_Maschinen", fieldTable(12), dialogTexts(12)},
    {u"MDialog13", u"DB: Felder: Fertigung_Personal", fieldTable(13), dialogTexts(13)},
    {u"MDialog14", u"DB: Felder: Maschinenkosten", fieldTable(14), dialogTexts(14)},
    separator(u"MS42"),
    {u"MResult", u"Ergebnisausgabe", ftConfig(5, 16, u"C400: "), dialogTexts(22)},
    separator(u"ms43"),
    {u"MChangeAllDialog", u"Alle Texte tauschen", ftConfig(5, 17), command(Kind::ChangeAllDialogTexts)},

    {u"MOptionen", u"Optionen", ftConfig(1, 28), command(Kind::Menu)},
    {u"MDatenSchnittstelle", u"Datenschnittstelle", ftConfig(1, 29, u"C501: "), open(u"C501")},
    separator(u"ms52"),
    {u"MOptionenOstrel", u"Sonderoption: DB in '100'", {Source::Fixed, u"Option 'DB in 100'", 0, 0},
     open(u"Opt_Ostrel")},
    separator(u"ms53"),
    {u"c250", u"Daten nach Version 2.50 oder h\u00F6her konvertieren", kDesign, command(Kind::Disabled)},

    {u"MInfo", u"&Info", ftConfig(1, 15), command(Kind::Menu)},
    {u"MInfoProg", u"Info Prgramm", kDesign, open(u"InfoPr")},
    separator(u"ms61"),
    {u"mHotline", u"Hotline", kDesign, open(u"hotline")},
    separator(u"ms63"),
    {u"systeminfo", u"System Info", kDesign, command(Kind::SystemInfo)},
};

// Gives the part of the caption after the prefix. The entry numbers are used as they stand in the
// table, without a range check.
QString sourceText(const MenuCaption &caption, const DialogTextCatalogue &texts, const CalcConfig &config)
{
    switch (caption.source) {
    case Source::FtConfig:
        return texts.ftConfig(caption.list, caption.entry);
    case Source::BlockC00:
        return texts.text(u"C00", caption.entry);
    case Source::DialogName:
        // The rows use numbers from 1 to 10, so the array must reach index 10.
        return config.IndividualDialogName[caption.entry];
    case Source::TableTitle:
        // Row 0 holds the titles; together with the field tables below, the numbers run up to 14.
        return config.IndividualDialogZeile[0][caption.entry];
    case Source::FieldTable:
        // With "Felder" as entry 14 and "Peripherie" as the title, this gives "Felder :
        // Peripherie", and "C400: " goes in front later.
        return texts.text(u"C00", 14) + QStringLiteral(" : ") + config.IndividualDialogZeile[0][caption.entry];
    // Named instead of covered by a default, so that a compiler warning can point out a new Source
    // not handled here.
    case Source::Design:
    case Source::Fixed:
        break;
    }
    return {};
}

} // namespace

std::span<const MenuEntry> MainMenuTree()
{
    // A view of static data, valid until the program ends; callers need no copy.
    return kMenuTree;
}

// A Design caption gives an empty string here, so the caller must skip such rows or it would wipe
// out their text. A Fixed caption consists of its prefix alone.
QString MenuCaptionAfterLoad(const MenuCaption &caption, const DialogTextCatalogue &texts,
                             const CalcConfig &config)
{
    return caption.prefix.toString() + sourceText(caption, texts, config);
}

// The code alone does not say what an editor shows: masterData(14, 15) and masterData(1, 1) both
// give C300, and the caller must take table and text block from the command.
QString MenuScreenCode(const MenuCommand &command)
{
    switch (command.kind) {
    case Kind::OpenScreen:
        return command.screen.toString();
    case Kind::MasterData:
        return QStringLiteral("C300");
    case Kind::DialogTexts:
        return QStringLiteral("C400");
    // Covers menus, separators and disabled rows, and also actions such as Exit or
    // ChangeAllDialogTexts.
    default:
        return {};
    }
}

} // namespace tarvin
