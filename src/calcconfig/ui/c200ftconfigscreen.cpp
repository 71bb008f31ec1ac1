/*
 * Shows the basic calculation settings as a grid with a label and a value column and writes edits
 * straight into the session's CalcConfig. Filling a row also binds it to a member by pointer,
 * together with a list offset and a colour rule. The grid's signals later use that binding to
 * store a changed text, number or list choice and to refresh the cell. The record is brought
 * within its limits before the rows are filled, and the signals are connected after that. Leaving
 * the screen applies the last limit, selects the firm folder and writes the configuration.
 */
#include "c200ftconfigscreen.h"

#include "calcconfig/zrnlink.h"
#include "common/foldertable.h"
#include "common/gridseparators.h"
#include "common/numberform.h"
#include "common/prompter.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/twips.h"
#include "screenframe/ui/helppanelwindow.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <algorithm>

namespace tarvin {

namespace {

// A twip is 1/1440 inch, so this is about 7.2 inches.
constexpr int kGridMaxWidthTwips = 10400;
constexpr int kLabelColumn = 1;
constexpr int kValue = C200FtConfigScreen::kValueColumn;
constexpr int kBaseRow = 1;
constexpr int kWeightUnitRow = 2;
// The three parts take rows 4 to 6, computed as 4 + part - 1, directly above the preview.
constexpr int kFirstPartRow = 4;
constexpr int kPreviewPointSize = 8;
// Typed as qint16 to match the member: std::min deduces one type from both arguments and would not
// compile with an int here.
constexpr qint16 kMaxVariantenNummer = 999;

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
// The back colour of the heading rows and of the offer number preview.
const QColor kHighlightColour(255, 255, 192);

// The help page of each row; 0: the row has none and empties the panel.
constexpr std::array<int, C200FtConfigScreen::kRows + 1> kHelpPages = {
    0, 1, 2, 0, 4, 4, 4, 0, 8, 9, 10, 11, 12, 0, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// A free function, because the base class constructor needs the result before the members of this
// screen exist.
ScreenDeclaration declaration(const DialogTextCatalogue &texts)
{
    return {.back = {QStringLiteral("C150"), texts.ftConfig(1, 21)},
            .up = {QStringLiteral("C01"), texts.text(u"C00", 18)},
            .next = {QStringLiteral("C201"), texts.text(u"C00", 11)},
            .print = {.screenKey = QStringLiteral("C200_FTConfig_CFG"),
                      .toolTip = QStringLiteral("print"),
                      .title = QStringLiteral("Setup: C200 ") + texts.ftConfig(1, 9)},
            .help = {.page = QStringLiteral("C200_Grundkonfiguration.html"),
                     .toolTip = QStringLiteral("PDF-Help-File"),
                     .sidePanel = true}};
}

} // namespace

C200FtConfigScreen::C200FtConfigScreen(Session &session, ScreenHost &host)
    : ConfigGridScreen(QStringLiteral("C200"), session, host, declaration(session.texts))
{
    setCaption(QStringLiteral("C200: ") + session.texts.ftConfig(1, 9));
    setSavesOnEveryClose(true);
    // The firm's own grid separators are for the other screens; this one keeps the regional form.
    grid()->setSeparators(GridSeparators::regional());
    // Comes after the separators are set, so they are in force when the cells are filled.
    buildGrid();
}

// Returns the session's own record, writable even from const methods. An edit therefore takes
// effect in the session at once, not just when the file is written.
CalcConfig &C200FtConfigScreen::config() const
{
    return session().config;
}

GridModel &C200FtConfigScreen::cells() const
{
    return grid()->cells();
}

QString C200FtConfigScreen::c200(int entry) const
{
    return session().texts.text(u"C200", entry);
}

// The limits the calculation program expects, applied in the record before the
// grid shows it: every list row then shows an entry of its list.
void C200FtConfigScreen::limitMembers()
{
    CalcConfig &c = config();
    // Other values outside the list, such as 5, are left alone here and show no entry.
    if (c.GewichtsEinheit == 0)
        c.GewichtsEinheit = 1;
    // Keeps the list index, which is the value minus 1, between 0 and 2: a stored 0 becomes 1 and
    // a 7 becomes 3. The explicit type is needed because the bounds are int literals.
    c.AngebotsNummerVergabe = std::clamp<qint16>(c.AngebotsNummerVergabe, 1, 3);
    c.VariantenAutolisten = 0;
    // Applies the upper bound alone: 1500 becomes 999, but 0 stays visible as 0 until saveOnLeave
    // raises it to 1.
    c.MaxVariantenNummer = std::min(c.MaxVariantenNummer, kMaxVariantenNummer);
    // Has to run before the rows are filled, since row 25 displays ZrnLink.
    CheckZrnLink(session().state, c);
}

void C200FtConfigScreen::buildGrid()
{
    cells().setSize(kRows, 2);
    cells().setHeading(kLabelColumn, QStringLiteral(" "));
    cells().setHeading(kValue, QStringLiteral(" "));
    cells().setHeadingsBold(true);
    cells().setLocked(CellRange::column(kLabelColumn), true);
    cells().setBackColour(CellRange::column(kLabelColumn), formColour());
    limitMembers();
    fillRows();
    grid()->setMaximumWidth(Twips::toPixelsX(*grid(), kGridMaxWidthTwips));
    grid()->setColumnWidths({ColumnWidth::share(0.7), ColumnWidth::share(0.3)}, 900);

    // Connected after the rows are filled, so that filling the grid is not taken for user input.
    connect(grid(), &Grid::cellChanged, this, &C200FtConfigScreen::takeText);
    connect(grid(), &Grid::listChoiceChanged, this, &C200FtConfigScreen::takeListChoice);
    // The cell being left is stored before the help changes. The new column is ignored because
    // help pages belong to rows.
    connect(grid(), &Grid::cellLeft, this, [this](int oldRow, int oldColumn, int newRow, int) {
        takeLeftCell(oldRow, oldColumn);
        showRowHelp(newRow);
    });
}

// The rows keep pointers into this record, so it must stay at the same address for as long as the
// screen uses its bindings. Assigning new contents in place would keep the pointers valid but
// leave the cells showing the old values.
void C200FtConfigScreen::fillRows()
{
    CalcConfig &c = config();
    addNumberRow(kBaseRow,
                 c200(1) + QStringLiteral(" [") + MemberText(&c.WaehrungsEinheit) + QStringLiteral("]/x ")
                     + c200(17),
                 CellType::integer(), &c.Kalkulationsbasis);
    // The offset 1 links the list index, counted from 0, to the stored value: [kg] is stored as 1
    // and [g] as 2.
    addListRow(kWeightUnitRow, c200(2), {QStringLiteral("[kg]"), QStringLiteral("[g]")}, {&c.GewichtsEinheit, 1});
    fillOfferNumberRows();
    fillSwitchRows();
    fillProductionRows();
}

void C200FtConfigScreen::fillOfferNumberRows()
{
    CalcConfig &c = config();
    addHeading(3, session().texts.ftdial1(1, 10), true);
    for (int part = 1; part <= 3; ++part) {
        const int row = kFirstPartRow + part - 1;
        setLabel(row, c200(6) + QStringLiteral(": %1. ").arg(part) + c200(7));
        cells().setText(row, kValue, c.AngebotsNummerTeil[part]);
        m_bindings.insert(row, {&c.AngebotsNummerTeil[part]});
        // Remembers the length as read, for comparison in partLengthsChanged. The record counts
        // parts from 1, the array from 0.
        m_partLengths[part - 1] = c.AngebotsNummerTeil[part].size();
    }
    setLabel(kPreviewRow, c200(6) + QStringLiteral(", ") + c200(9));
    cells().setFontPointSize(CellRange::row(kPreviewRow), kPreviewPointSize);
    cells().setLocked({kPreviewRow, kValue}, true);
    cells().setBackColour({kPreviewRow, kValue}, kHighlightColour);
    // Needs the parts in the record, not in the cells, so it also works while the grid is still
    // being filled.
    refreshPreview();
    QStringList parts;
    for (int part = 1; part <= 3; ++part)
        parts << QStringLiteral("%1. ").arg(part) + c200(7);
    addListRow(8, c200(6) + QStringLiteral(": ") + c200(8), parts, {&c.AngebotsNummerFlag, 1});
    addListRow(9, c200(10), {c200(34), c200(35), c200(36)},
               {&c.AngebotsNummerVergabe, 1, Colouring::GreenWhenFirst});
}

void C200FtConfigScreen::fillSwitchRows()
{
    CalcConfig &c = config();
    // The order matters: with offset 0 the list index is the stored value, so the first entry
    // stands for 0 and the second for 1.
    const QStringList noYes = {c200(16), c200(15)};
    addListRow(10, c200(12), noYes, {&c.FreigabeDatenbanktabellen, 0, Colouring::GreenWhenFirst});
    addListRow(11, c200(13), noYes, {&c.FreigabeDatenaktualisierung, 0, Colouring::GreenWhenFirst});
    addListRow(12, c200(14), noYes, {&c.Eurokonvertierung, 0, Colouring::GreenWhenFirst});
    addHeading(13, c200(18), false);
    // VariantenAutolisten is always 0 here, so the row shows the entry that says so.
    addListRow(14, c200(19) + QLatin1Char('?'), noYes, {&c.VariantenAutolisten, 0, Colouring::GreenWhenFirst});
    cells().setLocked({14, kValue}, true);
    addNumberRow(15, c200(20) + QStringLiteral(" (1-999)"), CellType::number(0), &c.MaxVariantenNummer);
    // Rows 24 and 25 are filled before rows 16 to 23, which does no harm because each call names
    // its row.
    addListRow(24, c200(33), noYes, {&c.PlantComponent, 0, Colouring::GreenWhenFirst});
    addListRow(25, QStringLiteral("Sonderfall: ZRN-Schnittstelle"), noYes,
               {&c.ZrnLink, 0, Colouring::GreenWhenFirst});
    // The value is shown for information; the user cannot change it in this grid.
    cells().setLocked({25, kValue}, true);
}

void C200FtConfigScreen::fillProductionRows()
{
    CalcConfig &c = config();
    const CellType twoDecimals = CellType::number(2);
    addNumberRow(16, c200(21), twoDecimals, &c.ProduktionsStunden);
    addNumberRow(17, c200(22), twoDecimals, &c.ProduktionsTage);
    addNumberRow(18, c200(23) + QStringLiteral(" [%]"), twoDecimals, &c.MaterialkostenVorgabe1);
    addNumberRow(19, c200(24) + QStringLiteral(" [%]"), twoDecimals, &c.MaterialkostenVorgabe2);
    // The colours are reversed in this row: the first entry is red and the other one green.
    addListRow(20, c200(25) + QLatin1Char('?'), {c200(16), c200(15)},
               {&c.GKKaufteileIndividuell, 0, Colouring::RedWhenFirst});
    addListRow(21, c200(26), {c200(27), c200(28), c200(29), c200(30), c200(37)}, {&c.FertigungszeitEingabe});
    addNumberRow(22, c200(31), twoDecimals, &c.StundenProTag);
    addNumberRow(23, c200(32), twoDecimals, &c.TageProMonat);
}

void C200FtConfigScreen::setLabel(int row, const QString &label)
{
    cells().setText(row, kLabelColumn, label);
}

// Headings get no binding, so takeText and takeListChoice ignore their rows. The value cell is
// locked in both cases; wholeRow decides just whether it is coloured too.
void C200FtConfigScreen::addHeading(int row, const QString &label, bool wholeRow)
{
    setLabel(row, label);
    cells().setLocked({row, kValue}, true);
    cells().setBackColour(wholeRow ? CellRange::row(row) : CellRange(row, kLabelColumn), kHighlightColour);
}

void C200FtConfigScreen::addNumberRow(int row, const QString &label, const CellType &type, MemberRef member)
{
    setLabel(row, label);
    cells().setCellType({row, kValue}, type);
    // The binding must be stored first, because showNumber finds the member through it.
    m_bindings.insert(row, {member});
    showNumber(row);
}

// A member outside its list selects no entry.
void C200FtConfigScreen::addListRow(int row, const QString &label, const QStringList &entries,
                                    const Binding &binding)
{
    setLabel(row, label);
    cells().setCellType({row, kValue}, CellType::list(entries));
    m_bindings.insert(row, binding);
    // The member is read as a number and converted; if the conversion gives nothing, no entry is
    // selected. Otherwise the offset is taken off: a stored 3 with offset 1 selects index 2.
    const auto whole = NumberForm::toInt16(MemberNumber(ConstMember(binding.member)));
    if (whole)
        cells().setListIndex(row, kValue, *whole - binding.offset);
    // Comes last because the colour depends on the binding and on the selected index.
    colourRow(row);
}

void C200FtConfigScreen::showNumber(int row)
{
    cells().setNumber(row, kValue, MemberNumber(ConstMember(m_bindings.value(row).member)));
}

// Row 7: the three parts joined as the offer number will read, marked when it is
// too long for the calculation program.
void C200FtConfigScreen::refreshPreview()
{
    // Outer blanks of the parts are dropped for the preview, so "AB", " 12 " and "C" read as
    // AB12C. The members themselves are not changed here.
    QString joined;
    for (int part = 1; part <= 3; ++part)
        joined += config().AngebotsNummerTeil[part].trimmed();
    // A length equal to the limit already counts as too long, so the longest accepted number has
    // kPreviewLimit - 1 characters.
    const bool tooLong = joined.size() >= kPreviewLimit;
    cells().setText(kPreviewRow, kValue,
                    tooLong ? QStringLiteral("!! ") + joined + QStringLiteral(" !!") : joined);
    cells().setTextColour({kPreviewRow, kValue}, tooLong ? Qt::red : Qt::black);
}

void C200FtConfigScreen::colourRow(int row)
{
    const Colouring colouring = m_bindings.value(row).colouring;
    if (colouring == Colouring::None)
        return;
    // Any index other than 0 counts as not first, including that of a list without a selection,
    // which turns red under GreenWhenFirst and green under RedWhenFirst.
    const bool first = cells().listIndex(row, kValue) == 0;
    const bool green = colouring == Colouring::GreenWhenFirst ? first : !first;
    cells().setBackColour({row, kValue}, green ? kGreen : kRed);
}

// An offer number part is stored without its outer blanks. An emptied number cell
// stores 0; a number the member's type cannot hold leaves the member as it was. The
// cell then shows what the member holds.
void C200FtConfigScreen::takeText(int row, int column)
{
    // Label cells, headings and the preview row have no binding to store into. The preview's own
    // text, written by refreshPreview, is thus not taken as input either.
    if (column != kValue || !m_bindings.contains(row))
        return;
    const MemberRef member = m_bindings.value(row).member;
    if (auto *part = std::get_if<QString *>(&member)) {
        **part = cells().text(row, kValue).trimmed();
        refreshPreview();
        return;
    }
    std::optional<double> value = cells().number(row, kValue).value_or(0);
    // In an integer cell an entry such as 40000 does not fit 16 bits, which leaves value empty:
    // the assignment is skipped and the old number reappears.
    if (cells().cellType(row, kValue).kind == CellKind::Integer)
        value = NumberForm::toInt16(*value);
    if (value)
        AssignMemberNumber(member, *value);
    showNumber(row);
}

// The inverse of addListRow: index 1 of the weight unit list plus offset 1 stores 2.
void C200FtConfigScreen::takeListChoice(int row, int column, int index)
{
    if (column != kValue || !m_bindings.contains(row))
        return;
    const Binding binding = m_bindings.value(row);
    AssignMemberNumber(binding.member, index + binding.offset);
    colourRow(row);
}

// Leaving the calculation base or the weight unit stores what the cell shows, also
// when it was not changed: a weight unit outside the list shows no entry and is
// then stored as such (0), not kept as read.
void C200FtConfigScreen::takeLeftCell(int row, int column)
{
    if (column != kValue)
        return;
    // A weight unit read as 5 is stored as 0 this way, and limitMembers turns that into 1, [kg],
    // the next time the screen is built.
    if (row == kBaseRow)
        takeText(row, column);
    else if (row == kWeightUnitRow)
        takeListChoice(row, column, cells().listIndex(row, column));
}

void C200FtConfigScreen::showRowHelp(int row) const
{
    // Keeps the index within kHelpPages, as the new row may lie outside the data rows.
    if (row <= 0 || row > kRows)
        return;
    QMdiArea *area = &host().area;
    if (kHelpPages[row] == 0)
        ClearHelpPanel(area);
    else
        ShowHelpPage(area, session().state, code(), kHelpPages[row]);
}

// Compares lengths, not contents: changing ABC to XYZ goes unnoticed, while a part read with a
// trailing blank counts as changed once an edit has trimmed it.
bool C200FtConfigScreen::partLengthsChanged() const
{
    for (int part = 1; part <= 3; ++part) {
        if (config().AngebotsNummerTeil[part].size() != m_partLengths[part - 1])
            return true;
    }
    return false;
}

// KonfigurationSichern. The calculation program lists variants 1 to 999.
void C200FtConfigScreen::saveOnLeave()
{
    ProgramState &state = session().state;
    CalcConfig &c = config();
    // Adds the lower bound that limitMembers leaves out, so a 0 typed by the user is written as 1.
    c.MaxVariantenNummer = std::clamp<qint16>(c.MaxVariantenNummer, 1, kMaxVariantenNummer);
    // Precedes the write, so that the firm folder is selected when the files are written.
    SelectFirmFolder(state);
    // If writing fails, the notice about changed part lengths is left out, as nothing was saved
    // that it could refer to.
    if (!writeCalcConfig())
        return;
    const DialogTextCatalogue &texts = session().texts;
    if (partLengthsChanged())
        host().prompter.inform(texts.ftConfig(2, 3), texts.ftConfig(2, 4), PromptIcon::Question);
}

} // namespace tarvin
