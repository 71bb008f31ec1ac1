/*
 * Shows one table of texts at a time, the standard wording in a locked column beside the firm's
 * own, which can be typed over. TextBlockNr in the session state is the only record of which table
 * is shown: every load and save builds its table from that number, so typed texts must be saved
 * before the number changes. Toolbar keys step to another block or take over the standard texts,
 * both in memory only. Leaving the screen saves the shown block once more and then has the
 * configuration written.
 */
#include "c400configtextescreen.h"

#include "common/numberform.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "dialogtexts/dialogtexttable.h"
#include "dialogtexts/standardtexttransfer.h"
#include "screenframe/ui/mainmenus.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QLineEdit>

namespace tarvin {

namespace {

// FTConfig list 1 entry 50 names the screen; list 5 holds its column headings
// (entries 1 and 2) and the tool tip of "Default" (entry 3).
constexpr int kScreenNameEntry = 50;
// An entry of FTConfig list 1, like the screen name above; it completes the tool tip of the "next"
// key.
constexpr int kNextScreenEntry = 29;
constexpr int kEditorList = 5;
constexpr int kStandardHeading = 1;
constexpr int kFirmHeading = 2;
constexpr int kDefaultToolTip = 3;
// An entry of FTConfig list 2, where ConfirmStandardTexts looks up its question.
constexpr int kStandardTextsQuestion = 2;

constexpr int kBlockNumberTwips = 500;
constexpr int kColumnsLessTwips = 900;
constexpr qreal kGridPointSize = 9.75;

// Ties the placeholder declared for the toolbar to the box that buildBlockNumberBox puts there;
// both must use this same key.
const QString kBlockNumberKey = QStringLiteral("text1");

// Takes the texts as a parameter because it runs while the base class is still being constructed,
// when session() cannot be used yet.
ScreenDeclaration declaration(const DialogTextCatalogue &texts)
{
    return {.back = {QStringLiteral("C301"), QStringLiteral("zur\u00FCck: \u00D6ffnet Maschinenkosten")},
            .up = {QStringLiteral("C01"), QStringLiteral("Ende: Schlie\u00DFt Fenster")},
            .next = {QStringLiteral("C501"),
                     QStringLiteral("weiter: \u00D6ffnet ") + texts.ftConfig(1, kNextScreenEntry)},
            .ownKeys = {ToolbarEntry::button(QStringLiteral("Default"), QStringLiteral("profile"),
                                             texts.ftConfig(kEditorList, kDefaultToolTip)),
                        ToolbarEntry::separator(),
                        ToolbarEntry::button(QStringLiteral("back_Text"), QStringLiteral("tback"),
                                             QStringLiteral("zur\u00FCck: N\u00E4chster Dialogtextblock")),
                        ToolbarEntry::placeholder(kBlockNumberKey, kBlockNumberTwips),
                        ToolbarEntry::button(QStringLiteral("next_Text"), QStringLiteral("tnext"),
                                             QStringLiteral("weiter: N\u00E4chster Dialogtextblock"))},
            .print = {.screenKey = QStringLiteral("Dialogtexte"),
                      .toolTip = QStringLiteral("Aktuelle Tabelle drucken")},
            .help = {.page = QStringLiteral("C400_Dialogtexte.html"),
                     .toolTip = QStringLiteral("PDF-Help-File"),
                     .sidePanel = true}};
}

} // namespace

// loadInit comes last: it writes into the block number box and the grid columns, which the two
// build steps before it set up.
C400ConfigTexteScreen::C400ConfigTexteScreen(Session &session, ScreenHost &host)
    : ConfigGridScreen(QStringLiteral("C400"), session, host, declaration(session.texts))
{
    setCaption(QStringLiteral("C400: Setup: ") + session.texts.ftConfig(1, kScreenNameEntry));
    setClosable(false);
    buildBlockNumberBox();
    buildGrid();
    loadInit();
}

// Built anew on each call, so it follows TextBlockNr at that moment. Callers change texts through
// such short-lived tables and rely on the changes reaching the session's configuration.
DialogTextTable C400ConfigTexteScreen::currentTable() const
{
    return DialogTextTable(session().state.TextBlockNr, session().texts, session().config);
}

void C400ConfigTexteScreen::buildBlockNumberBox()
{
    m_blockNumber = new QLineEdit(this);
    m_blockNumber->setObjectName(QStringLiteral("Text1"));
    m_blockNumber->setAccessibleName(QStringLiteral("Text1"));
    m_blockNumber->setReadOnly(true);
    QFont font = m_blockNumber->font();
    // Toolbar icon size 1 goes with 14 points, any other size with 12.
    font.setPointSize(session().state.ToolbarIconSize == 1 ? 14 : 12);
    m_blockNumber->setFont(font);
    toolbar()->place(kBlockNumberKey, m_blockNumber);
}

void C400ConfigTexteScreen::buildGrid()
{
    const DialogTextCatalogue &texts = session().texts;
    grid()->setFontPointSize(kGridPointSize);
    GridModel &cells = grid()->cells();
    // Columns are addressed from 1, so the two are kStandardColumn and kFirmColumn.
    cells.setColumnCount(2);
    cells.setHeading(kStandardColumn, texts.ftConfig(kEditorList, kStandardHeading));
    cells.setHeading(kFirmColumn, texts.ftConfig(kEditorList, kFirmHeading));
    grid()->setColumnWidths({ColumnWidth::share(0.5), ColumnWidth::share(0.5)}, kColumnsLessTwips);
}

// Load_Init. The print title follows TextBlockNr; a number that names no table
// leaves the grid as it is.
void C400ConfigTexteScreen::loadInit()
{
    const QString number = NumberForm::toStr(session().state.TextBlockNr);
    m_blockNumber->setText(number);
    setPrintTitle(QStringLiteral("Setup: ") + session().texts.ftConfig(1, kScreenNameEntry)
                  + QStringLiteral(" / Nr. : ") + number);
    // The box and the print title already carry the new number here, even if no table exists for
    // it.
    const DialogTextTable table = currentTable();
    if (!table.exists())
        return;
    GridModel &cells = grid()->cells();
    // Tables differ in length, so the row count is set before the rows are filled; rows count from
    // 1 up to and including rows().
    cells.setRowCount(table.rows());
    for (int row = 1; row <= table.rows(); ++row) {
        cells.setText(row, kStandardColumn, table.standardText(row));
        cells.setText(row, kFirmColumn, table.firmText(row));
    }
    // Only the firm's column is ever read back by datenSichern, so the standard texts on screen
    // are for comparison.
    cells.setLocked(CellRange::column(kStandardColumn), true);
    cells.setBackColour(CellRange::column(kStandardColumn), formColour());
}

// Datensichern: the firm's texts in memory, as typed.
void C400ConfigTexteScreen::datenSichern()
{
    // The row count comes from the table of the current TextBlockNr, the texts from the grid. The
    // two belong together only as long as the number has not changed since the last loadInit.
    DialogTextTable table = currentTable();
    const GridModel &cells = grid()->cells();
    for (int row = 1; row <= table.rows(); ++row)
        table.setFirmText(row, cells.text(row, kFirmColumn));
}

// DatenTransfer: only memory changes; the files are written when the screen is left.
void C400ConfigTexteScreen::datenTransfer()
{
    // Ends an open cell edit before the question appears. After a No the grid stays as typed and
    // memory is not touched.
    grid()->finishEditing();
    if (!ConfirmStandardTexts(session().texts, host().prompter, kStandardTextsQuestion))
        return;
    // The grid still shows the old wording at this point; loadInit reads the table again to
    // display the replaced texts.
    currentTable().takeStandardTexts();
    loadInit();
}

// The order matters: the open edit goes into the grid, the grid into the table of the old number,
// and only then does the number change. With block 3 shown and block 4 next, changing it first
// would write the texts of block 3 into block 4.
void C400ConfigTexteScreen::stepTo(int textBlockNr)
{
    grid()->finishEditing();
    datenSichern();
    session().state.TextBlockNr = qint16(textBlockNr);
    loadInit();
}

void C400ConfigTexteScreen::toolbarKeyPressed(const QString &key)
{
    // previous and next decide which block follows, so this screen knows no first or last number.
    // Other keys are ignored here.
    const int textBlockNr = session().state.TextBlockNr;
    if (key == u"Default")
        datenTransfer();
    else if (key == u"back_Text")
        stepTo(DialogTextTable::previous(textBlockNr));
    else if (key == u"next_Text")
        stepTo(DialogTextTable::next(textBlockNr));
}

// The captions are refreshed even when a file could not be written: they show
// the texts in memory, which the next leaving key writes again.
void C400ConfigTexteScreen::saveOnLeave()
{
    // Must precede the write, or the texts typed into the shown block since the last load would be
    // missing from the files.
    datenSichern();
    writeCalcConfig();
    host().menus.setMenuCaptions();
}

} // namespace tarvin
