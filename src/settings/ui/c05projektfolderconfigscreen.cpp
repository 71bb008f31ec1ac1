#include "c05projektfolderconfigscreen.h"

#include "common/foldertable.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "screenframe/ui/helppanelwindow.h"
#include "screenframe/ui/opendocument.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QVBoxLayout>

namespace tarvin {

namespace {

constexpr int kRows = 11;
constexpr int kActive = 1;
constexpr int kFolder = 2;
constexpr int kDescription = 3;
constexpr int kScreenWidthTwips = 10500;

// Row 1 is QZ_SAMPLES; rows 2..11 are firm folders 1..10.
int folderOfRow(int row)
{
    return row - 1;
}

} // namespace

C05ProjektfolderConfigScreen::C05ProjektfolderConfigScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C05"), session, host)
{
    const DialogTextCatalogue &texts = session.texts;
    setCaption(QStringLiteral("C05: ") + texts.text(u"C00", 19));
    setPlacement(ScreenPlacement::topLeft(kScreenWidthTwips));
    setClosable(false);
    setToolbar({ToolbarEntry::button(QStringLiteral("up"), QStringLiteral("main"), texts.text(u"C00", 16)),
                ToolbarEntry::separator(),
                ToolbarEntry::button(QStringLiteral("help"), QStringLiteral("help"), texts.text(u"C00", 15))});
    buildGrid();
    ShowHelpPanel(&host.area, session.state, code());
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
    cells.setCellType({1, kActive}, CellType::text());
    cells.setText(1, kFolder, QStringLiteral("QZ-SAMPLES"));
    cells.setLocked({1, 1, 1, 3}, true);
    cells.setLocked(CellRange::column(kFolder), true);
    for (int row = 2; row <= kRows; ++row) {
        const int folder = folderOfRow(row);
        cells.setChecked(row, kActive, state.FolderActive[folder] == 1);
        cells.setText(row, kFolder, QStringLiteral("QZ-Firm%1").arg(folder, 2, 10, QLatin1Char('0')));
        cells.setText(row, kDescription, state.FolderDescription[folder]);
    }
    cells.setBackColour({1, 1, 1, 3}, formColour());
    cells.setBackColour(CellRange::column(kFolder), formColour());
    m_grid->setColumnWidths({ColumnWidth::fixed(1500), ColumnWidth::fixed(5000), ColumnWidth::share(1)}, 7000);
    contentLayout()->addWidget(m_grid);
}

void C05ProjektfolderConfigScreen::toolbarKeyPressed(const QString &key)
{
    if (key == u"up")
        leave();
    else if (key == u"help")
        OpenDocument(this, session().state.HelpBaseAddress
                               + QStringLiteral("C05_Programmverzeichnisverwaltung.html"));
}

void C05ProjektfolderConfigScreen::leave()
{
    // The help panel belongs to this screen; it stays while a failed save keeps the screen.
    QMdiArea *area = &host().area;
    if (leaveTo(QStringLiteral("C01")))
        CloseHelpPanel(area);
}

void C05ProjektfolderConfigScreen::saveOnLeave()
{
    ProgramState &state = session().state;
    const GridModel &cells = m_grid->cells();
    for (int row = 2; row <= kRows; ++row) {
        const int folder = folderOfRow(row);
        state.FolderDescription[folder] = cells.text(row, kDescription);
        state.FolderActive[folder] = cells.isChecked(row, kActive) ? 1 : 0;
    }
    if (reportWriteFailure(WriteFolderTable(state)))
        writeCalcConfig();
}

} // namespace tarvin
