/*
 * Shows the firm folders in a three-column grid and carries the edits back into the session's
 * ProgramState. The grid is filled once, on construction, from FolderActive and FolderDescription,
 * and holds the edits until the screen is left. saveOnLeave copies them into the same two arrays
 * before it writes a file, because WriteFolderTable is handed that state and not the grid. Loading
 * and saving both go through folderOfRow and must cover the same rows.
 */
#include "c05projektfolderconfigscreen.h"

#include "common/foldertable.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QVBoxLayout>

namespace tarvin {

namespace {

constexpr int kRows = 11;
constexpr int kActive = 1;
constexpr int kFolder = 2;
constexpr int kDescription = 3;

// Row 1 is QZ_SAMPLES; rows 2..11 are firm folders 1..10.
int folderOfRow(int row)
{
    return row - 1;
}

ScreenDeclaration declaration(const DialogTextCatalogue &texts)
{
    return {.up = {QStringLiteral("C01"), texts.text(u"C00", 16)},
            .help = {.page = QStringLiteral("C05_Programmverzeichnisverwaltung.html"),
                     .toolTip = texts.text(u"C00", 15),
                     .sidePanel = true}};
}

} // namespace

C05ProjektfolderConfigScreen::C05ProjektfolderConfigScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C05"), session, host, declaration(session.texts))
{
    setCaption(QStringLiteral("C05: ") + session.texts.text(u"C00", 19));
    setClosable(false);
    buildGrid();
}

void C05ProjektfolderConfigScreen::buildGrid()
{
    const DialogTextCatalogue &texts = session().texts;
    const ProgramState &state = session().state;
    m_grid = createGrid(QStringLiteral("grid1"));
    GridModel &cells = m_grid->cells();
    cells.setColumnType(kActive, CellType::checkBox());
    cells.setSize(kRows, 3);
    cells.setHeading(kActive, texts.text(u"C00", 22));
    cells.setHeading(kFolder, texts.text(u"C00", 20));
    cells.setHeading(kDescription, texts.text(u"C00", 21));
    // Replaces the column's check box in row 1 alone, which has no activation flag on this screen.
    cells.setCellType({1, kActive}, CellType::text());
    cells.setText(1, kFolder, QStringLiteral("QZ-SAMPLES"));
    cells.setLocked({1, 1, 1, 3}, true);
    cells.setLocked(CellRange::column(kFolder), true);
    for (int row = 2; row <= kRows; ++row) {
        const int folder = folderOfRow(row);
        // A stored value other than 1 shows as unchecked, and saveOnLeave then stores it as 0.
        cells.setChecked(row, kActive, state.FolderActive[folder] == 1);
        // Padded to two digits: folder 3 reads QZ-Firm03, folder 10 reads QZ-Firm10.
        cells.setText(row, kFolder, QStringLiteral("QZ-Firm%1").arg(folder, 2, 10, QLatin1Char('0')));
        cells.setText(row, kDescription, state.FolderDescription[folder]);
    }
    cells.setBackColour({1, 1, 1, 3}, formColour());
    cells.setBackColour(CellRange::column(kFolder), formColour());
    m_grid->setColumnWidths({ColumnWidth::fixed(1500), ColumnWidth::fixed(5000), ColumnWidth::share(1)}, 7000);
    contentLayout()->addWidget(m_grid);
}

void C05ProjektfolderConfigScreen::saveOnLeave()
{
    ProgramState &state = session().state;
    const GridModel &cells = m_grid->cells();
    // Starts at row 2 like the loop in buildGrid, so index 0 of both arrays stays as it was.
    for (int row = 2; row <= kRows; ++row) {
        const int folder = folderOfRow(row);
        state.FolderDescription[folder] = cells.text(row, kDescription);
        state.FolderActive[folder] = cells.isChecked(row, kActive) ? 1 : 0;
    }
    // The calculation configuration is written only after the folder table was written without
    // failure.
    if (reportWriteFailure(WriteFolderTable(state)))
        writeCalcConfig();
}

} // namespace tarvin
