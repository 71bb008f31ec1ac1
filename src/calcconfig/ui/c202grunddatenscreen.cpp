/*
 * Puts the default variant descriptions into a grid of label and text, and stores them when the
 * screen is left. The constructor copies CalcConfig into the cells once through buildGrid; nothing
 * afterwards writes back until saveOnLeave runs. That method compares each cell with the member it
 * was filled from, so the row number has to stay the array index in both methods.
 */
#include "c202grunddatenscreen.h"

#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

namespace tarvin {

namespace {

constexpr int kLabelColumn = 1;
constexpr int kDescription = C202GrunddatenScreen::kDescriptionColumn;

ScreenDeclaration declaration(const Session &session)
{
    const DialogTextCatalogue &texts = session.texts;
    return {.back = {QStringLiteral("C201"), texts.text(u"C00", 11)},
            .up = {QStringLiteral("C01"), texts.text(u"C00", 18)},
            .next = {QStringLiteral("C204"), session.config.IndividualDialogName[2]},
            .print = {.screenKey = QStringLiteral("Grunddaten"),
                      .toolTip = texts.text(u"C202", 6),
                      .title = texts.text(u"C202", 5)},
            .help = {.page = QStringLiteral("C202_Grunddaten.html"),
                     .toolTip = texts.text(u"C202", 7),
                     .sidePanel = true}};
}

} // namespace

C202GrunddatenScreen::C202GrunddatenScreen(Session &session, ScreenHost &host)
    : ConfigGridScreen(QStringLiteral("C202"), session, host, declaration(session))
{
    setCaption(QStringLiteral("C202: Setup: ") + session.config.IndividualDialogName[1]);
    buildGrid();
}

QString C202GrunddatenScreen::c202(int entry) const
{
    return session().texts.text(u"C202", entry);
}

// Grid1_Init. Row i holds VariantenBeschreibung[i].
void C202GrunddatenScreen::buildGrid()
{
    // Rows and array indices both count from 1, so no shift is needed here or in saveOnLeave.
    const CalcConfig &config = session().config;
    GridModel &cells = grid()->cells();
    cells.setColumnType(kDescription, CellType::text(kMaxDescriptionLength));
    cells.setSize(kVariants, 2);
    cells.setHeading(kLabelColumn, QStringLiteral(" "));
    cells.setHeading(kDescription, c202(3));
    cells.setHeadingsBold(true);
    for (int row = 1; row <= kVariants; ++row) {
        cells.setText(row, kLabelColumn, c202(4) + QStringLiteral("  %1").arg(row));
        cells.setText(row, kDescription, config.VariantenBeschreibung[row]);
    }
    cells.setLocked(CellRange::column(kLabelColumn), true);
    cells.setBackColour(CellRange::column(kLabelColumn), formColour());
    grid()->setColumnWidths({ColumnWidth::share(0.25), ColumnWidth::share(0.75)}, 900);
}

// Datensichern. A description longer than the cell holds is shown cut; it is kept
// whole unless its row was edited.
void C202GrunddatenScreen::saveOnLeave()
{
    // The comparison uses the same cut as the cell. A member of 450 characters shows its first
    // 400; left alone, the two are equal and all 450 stay. Change one character and the cell's
    // text replaces the whole member, the 50 hidden characters included. Without left() every long
    // description would count as edited.
    CalcConfig &config = session().config;
    for (int row = 1; row <= kVariants; ++row) {
        const QString shown = grid()->cells().text(row, kDescription);
        if (shown != config.VariantenBeschreibung[row].left(kMaxDescriptionLength))
            config.VariantenBeschreibung[row] = shown;
    }
    // Written on every such leave, whether or not a row differed.
    writeCalcConfig();
}

} // namespace tarvin
