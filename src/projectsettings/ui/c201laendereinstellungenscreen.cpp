/*
 * Edits the currency unit, the grid separators and the currency conversions in one grid whose rows
 * have fixed meanings. buildGrid sets the cell types, fills the cells from the configuration,
 * locks them all, reopens the editable ones and only then connects the signals, so that filling
 * does not reach the handlers. A separator goes into the configuration and the grid at once. Other
 * changes are only noted in m_edited, and saveOnLeave copies the noted cells before it writes the
 * configuration.
 */
#include "c201laendereinstellungenscreen.h"

#include "common/numberform.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QVBoxLayout>

namespace tarvin {

namespace {

// The heading row 5 plus six conversions; it has to grow with kConversions.
constexpr int kRows = 11;
constexpr int kColumns = 3;
constexpr int kUnitRow = 1;
constexpr int kSwitchRow = 2;
constexpr int kDecimalRow = 3;
constexpr int kThousandsRow = 4;
constexpr int kHeadingRow = 5;
constexpr int kFixedConversionRow = 6;
constexpr int kConversions = 6;
constexpr double kSampleAtBuild = 123456.12;
constexpr double kSampleAfterChange = 123456.78;

// Conversion i (1..6) stands in row i + 5.
int conversionRow(int entry)
{
    return entry + kHeadingRow;
}

// The grid's separators with the first character of each text that is not empty.
GridSeparators replaced(const GridSeparators &current, const QString &decimal, const QString &thousands)
{
    // front() needs a text that is not empty, so the empty case is decided first and keeps the
    // current separator.
    return {decimal.isEmpty() ? current.decimal() : decimal.front(),
            thousands.isEmpty() ? current.thousands() : thousands.front()};
}

ScreenDeclaration declaration(const Session &session)
{
    const DialogTextCatalogue &texts = session.texts;
    return {.back = {QStringLiteral("C200"), texts.ftConfig(1, 9)},
            .up = {QStringLiteral("C01"), texts.text(u"C00", 18)},
            .next = {QStringLiteral("C202"), session.config.IndividualDialogName[1]},
            .help = {.page = QStringLiteral("C201_Laenderkonfiguration.html"),
                     .toolTip = QStringLiteral("PDF-Help-File"),
                     .sidePanel = true}};
}

} // namespace

C201LaendereinstellungenScreen::C201LaendereinstellungenScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C201"), session, host, declaration(session))
{
    setCaption(QStringLiteral("C201: ") + session.texts.text(u"C00", 11));
    setClosable(false);
    buildGrid();
}

void C201LaendereinstellungenScreen::buildGrid()
{
    m_grid = createGrid(QStringLiteral("grid1"));
    // Points to the grid's own model. The fill methods and colourCells work through it, so it has
    // to be set before they are called.
    m_cells = &m_grid->cells();
    m_cells->setSize(kRows, kColumns);
    for (int column = 1; column <= kColumns; ++column)
        m_cells->setHeading(column, QStringLiteral(" "));
    m_cells->setCellType({kUnitRow, 3}, CellType::text(3));
    m_cells->setCellType({kSwitchRow, 2}, CellType::checkBox());
    m_cells->setCellType({kDecimalRow, 2}, CellType::text(1));
    m_cells->setCellType({kThousandsRow, 2}, CellType::text(1));
    m_cells->setCellType({kDecimalRow, 3}, CellType::number(2, true));
    m_cells->setCellType({kFixedConversionRow, 2, kRows, 2}, CellType::number(6));
    fillLabels();
    fillValues();
    fillConversions();
    // The order matters: everything is locked first and the calls below open single ranges again.
    // Row 6, the fixed conversion, is left out and stays locked; rows 7 to 11 open in all three
    // columns.
    colourCells(CellRange::all(), true);
    colourCells({kUnitRow, 3}, false);
    colourCells({kSwitchRow, 2}, false);
    colourCells({conversionRow(2), 1, kRows, kColumns}, false);
    // Reads the check box, so it has to come after fillValues has set it.
    openSeparatorCells(m_cells->isChecked(kSwitchRow, 2));
    m_grid->setColumnWidths({ColumnWidth::fixed(4500), ColumnWidth::fixed(2500), ColumnWidth::share(1)}, 7500);
    contentLayout()->addWidget(m_grid);
    connect(m_grid, &Grid::checkBoxClicked, this, [this](int, int, bool checked) { checkBoxClicked(checked); });
    connect(m_grid, &Grid::cellChanged, this, &C201LaendereinstellungenScreen::cellChanged);
}

void C201LaendereinstellungenScreen::fillLabels()
{
    const DialogTextCatalogue &texts = session().texts;
    // Up to the thousands row the row number is also the number of the text: row 3 shows text 3 of
    // C02.
    for (int row = kUnitRow; row <= kThousandsRow; ++row)
        m_cells->setText(row, 1, texts.text(u"C02", row));
    m_cells->setText(kSwitchRow, 3, texts.text(u"C02", 9));
    // Columns 1 to 3 take the texts 5, 6 and 7.
    for (int column = 1; column <= kColumns; ++column)
        m_cells->setText(kHeadingRow, column, texts.text(u"C02", 4 + column));
}

// The separator cells show the separators only while the grids use them.
void C201LaendereinstellungenScreen::fillValues()
{
    const CalcConfig &config = session().config;
    m_cells->setText(kUnitRow, 3, MemberText(&config.WaehrungsEinheit));
    // Only a stored 1 switches the own separators on; any other value leaves the box unticked and
    // both cells empty.
    const bool ownSeparators = config.SpezielleGridVorgaben == 1;
    m_cells->setChecked(kSwitchRow, 2, ownSeparators);
    if (ownSeparators) {
        m_cells->setText(kDecimalRow, 2, MemberText(&config.Dezimaltrennung));
        m_cells->setText(kThousandsRow, 2, config.TausenderTrennung);
    }
    m_cells->setNumber(kDecimalRow, 3, kSampleAtBuild);
}

void C201LaendereinstellungenScreen::fillConversions()
{
    CalcConfig &config = session().config;
    // Replaces what the configuration held for entry 1 before the loop shows it, so row 6 and the
    // configuration agree.
    config.Waehrungsumrechnung[1] = {QStringLiteral("DM"), 0.51129f, QStringLiteral("EUR")};
    for (int entry = 1; entry <= kConversions; ++entry) {
        const WaehrungsumrechnungEintrag &conversion = config.Waehrungsumrechnung[entry];
        const int row = conversionRow(entry);
        m_cells->setText(row, 1, MemberText(&conversion.IstWaehrung));
        // Faktor is single precision. Widened as it stands, 0.51129f would be about 0.5112900138
        // as a double, so the number goes through NumberForm first.
        m_cells->setNumber(row, 2, NumberForm::shortestDecimal(conversion.Faktor));
        m_cells->setText(row, 3, conversion.ZielWaehrung);
    }
}

void C201LaendereinstellungenScreen::openSeparatorCells(bool open)
{
    colourCells({kDecimalRow, 2, kThousandsRow, 2}, !open);
}

void C201LaendereinstellungenScreen::colourCells(const CellRange &range, bool locked)
{
    // One flag sets both the lock and the background, so that a white cell in this grid is one the
    // user can edit.
    m_cells->setLocked(range, locked);
    m_cells->setBackColour(range, locked ? formColour() : QColor(Qt::white));
}

void C201LaendereinstellungenScreen::checkBoxClicked(bool checked)
{
    openSeparatorCells(checked);
    // Ticking takes up what the two cells hold at that moment, without waiting for an edit.
    if (checked) {
        takeSeparator(kDecimalRow);
        takeSeparator(kThousandsRow);
        return;
    }
    // Unticking resets only the grid here; the configuration gets the same pair in saveOnLeave.
    // The typed texts stay in their locked cells and are taken again if the box is ticked once
    // more.
    m_grid->setSeparators(GridSeparators(QLatin1Char(','), QLatin1Char('.')));
    showSeparatorsAgain();
}

void C201LaendereinstellungenScreen::cellChanged(int row, int column)
{
    // The separators stay out of m_edited, since takeSeparator has already stored them. Other
    // cells are noted with the column as x and the row as y.
    if (column == 2 && (row == kDecimalRow || row == kThousandsRow))
        takeSeparator(row);
    else
        m_edited.insert(QPoint(column, row));
}

// The separator goes into the configuration at once and, when not empty, into the grid.
void C201LaendereinstellungenScreen::takeSeparator(int row)
{
    CalcConfig &config = session().config;
    const QString typed = m_cells->text(row, 2);
    const bool decimal = row == kDecimalRow;
    if (decimal)
        config.Dezimaltrennung = typed;
    else
        config.TausenderTrennung = typed;
    // The separator that was not edited is passed as an empty text, which replaced() reads as
    // "keep". Typing ";" in the thousands row therefore changes that separator and leaves the
    // decimal one.
    m_grid->setSeparators(replaced(m_cells->separators(), decimal ? typed : QString(), decimal ? QString() : typed));
    showSeparatorsAgain();
}

// The factors follow the grid's separators by themselves; the sample shows that it changed.
void C201LaendereinstellungenScreen::showSeparatorsAgain()
{
    m_cells->setNumber(kDecimalRow, 3, kSampleAfterChange);
}

void C201LaendereinstellungenScreen::saveOnLeave()
{
    CalcConfig &config = session().config;
    if (edited(kUnitRow, 3))
        config.WaehrungsEinheit = m_cells->text(kUnitRow, 3);
    // Follows the unit on every leave, also when the unit was not edited.
    config.WaehrungsKuerzel = MemberText(&config.WaehrungsEinheit);
    // Checked, the separators were taken from their cells with every change.
    if (m_cells->isChecked(kSwitchRow, 2)) {
        config.SpezielleGridVorgaben = 1;
    } else {
        // Unticked, the standard pair is stored even if other separators were taken while the box
        // was ticked.
        config.SpezielleGridVorgaben = 0;
        config.Dezimaltrennung = QStringLiteral(",");
        config.TausenderTrennung = QStringLiteral(".");
    }
    // Before the write, so that edited conversions are part of it.
    takeConversions();
    writeCalcConfig();
}

// Conversion 1 was set when the grid was built; its row is locked.
void C201LaendereinstellungenScreen::takeConversions()
{
    for (int entry = 2; entry <= kConversions; ++entry) {
        WaehrungsumrechnungEintrag &conversion = session().config.Waehrungsumrechnung[entry];
        const int row = conversionRow(entry);
        // Each cell of a row is judged by itself: changing only the target currency leaves the
        // source and the factor as they were.
        if (edited(row, 1))
            conversion.IstWaehrung = m_cells->text(row, 1);
        // An emptied cell, a text that is no number and a factor beyond single
        // precision keep the factor: a 0 would reach the calculation as a real rate.
        const std::optional<double> factor = m_cells->number(row, 2);
        if (edited(row, 2) && factor) {
            // A float ends at about 3.4e38, so a typed 1e39 leaves the old factor in place.
            if (const std::optional<float> single = NumberForm::toSingle(*factor))
                conversion.Faktor = *single;
        }
        if (edited(row, 3))
            conversion.ZielWaehrung = m_cells->text(row, 3);
    }
}

bool C201LaendereinstellungenScreen::edited(int row, int column) const
{
    // Column before row, as cellChanged inserts it: edited(7, 2) looks for QPoint(2, 7). Both
    // places have to keep the same order.
    return m_edited.contains(QPoint(column, row));
}

} // namespace tarvin
