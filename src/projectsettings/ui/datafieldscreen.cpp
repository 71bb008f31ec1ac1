/*
 * Shows a record as grid rows and carries changes back to it, while the subclass says through
 * textMember and shownMember which member a cell stands for. The constructor builds the grid
 * without the record's values, because virtual calls made there would not reach the subclass; fill
 * adds them later. Texts go into the record with each edit, check boxes only in saveOnLeave, which
 * then writes the configuration.
 */
#include "datafieldscreen.h"

#include "common/prompter.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "dialogtexts/standardtexttransfer.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QVBoxLayout>

namespace tarvin {

namespace {

// The preview shows the screen at the width of a printed page.
constexpr int kPrintWidthTwips = 10600;
// FTConfig list 2 entry 2: whether to take the standard texts.
constexpr int kStandardTextsQuestion = 2;

} // namespace

DataFieldScreen::DataFieldScreen(const QString &code, Session &session, ScreenHost &host,
                                 const Layout &layout)
    : Screen(code, session, host, declaration(layout)), m_layout(layout)
{
    setPlacement(ScreenPlacement::fullArea());
    setClosable(false);
    buildGrid();
}

// Static and fed from the parameter, because it runs before the Screen base and m_layout exist.
ScreenDeclaration DataFieldScreen::declaration(const Layout &layout)
{
    ScreenDeclaration keys = layout.keys;
    keys.print.previewWidthTwips = kPrintWidthTwips;
    return keys;
}

// A shown cell without a check box is locked too: nothing typed there could be kept.
void DataFieldScreen::buildGrid()
{
    m_grid = createGrid(QStringLiteral("grid1"));
    GridModel &cells = m_grid->cells();
    // The headings decide the number of columns, so a layout needs at least four for kShownColumn
    // to exist. The lists count from 0 and the grid from 1.
    cells.setSize(rows(), int(m_layout.headings.size()));
    for (int column = 1; column <= m_layout.headings.size(); ++column)
        cells.setHeading(column, m_layout.headings.at(column - 1));
    for (int row = 1; row <= rows(); ++row) {
        cells.setText(row, kNameColumn, m_layout.fieldNames.at(row - 1));
        if (hasCheckBox(row))
            cells.setCellType({row, kShownColumn}, CellType::checkBox());
        else
            cells.setLocked({row, kShownColumn}, true);
    }
    cells.setLocked(CellRange::column(kNameColumn), true);
    cells.setBackColour(CellRange::column(kNameColumn), formColour());
    setShownColumnOpen(true);
    m_grid->setColumnWidths(m_layout.widths);
    // takeCell is virtual, so a subclass's override receives the signal.
    connect(m_grid, &Grid::cellChanged, this, &DataFieldScreen::takeCell);
    contentLayout()->addWidget(m_grid);
}

void DataFieldScreen::setShownColumnOpen(bool open)
{
    GridModel &cells = m_grid->cells();
    // A first row above the last means that no row has a check box, and no range is formed. Rows
    // outside the range keep the lock set in buildGrid; only their colour changes.
    if (m_layout.firstShownRow <= m_layout.lastShownRow)
        cells.setLocked({m_layout.firstShownRow, kShownColumn, m_layout.lastShownRow, kShownColumn}, !open);
    cells.setBackColour(CellRange::column(kShownColumn), open ? formColour() : kLockedBack);
}

void DataFieldScreen::fill()
{
    fillTexts();
    for (int row = m_layout.firstShownRow; row <= m_layout.lastShownRow; ++row)
        m_grid->cells().setChecked(row, kShownColumn, shownAtOpen(row));
}

void DataFieldScreen::fillTexts()
{
    GridModel &cells = m_grid->cells();
    for (int row = 1; row <= rows(); ++row)
        for (int column : {kFirstTextColumn, kSecondTextColumn})
            cells.setText(row, column, MemberText(ConstMember(textMember(row, column))));
}

void DataFieldScreen::takeCell(int row, int column)
{
    // Check boxes pass through here without effect, as do columns a subclass adds.
    if (column == kFirstTextColumn || column == kSecondTextColumn)
        AssignMemberText(textMember(row, column), m_grid->cells().text(row, column));
}

void DataFieldScreen::toolbarKeyPressed(const QString &key)
{
    if (key == u"default")
        takeStandardTexts();
}

// Only the record changes; the files are written when the screen is left.
void DataFieldScreen::takeStandardTexts()
{
    // Closes an open cell editor first, so that its text cannot arrive later and replace a
    // standard text.
    m_grid->finishEditing();
    if (!ConfirmStandardTexts(session().texts, host().prompter, kStandardTextsQuestion))
        return;
    const DialogTextCatalogue &texts = session().texts;
    // The row is also the entry number: row 3 takes entry 3 of both lists.
    for (int row = 1; row <= rows(); ++row) {
        AssignMemberText(textMember(row, kFirstTextColumn), texts.ftdial2(m_layout.standardLists[0], row));
        AssignMemberText(textMember(row, kSecondTextColumn), texts.ftdial2(m_layout.standardLists[1], row));
    }
    // Refreshes the texts only; the check boxes stay as the user set them.
    fillTexts();
}

void DataFieldScreen::saveOnLeave()
{
    const GridModel &cells = m_grid->cells();
    // Takes both texts of every row again, so an override of takeCell also runs for cells that
    // were never edited.
    for (int row = 1; row <= rows(); ++row) {
        takeCell(row, kFirstTextColumn);
        takeCell(row, kSecondTextColumn);
    }
    // Stores exactly 1 or 0.
    for (int row = m_layout.firstShownRow; row <= m_layout.lastShownRow; ++row)
        shownMember(row) = cells.isChecked(row, kShownColumn) ? 1 : 0;
    writeCalcConfig();
}

} // namespace tarvin
