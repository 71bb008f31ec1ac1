/*
 * Lists machine settings from CalcConfig in a grid whose rows are described by one table, and
 * opens the master-data editor alongside it. The constructor builds the grid first: fillRow looks
 * up the row's form, fetches the member through it and shows it in the way the form asks for.
 * Moving to another row switches the help page. openEditor then hands its wishes to the editor
 * through the shared program state, which has to be set before the editor opens; leaving clears
 * the docked mark and closes the editor again.
 */
#include "c204maschinenauswahlscreen.h"

#include "common/memberref.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "screenframe/ui/helppanelwindow.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "session/session.h"

#include <QLocale>

#include <array>

namespace tarvin {

namespace {

constexpr int kLabelColumn = 1;
constexpr int kValue = C204MaschinenauswahlScreen::kValueColumn;
// The lower third of the area is the docked editor's.
constexpr double kHeightShare = 2.0 / 3;
// Last rows of the two groups that share a help page. Both numbers follow from the order of
// kRowForms, so a row inserted or moved there means adjusting them too.
constexpr int kLastSetupRow = 19;
constexpr int kLastMaterialRow = 25;

// How the value column of a row shows its member.
enum class Shown { Text, RegionalNumber, Number, CheckBox };

using Config = const CalcConfig &;

// Describes one grid row completely: where its label comes from, how the value is shown and which
// member supplies it. fillRow needs no knowledge of single rows.
struct RowForm
{
    // The label: entry of the screen's text block, then the suffix.
    int entry;
    // A view without a copy; it has to point at text that outlives the table, as the string
    // literals below do.
    QStringView suffix;
    Shown shown;
    int decimals; // of a Number row
    // A plain function pointer, which the lambdas fit because they capture nothing. The
    // configuration is passed in at the call, so the table can be built before any session exists.
    ConstMemberRef (*member)(Config c);
};

// The position in the table decides the grid row: element 0 is row 1. The entry number is not the
// row number. Entry 15 labels rows 15 to 19, told apart by the suffix; entry 16 is absent because
// it heads the value column; row 20 therefore takes entry 17, and row 27 takes entry 31.
// Reordering elements also moves the help pages, which go by row.
const std::array<RowForm, C204MaschinenauswahlScreen::kRows> kRowForms = {{
    {1, u"", Shown::Text, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzText[1]; }},
    {2, u"", Shown::Text, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzText[2]; }},
    {3, u"", Shown::Text, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzText[3]; }},
    {4, u"", Shown::RegionalNumber, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzWert[1]; }},
    {5, u"", Shown::RegionalNumber, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzWert[2]; }},
    {6, u"", Shown::RegionalNumber, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzWert[3]; }},
    {7, u"", Shown::Number, 2, [](Config c) -> ConstMemberRef { return &c.RuestSpritzZusatzwert; }},
    {8, u"", Shown::Number, 2, [](Config c) -> ConstMemberRef { return &c.GemeinkostenPersonalanteil; }},
    {9, u"", Shown::Number, 1, [](Config c) -> ConstMemberRef { return &c.RuestSpritzVorgabe; }},
    {10, u"", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.Maschinenauslastung[1]; }},
    {11, u"", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.Maschine[1].Wert1; }},
    {12, u"", Shown::Text, 0, [](Config c) -> ConstMemberRef { return &c.Maschine[1].Text; }},
    {13, u"", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.Maschine[1].Wert2; }},
    {14, u"", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.Maschine[1].Wert3; }},
    {15, u"  1", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzReihe[1]; }},
    {15, u"  2", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzReihe[2]; }},
    {15, u"  3", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzReihe[3]; }},
    {15, u"  4", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzReihe[4]; }},
    {15, u"  5", Shown::Number, 0, [](Config c) -> ConstMemberRef { return &c.RuestSpritzReihe[5]; }},
    {17, u"", Shown::Text, 0, [](Config c) -> ConstMemberRef { return &c.RuestZusatzkosten[1].Text; }},
    {18, u"", Shown::Number, 2, [](Config c) -> ConstMemberRef { return &c.RuestZusatzkosten[1].Wert1; }},
    {19, u"", Shown::Number, 2, [](Config c) -> ConstMemberRef { return &c.RuestZusatzkosten[1].Wert2; }},
    {20, u"", Shown::Text, 0, [](Config c) -> ConstMemberRef { return &c.RuestZusatzkosten[2].Text; }},
    {21, u"", Shown::Number, 2, [](Config c) -> ConstMemberRef { return &c.RuestZusatzkosten[2].Wert1; }},
    {22, u"", Shown::Number, 2, [](Config c) -> ConstMemberRef { return &c.RuestZusatzkosten[2].Wert2; }},
    {23, u" [x]", Shown::CheckBox, 0, [](Config c) -> ConstMemberRef { return &c.RuestenZusatzkosten; }},
    {31, u" [x]", Shown::CheckBox, 0, [](Config c) -> ConstMemberRef { return &c.RgkZusatzmaterialAus; }},
    {24, u" [x]", Shown::CheckBox, 0, [](Config c) -> ConstMemberRef { return &c.RuestenPersonenanteilMinuten; }},
    {25, u" [x]", Shown::CheckBox, 0, [](Config c) -> ConstMemberRef { return &c.RuestkostenPauschal; }},
    {26, u" [x]", Shown::CheckBox, 0, [](Config c) -> ConstMemberRef { return &c.ProduktionsVorgabeFlag; }},
    {27, u" [x]", Shown::CheckBox, 0, [](Config c) -> ConstMemberRef { return &c.FreigabeMaschinenstundensatz; }},
    {28, u" [x]", Shown::CheckBox, 0,
     [](Config c) -> ConstMemberRef { return &c.Spritzgiessmaschinen3Einblenden; }},
}};

// The master-data editor.
QString editorCode()
{
    return QStringLiteral("C300");
}

// The captions are read from the session while the screen is being constructed, so the texts and
// dialog names must be loaded by then.
ScreenDeclaration declaration(const Session &session)
{
    const DialogTextCatalogue &texts = session.texts;
    const CalcConfig &config = session.config;
    return {.back = {QStringLiteral("C202"), config.IndividualDialogName[4]},
            .up = {QStringLiteral("C01"), texts.text(u"C00", 18)},
            .next = {QStringLiteral("C207"), config.IndividualDialogName[6]},
            .print = {.screenKey = QStringLiteral("Maschinenauswahl"),
                      .toolTip = texts.text(u"C00", 24),
                      .title = texts.text(u"C204", 29) + QStringLiteral(": ") + config.IndividualDialogName[3]},
            .help = {.page = QStringLiteral("C204_Maschinenauswahl.html"),
                     .toolTip = texts.text(u"C204", 30),
                     .sidePanel = true}};
}

// As the regional settings put a number into a text: up to 15 significant
// digits, no thousands separators.
QString regionalText(double value)
{
    // With a German default locale 1234.5 becomes "1234,5". The G format drops trailing zeros, so
    // 80 shows as "80", and it changes to exponent form once 15 digits no longer hold the integer
    // part.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'G', 15);
}

// The set-up rows share page 1, the additional material rows page 20; each switch
// has a page of its own.
int helpPage(int row)
{
    // The limits are tested in ascending order, so the second test sees rows 20 to 25 alone. Row 7
    // gives page 1, row 22 gives page 20, and row 29 gives page 29.
    if (row <= kLastSetupRow)
        return 1;
    if (row <= kLastMaterialRow)
        return 20;
    return row;
}

} // namespace

C204MaschinenauswahlScreen::C204MaschinenauswahlScreen(Session &session, ScreenHost &host)
    : ConfigGridScreen(QStringLiteral("C204"), session, host, declaration(session))
{
    setCaption(QStringLiteral("C204 Setup: ") + session.config.IndividualDialogName[3]);
    setPlacement(ScreenPlacement::topLeft(HelpPanelWindow::kScreenWidthTwips, kHeightShare));
    buildGrid();
    openEditor();
}

QString C204MaschinenauswahlScreen::c204(int entry) const
{
    return session().texts.text(u"C204", entry);
}

// Nothing typed or ticked is taken anywhere: the grid only shows CalcConfig as it
// was when the screen opened.
void C204MaschinenauswahlScreen::buildGrid()
{
    GridModel &cells = grid()->cells();
    cells.setSize(kRows, 2);
    cells.setHeading(kLabelColumn, session().texts.ftConfig(1, 14));
    cells.setHeading(kValue, c204(16));
    cells.setHeadingsBold(true);
    for (int row = 1; row <= kRows; ++row)
        fillRow(row);
    cells.setLocked(CellRange::column(kLabelColumn), true);
    cells.setBackColour(CellRange::column(kLabelColumn), formColour());
    grid()->setColumnWidths({ColumnWidth::share(0.8), ColumnWidth::share(0.2)}, 900);
    // Of the four numbers the signal carries, the third is used: the help follows the row being
    // entered, not the one just left.
    connect(grid(), &Grid::cellLeft, this, [this](int, int, int newRow, int) { showRowHelp(newRow); });
}

// Expects a row from 1 to kRows, since it indexes the table with row - 1 unchecked. Label and
// value are independent of other rows, so the order of filling does not matter.
void C204MaschinenauswahlScreen::fillRow(int row)
{
    const RowForm &form = kRowForms[row - 1];
    GridModel &cells = grid()->cells();
    cells.setText(row, kLabelColumn, c204(form.entry) + form.suffix.toString());
    const ConstMemberRef member = form.member(session().config);
    switch (form.shown) {
    case Shown::Text:
        cells.setText(row, kValue, MemberText(member));
        break;
    case Shown::RegionalNumber:
        // Stored as finished text, so the cell shows as many decimals as the value has; a Number
        // row instead has its decimals fixed by the table.
        cells.setText(row, kValue, regionalText(MemberNumber(member)));
        break;
    case Shown::Number:
        cells.setCellType({row, kValue}, CellType::number(form.decimals));
        cells.setNumber(row, kValue, MemberNumber(member));
        break;
    case Shown::CheckBox:
        cells.setCellType({row, kValue}, CellType::checkBox());
        // A tick stands for exactly 1. Every other value, 0 or 2 for example, shows as unticked.
        cells.setChecked(row, kValue, MemberNumber(member) == 1);
        cells.setBackColour({row, kValue}, formColour());
        break;
    }
}

// The editor reads the four values as it opens. While the program has no editor
// they stay as they were, so that an editor opened later from the menu does not
// take itself for docked.
void C204MaschinenauswahlScreen::openEditor()
{
    const ScreenNavigator &navigator = host().navigator;
    if (!navigator.knows(editorCode()))
        return;
    // All four fields are set before open, because the editor takes them while opening. Setting
    // them afterwards would leave it with the caller and table of an earlier use.
    ProgramState &state = session().state;
    state.EditorCaller = code();
    state.EditorDocked = 1;
    state.TabellenNr = kPersonalTable;
    state.TextBlockNr = kPersonalTable;
    // Held through a QPointer, which turns null by itself when the editor is destroyed, so the
    // test in leaving does not meet a dangling pointer.
    m_editor = navigator.open(editorCode());
}

// The editor stands below this screen and goes with it.
void C204MaschinenauswahlScreen::leaving(const QString &)
{
    // Reset even if no editor was opened here, so the docked mark does not outlast this screen.
    // The pointer is tested because it is null when the program has no editor or the editor has
    // already gone.
    session().state.EditorDocked = 0;
    if (m_editor)
        m_editor->closeScreen();
}

void C204MaschinenauswahlScreen::showRowHelp(int row) const
{
    // Rows outside the grid have no help page; for them the page shown before stays.
    if (row <= 0 || row > kRows)
        return;
    ShowHelpPage(&host().area, session().state, code(), helpPage(row));
}

} // namespace tarvin
