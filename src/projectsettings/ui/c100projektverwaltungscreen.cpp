/*
 * Edits the data fields of an order record directly in the session's configuration. The base class
 * gets a layout and, through the overrides, access to the members of ProjektFeld; this class
 * itself fills and takes only the print order column. The constructor fills that column first,
 * then the fields, and finally applies the stored mode. BegleitdatenIndividuell is the one switch
 * behind the mode: showOrderMode derives button, locks and colour from it and must run after every
 * change to it.
 */
#include "c100projektverwaltungscreen.h"

#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "session/session.h"

namespace tarvin {

namespace {

// Ties together the button made in layoutOf, the press handled in toolbarKeyPressed and the
// checked state set in showOrderMode.
const QString kSortKey = QStringLiteral("sort");

QString text(const DialogTextCatalogue &texts, int entry)
{
    return texts.text(u"C100", entry);
}

} // namespace

C100ProjektverwaltungScreen::C100ProjektverwaltungScreen(Session &session, ScreenHost &host)
    : DataFieldScreen(QStringLiteral("C100"), session, host, layoutOf(session.texts))
{
    setCaption(QStringLiteral("C100: Setup: ") + text(session.texts, 1));
    buildOrderColumn();
    // Called here and not left to the base constructor, because virtual calls reach the overrides
    // of this class only once the base is constructed.
    fill();
    showOrderMode();
}

// Static, and given the catalogue, because its result is an argument of the base constructor, when
// no member of the screen can be used yet.
DataFieldScreen::Layout C100ProjektverwaltungScreen::layoutOf(const DialogTextCatalogue &texts)
{
    Layout layout;
    layout.fieldNames = {
        QStringLiteral("Angebotsnummer"), QStringLiteral("LfdNr"), QStringLiteral("Datum_E"),
        QStringLiteral("Datum_A"), QStringLiteral("K1"), QStringLiteral("K2"),
        QStringLiteral("Index"), QStringLiteral("Baugruppe_Nr"), QStringLiteral("Baugruppe_Bez"),
        QStringLiteral("Formteil_Nr"), QStringLiteral("Formteil_Bez"), QStringLiteral("Werkzeug_Nr"),
        QStringLiteral("Werkzeug_Bez"), QStringLiteral("Bearbeiter_1"), QStringLiteral("Bearbeiter_2"),
        QStringLiteral("Bearbeiter_Aussendienst"), QStringLiteral("Kunde_Nr"), QStringLiteral("Kunde_Name"),
        QStringLiteral("Ansprechpartner"), QStringLiteral("Kommissionsnummer"), QStringLiteral("Bestellnummer"),
        QStringLiteral("Klassifikation_1"), QStringLiteral("Klassifikation_2"), QStringLiteral("Klassifikation_3"),
        QStringLiteral("Klassifikation_4"), QStringLiteral("Klassifikation_5"), QStringLiteral("Beschreibung"),
        QStringLiteral("Bildname")};
    // Counted from 1, row 7 is Index and row 26 is Klassifikation_5, so the six leading fields and
    // the last two, Beschreibung and Bildname, lie outside the range.
    layout.firstShownRow = 7;
    layout.lastShownRow = 26;
    for (int entry : {4, 5, 6, 7, 13})
        layout.headings << text(texts, entry);
    // One share per heading, together the full width; the fifth belongs to kOrderColumn, so
    // headings, widths and that constant must change together.
    layout.widths = {ColumnWidth::share(0.2), ColumnWidth::share(0.4), ColumnWidth::share(0.2),
                     ColumnWidth::share(0.1), ColumnWidth::share(0.1)};
    layout.standardLists = {9, 10};
    layout.keys = {
        .back = {QStringLiteral("C01"), text(texts, 11)},
        .up = {QStringLiteral("C01"), text(texts, 11)},
        .next = {QStringLiteral("C101"), text(texts, 10) + QLatin1Char(' ') + texts.ftConfig(1, 20)},
        .ownKeys = {ToolbarEntry::button(QStringLiteral("default"), QStringLiteral("profile"), text(texts, 2)),
                    ToolbarEntry::separator(),
                    ToolbarEntry::checkButton(kSortKey, QStringLiteral("sort1bis"), text(texts, 12))},
        .print = {.screenKey = QStringLiteral("AuftragsDB"),
                  .toolTip = text(texts, 8),
                  .title = QStringLiteral("Setup: ") + text(texts, 1)},
        .help = {.page = QStringLiteral("C100_Projektverwaltung.html"), .toolTip = text(texts, 9)}};
    return layout;
}

void C100ProjektverwaltungScreen::buildOrderColumn()
{
    GridModel &cells = grid()->cells();
    cells.setColumnType(kOrderColumn, CellType::integer());
    // The row number is also the index into the configuration, starting at 1; element 0 is not
    // read.
    for (int row = 1; row <= rows(); ++row)
        cells.setNumber(row, kOrderColumn, session().config.BegleitdatenReihenfolge[row]);
}

// Returns the address of the member in the configuration, not of a copy. Any column other than the
// first text column yields Text2, so callers should ask for text columns only.
MemberRef C100ProjektverwaltungScreen::textMember(int row, int column) const
{
    ProjektFeldEintrag &field = session().config.ProjektFeld[row];
    if (column == kFirstTextColumn)
        return &field.Text1;
    return &field.Text2;
}

qint16 &C100ProjektverwaltungScreen::shownMember(int row) const
{
    // A reference into the configuration: assigning to it changes the stored flag, even though the
    // method is const.
    return session().config.ProjektFeld[row].Anzeigen;
}

bool C100ProjektverwaltungScreen::shownAtOpen(int row) const
{
    // Both conditions must hold: a field whose Flag is not 1 stays closed whatever the base class
    // says about the row.
    return session().config.ProjektFeld[row].Flag == 1 && DataFieldScreen::shownAtOpen(row);
}

// A cell that holds no whole number (the integer cell refuses other texts; an
// emptied cell holds none) leaves the print order as it was.
void C100ProjektverwaltungScreen::takeCell(int row, int column)
{
    if (column != kOrderColumn) {
        DataFieldScreen::takeCell(row, column);
        return;
    }
    // The test is for the presence of a number, not its value, so an entered 0 is stored as well.
    if (const std::optional<double> order = grid()->cells().number(row, column))
        session().config.BegleitdatenReihenfolge[row] = qint32(*order);
}

void C100ProjektverwaltungScreen::toolbarKeyPressed(const QString &key)
{
    if (key == kSortKey)
        switchOrderMode();
    else
        DataFieldScreen::toolbarKeyPressed(key);
}

void C100ProjektverwaltungScreen::switchOrderMode()
{
    // Ends an open edit while its column is still unlocked, before the mode changes.
    grid()->finishEditing();
    qint16 &individual = session().config.BegleitdatenIndividuell;
    // A stored 1 becomes 0 and any other value becomes 1, in line with showOrderMode, which takes
    // only 1 as individual.
    individual = individual == 1 ? 0 : 1;
    showOrderMode();
}

// The button shows the mode even after a press that Qt already toggled.
void C100ProjektverwaltungScreen::showOrderMode()
{
    const bool individual = session().config.BegleitdatenIndividuell == 1;
    toolbar()->setKeyChecked(kSortKey, individual);
    setShownColumnOpen(!individual);
    GridModel &cells = grid()->cells();
    // Only the access changes with the mode; the numbers in BegleitdatenReihenfolge stay as they
    // are and can be edited again after switching back.
    cells.setLocked(CellRange::column(kOrderColumn), !individual);
    cells.setBackColour(CellRange::column(kOrderColumn), individual ? QColor(Qt::white) : kLockedBack);
}

} // namespace tarvin
