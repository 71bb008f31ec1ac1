/*
 * Edits the texts and shown flags of the assembly data fields directly in the session's
 * configuration. It supplies the base class with a layout and with access to the members of
 * BaugruppenFeld, and leaves cell input and toolbar keys to it. The layout is made before the base
 * class exists, and fill runs once the base is constructed.
 */
#include "c101baugruppenverwaltungscreen.h"

#include "session/session.h"

namespace tarvin {

namespace {

QString text(const DialogTextCatalogue &texts, int entry)
{
    return texts.text(u"C101", entry);
}

} // namespace

C101BaugruppenverwaltungScreen::C101BaugruppenverwaltungScreen(Session &session, ScreenHost &host)
    : DataFieldScreen(QStringLiteral("C101"), session, host, layoutOf(session.texts))
{
    setCaption(QStringLiteral("C101: ") + text(session.texts, 1));
    fill();
}

// Works from the catalogue alone, since it runs before the base class is constructed and session()
// can be used.
DataFieldScreen::Layout C101BaugruppenverwaltungScreen::layoutOf(const DialogTextCatalogue &texts)
{
    Layout layout;
    layout.fieldNames = {
        QStringLiteral("Baugruppe_Nr"), QStringLiteral("Datum_Definition"), QStringLiteral("BGR_Bezeichnung"),
        QStringLiteral("BGR_Preisnummer"), QStringLiteral("BGR_Gruppe"), QStringLiteral("BGR_Artikel"),
        QStringLiteral("Bestellnummer"), QStringLiteral("Bearbeiter_1"), QStringLiteral("Bearbeiter_2"),
        QStringLiteral("Bearbeiter_Aussendienst"), QStringLiteral("Kunde_Nr"), QStringLiteral("Kunde_Name"),
        QStringLiteral("Ansprechpartner"), QStringLiteral("Klassifikation_1"), QStringLiteral("Klassifikation_2"),
        QStringLiteral("Klassifikation_3"), QStringLiteral("Klassifikation_4"), QStringLiteral("Klassifikation_5"),
        QStringLiteral("Dateiname")};
    // Counted from 1, rows 1 to 18 run from Baugruppe_Nr to Klassifikation_5; only row 19,
    // Dateiname, is outside.
    layout.firstShownRow = 1;
    layout.lastShownRow = 18;
    for (int entry : {3, 4, 5, 6})
        layout.headings << text(texts, entry);
    // One share for each of the four headings; this screen has no print order column.
    layout.widths = {ColumnWidth::share(0.2), ColumnWidth::share(0.4), ColumnWidth::share(0.2),
                     ColumnWidth::share(0.1)};
    layout.standardLists = {11, 12};
    layout.keys = {
        .back = {QStringLiteral("C100"), text(texts, 12)},
        .up = {QStringLiteral("C01"), text(texts, 11)},
        .next = {QStringLiteral("C150"), text(texts, 10) + QLatin1Char(' ') + texts.ftConfig(1, 21)},
        .ownKeys = {ToolbarEntry::button(QStringLiteral("default"), QStringLiteral("profile"), text(texts, 1))},
        .print = {.screenKey = QStringLiteral("BaugruppenDB"), .toolTip = text(texts, 8), .title = text(texts, 1)},
        .help = {.page = QStringLiteral("C101_Baugruppenverwaltung.html"), .toolTip = text(texts, 9)}};
    return layout;
}

MemberRef C101BaugruppenverwaltungScreen::textMember(int row, int column) const
{
    // Must stay a reference: the address returned below would dangle if it pointed into a local
    // copy of the entry.
    BaugruppenFeldEintrag &field = session().config.BaugruppenFeld[row];
    if (column == kFirstTextColumn)
        return &field.Text2;
    return &field.Text1;
}

qint16 &C101BaugruppenverwaltungScreen::shownMember(int row) const
{
    // The row serves unchanged as index into BaugruppenFeld, and writing through the result
    // changes the stored flag.
    return session().config.BaugruppenFeld[row].Anzeigen;
}

} // namespace tarvin
