/*
 * Shows the machine cost records as a list, edits the current one in a sheet below it and charts
 * its hourly rates. The list's current row drives the rest: goToRow moves it, showCurrentRecord
 * fills the sheet, and recalculate hands the sheet's rates to the chart. Edits go back through
 * saveEditedCell into the list model. Toolbar keys arrive in toolbarKeyPressed, while the panels
 * laid over the screen answer by signals. Record numbers count from 1, with 0 for none, but model
 * rows count from 0. m_model stays null when the table cannot be opened.
 */
#include "c301maschinenkostenscreen.h"

#include "common/prompter.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "gridoutput/screenprintprofile.h"
#include "machinerates/automaticvalues.h"
#include "machinerates/ui/automaticvaluespanel.h"
#include "machinerates/ui/hourlyratechart.h"
#include "machinerates/ui/machinecostsheet.h"
#include "machinerates/ui/ratetransferpanel.h"
#include "machinerates/ui/ratetransferpreview.h"
#include "masterdata/databasetable.h"
#include "masterdata/fieldheadings.h"
#include "masterdata/pagedtablemodel.h"
#include "masterdata/tableexport.h"
#include "screenframe/ui/exportreport.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/tablegrid.h"
#include "session/session.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvin {
namespace {

const QString kTable = QStringLiteral("Maschinenkosten");
const QString kRecordBoxKey = QStringLiteral("Text3");
const QString kMaintenanceKey = QStringLiteral("WProzentEin");
const QString kWidthModeKey = QStringLiteral("TabMaxBest");
constexpr int kRecordBoxTwips = 1500;
// 1440 twips make an inch, so 288 are 0.2 inch, about 5 mm.
constexpr int kPreviewMarginTwips = 288;
// Counted from 1; layOutList subtracts 1 for the grid, whose columns count from 0.
constexpr int kClampingForceColumn = 4;
// The list above the detail frame, which takes 78 % of the height.
constexpr int kListShare = 22;
constexpr int kDetailShare = 78;
constexpr int kSheetShare = 3;
constexpr int kChartShare = 1;

// A free function because declaration() needs the texts before the base class Screen is
// constructed, when no member function may be called yet.
QString c301Text(const Session &session, int entry)
{
    return session.texts.text(u"C301", entry);
}

// The key names are the strings toolbarKeyPressed compares with, so a renamed key has to change in
// both places. The placeholder only reserves room; buildToolbarWidgets puts the record box there
// under the same key.
QList<ToolbarEntry> ownKeys(const Session &session)
{
    const auto text = [&session](int entry) { return c301Text(session, entry); };
    using E = ToolbarEntry;
    return {E::button(QStringLiteral("DBStart"), QStringLiteral("ds_start"), QStringLiteral("DB-Start")),
            E::button(QStringLiteral("DSBack"), QStringLiteral("ds_back"), QStringLiteral("DS/RS -")),
            E::placeholder(kRecordBoxKey, kRecordBoxTwips),
            E::button(QStringLiteral("DSVor"), QStringLiteral("ds_next"), QStringLiteral("DS/RS +")),
            E::button(QStringLiteral("DBEnd"), QStringLiteral("ds_end"), QStringLiteral("DB-End")),
            E::separator(),
            E::button(QStringLiteral("DSNew"), QStringLiteral("ds_add"), text(44)),
            E::button(QStringLiteral("DSDel"), QStringLiteral("ds_del"), text(45)),
            E::separator(),
            E::button(QStringLiteral("Print_Preview"), QStringLiteral("preview"), text(47) + QStringLiteral(": DB")),
            E::button(QStringLiteral("EXCEL"), QStringLiteral("excel"), text(48)),
            E::separator(),
            E::button(QStringLiteral("MAuto"), QStringLiteral("auto"), text(42)),
            E::separator(),
            E::button(QStringLiteral("MTransfer"), QStringLiteral("sprg1"), text(2)),
            E::checkButton(kMaintenanceKey, QStringLiteral("prozenteingabe"), text(67)),
            E::separator(),
            E::button(QStringLiteral("Print_Preview_Grid5"), QStringLiteral("preview"),
                      text(47) + QStringLiteral(": unten")),
            E::button(QStringLiteral("EXCEL_Grid5"), QStringLiteral("excel"), text(48)),
            E::separator(),
            E::button(kWidthModeKey, QStringLiteral("tab_max_best"),
                      QStringLiteral("Spaltenbreite umschalten 'max' <-> 'best'"))};
}

// Evaluated as an argument for the base class constructor, so it may use the session but nothing
// of the screen itself. The print part names grid3, the object name the constructor gives the
// list; the two must stay equal.
ScreenDeclaration declaration(const Session &session)
{
    const auto text = [&session](int entry) { return c301Text(session, entry); };
    const DialogTextCatalogue &texts = session.texts;
    return {.back = {QStringLiteral("C300"), text(38) + QStringLiteral(" ") + texts.ftConfig(1, 10)},
            .up = {QStringLiteral("C01"), text(39)},
            .next = {QStringLiteral("C400"), text(40) + QStringLiteral(" ") + texts.ftConfig(1, 50)},
            .ownKeys = ownKeys(session),
            .print = {.key = QStringLiteral("Print_Preview"),
                      .screenKey = QStringLiteral("Stammdaten_Maschinen"),
                      .toolTip = text(47) + QStringLiteral(": DB"),
                      .title = QStringLiteral("Setup: ") + kTable,
                      .grid = QStringLiteral("grid3")},
            .help = {.page = QStringLiteral("C301_Maschinenkosten.html"), .toolTip = QStringLiteral("PDF-Help-File")}};
}

// Used for the list and for the detail sheet, so that both print alike. The bottom margin keeps
// the value it already has.
void setPreviewMargins(GridPrintSettings &settings)
{
    settings.orientation = GridPrintSettings::kLandscape;
    settings.marginTop = kPreviewMarginTwips;
    settings.marginLeft = kPreviewMarginTwips;
    settings.marginRight = kPreviewMarginTwips;
}

// Without a print profile for the screen key the plain name becomes the job name.
QString jobName(const QString &screenKey, const QString &name)
{
    const ScreenPrintProfile *profile = ScreenPrintProfile::find(screenKey);
    return profile ? profile->jobNameFor(name) : name;
}

} // namespace

// The order matters: the record box, the sheet and the chart must exist before a record is shown.
// m_loading holds back showCurrentRecord and recalculate while the parts are built, even if the
// list already selects a row when its model is set. It is cleared before goToRow(1), which
// otherwise would leave the sheet empty.
C301MaschinenkostenScreen::C301MaschinenkostenScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C301"), session, host, declaration(session)), m_list(new TableGrid(this)),
      m_sheetPrintout(QStringLiteral("Stammdaten_Maschinen_Detail"))
{
    setCaption(QStringLiteral("C301 ") + c301(1));
    setPlacement(ScreenPlacement::fullArea());
    ProgramState &state = session.state;
    state.TabellenNr = kTabellenNr;
    state.TextBlockNr = kTextBlockNr;
    buildToolbarWidgets();
    m_list->setObjectName(QStringLiteral("grid3"));
    m_list->setAccessibleName(QStringLiteral("grid3"));
    m_list->setFont(QFont(QStringLiteral("Arial"), int(Grid::fontPointSize(state.GridFontSize))));
    contentLayout()->addWidget(m_list, kListShare);
    buildDetailFrame();
    buildPanels();
    setPrintDefaults();
    openList();
    m_loading = false;
    goToRow(1);
}

// Defined here, where the types behind the unique_ptr members are complete. The list is a child
// widget and is deleted by the base class after the members, so it would outlive the model and
// still point to it.
C301MaschinenkostenScreen::~C301MaschinenkostenScreen()
{
    // The list lets go of the model before the model and its connection go.
    m_list->setTableModel(nullptr);
}

QString C301MaschinenkostenScreen::c301(int entry) const
{
    return c301Text(session(), entry);
}

QString C301MaschinenkostenScreen::noteTitle() const
{
    return QStringLiteral("TARVIN-") + c301(49);
}

void C301MaschinenkostenScreen::buildToolbarWidgets()
{
    m_recordBox = new QLabel(this);
    m_recordBox->setObjectName(kRecordBoxKey);
    // Without this a label does not paint the Window colour set in the palette below.
    m_recordBox->setAutoFillBackground(true);
    m_recordBox->setAlignment(Qt::AlignCenter);
    QPalette palette = m_recordBox->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    m_recordBox->setPalette(palette);
    QFont font = m_recordBox->font();
    font.setPointSize(session().state.ToolbarIconSize == 1 ? 16 : 12);
    m_recordBox->setFont(font);
    toolbar()->place(kRecordBoxKey, m_recordBox);
    // The key starts out in the mode stored in the configuration; switchMaintenanceMode keeps the
    // two in step later.
    toolbar()->setKeyChecked(kMaintenanceKey, session().config.WartungskostenProzent == 1);
}

void C301MaschinenkostenScreen::buildDetailFrame()
{
    m_detailFrame = new QGroupBox(c301(32), this);
    m_detailFrame->setObjectName(QStringLiteral("DetailFrame"));
    m_detailFrame->setFont(QFont(QStringLiteral("Arial"), int(Grid::fontPointSize(session().state.GridFontSize))));
    m_sheetGrid = createGrid(QStringLiteral("grid5"));
    // Needs the grid made just before. build() lays the sheet out without a record;
    // showCurrentRecord fills in the values later.
    m_sheet = std::make_unique<MachineCostSheet>(*m_sheetGrid, session());
    m_sheet->build();
    m_chart = new HourlyRateChart(m_detailFrame);
    // Short names, as the fields of the shift models name them: the chart is narrow.
    QStringList shiftModels;
    // Gives "1S", "2S" and so on, one label per shift model and in the order in which the chart
    // appends its bars.
    for (int j = 1; j <= kShiftModels; ++j)
        shiftModels << QStringLiteral("%1S").arg(j);
    m_chart->setLabels(c301(25), c301(6), c301(7), shiftModels);
    auto *layout = new QHBoxLayout(m_detailFrame);
    // The stretch factors 3 and 1 give the sheet three quarters of the width and the chart one
    // quarter.
    layout->addWidget(m_sheetGrid, kSheetShare);
    layout->addWidget(m_chart, kChartShare);
    contentLayout()->addWidget(m_detailFrame, kDetailShare);
    // A changed cell does not always mean a write: saveEditedCell compares it with the stored
    // value first.
    connect(m_sheetGrid, &Grid::cellChanged, this, &C301MaschinenkostenScreen::saveEditedCell);
}

// The panels are made once and start hidden; the toolbar keys or planTransfer show them. They are
// children of the screen but in no layout, so placePanels has to give them their geometry.
void C301MaschinenkostenScreen::buildPanels()
{
    m_automaticValues = new AutomaticValuesPanel(createGrid(QStringLiteral("grid4")), session(), this);
    m_automaticValues->hide();
    connect(m_automaticValues, &AutomaticValuesPanel::updateRequested, this,
            &C301MaschinenkostenScreen::writeAutomaticValues);
    m_transferPanel = new RateTransferPanel(session().texts, this);
    m_transferPanel->hide();
    connect(m_transferPanel, &RateTransferPanel::transferRequested, this, &C301MaschinenkostenScreen::planTransfer);
    m_transferPreview = new RateTransferPreview(this);
    m_transferPreview->setAutoFillBackground(true);
    m_transferPreview->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_transferPreview->hide();
    // The preview disappears before transfer() runs, so it does not stand behind the messages
    // about the result.
    connect(m_transferPreview, &RateTransferPreview::confirmed, this, [this] {
        m_transferPreview->hide();
        transfer();
    });
    // Cancelling drops the planned records, so nothing is left over that a later transfer could
    // write.
    connect(m_transferPreview, &RateTransferPreview::cancelled, this, [this] {
        m_transferPreview->hide();
        m_plannedRecords.clear();
    });
}

// The list and the sheet have separate print settings: printSettings() belongs to the screen's own
// preview key, m_sheetPrintout to the key for the lower grid.
void C301MaschinenkostenScreen::setPrintDefaults()
{
    setPreviewMargins(printSettings());
    printSettings().jobName = jobName(QStringLiteral("Stammdaten_Maschinen"), kTable);
    m_sheetPrintout.setUp(session().state.VersionText, QStringLiteral("Setup: ") + c301(1));
    setPreviewMargins(m_sheetPrintout.settings());
    m_sheetPrintout.settings().jobName = jobName(QStringLiteral("Stammdaten_Maschinen_Detail"), c301(1));
}

// The table with one record at least (Masch_NR 09999 in an empty one), in list order.
void C301MaschinenkostenScreen::openList()
{
    const DatabaseTable table(session().state, kTabellenNr);
    // On this error and the next the screen stays open without a model: currentRecord() then
    // returns 0 and goToRow() returns at once.
    if (const TableResult ensured = table.EnsureOneRecord(); !ensured.ok()) {
        report(ensured.error);
        return;
    }
    TableViewResult opened = table.OpenTableView();
    if (!opened.ok()) {
        report(opened.error);
        return;
    }
    m_model = std::move(opened.model);
    m_list->setTableModel(m_model.get());
    connect(m_list, &TableGrid::refused, this, &C301MaschinenkostenScreen::report);
    // Connected after the model is set, because a Qt item view gets a new selection model with
    // each model; a connection made earlier would stay with the old one.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &C301MaschinenkostenScreen::showCurrentRecord);
    layOutList();
}

// Grid3_InitLayout: the field texts as headings, the clamping force without
// decimals, the column-width mode.
void C301MaschinenkostenScreen::layOutList()
{
    m_model->setHeadings(FieldTexts(session().config, kTextBlockNr));
    m_list->clearColumnForms();
    m_list->setColumnDecimals(kClampingForceColumn - 1, 0);
    m_list->setWidthMode(session().state.ColumnWidthModeFlag ? TableGrid::WidthMode::Best : TableGrid::WidthMode::Max);
}

// Turns the view's row into a record number, so model row 0 is record 1. Callers that index the
// model subtract 1 again.
int C301MaschinenkostenScreen::currentRecord() const
{
    return m_model && m_list->currentIndex().isValid() ? m_list->currentIndex().row() + 1 : 0;
}

// Accepts numbers outside the list and moves to the nearest record: with 10 records, 12 leads to
// record 10 and 0 to record 1. The check for an empty list must come first, since std::clamp needs
// a lower bound that is not above the upper one.
void C301MaschinenkostenScreen::goToRow(int row)
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    const QModelIndex index = m_model->index(std::clamp(row, 1, m_model->rowCount()) - 1, 0);
    // Selecting the row that is already current emits no currentRowChanged, so the sheet is filled
    // directly. This matters after a refresh or a deletion, when the same row number can hold
    // other data.
    if (index.row() + 1 == currentRecord()) {
        showCurrentRecord();
        return;
    }
    // The change of row emits currentRowChanged, which calls showCurrentRecord.
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
}

// RSMoveComplete: the record box, the sheet and its calculation.
void C301MaschinenkostenScreen::showCurrentRecord()
{
    const int row = currentRecord();
    if (m_loading || row == 0)
        return;
    // Record 3 of 120 reads "3 ( 120)".
    m_recordBox->setText(QStringLiteral("%1 ( %2)").arg(row).arg(m_model->rowCount()));
    // The sheet asks for its values by field name and the lambda looks up the column, so the sheet
    // does not depend on the column order of the list.
    m_sheet->show([this, row](const QString &field) {
        return m_model->index(row - 1, m_model->fieldColumn(field)).data();
    });
    m_detailFrame->setTitle(c301(32) + QStringLiteral(" | ") + m_model->identityAt(row - 1).toString());
    recalculate();
}

// The sheet does the calculation and returns the rates, which go straight to the chart, so the two
// show the same figures.
void C301MaschinenkostenScreen::recalculate()
{
    if (!m_loading)
        m_chart->showRates(m_sheet->recalculate());
}

// SaveEditedCell: the field behind the cell is written when the cell no longer
// shows what the record stores; a write the database refuses is reported and the
// sheet shows the stored record again.
void C301MaschinenkostenScreen::saveEditedCell(int row, int column)
{
    // Cells without a field behind them give null and are not written.
    const MachineCostSheet::BoundCell *cell = MachineCostSheet::boundCell(row, column);
    const int record = currentRecord();
    if (!cell || record == 0)
        return;
    const QModelIndex index = m_model->index(record - 1, m_model->fieldColumn(cell->field));
    if (!m_sheet->showsStored(*cell, index.data())) {
        // Taken before the write, because afterwards the record may stand in another row and
        // record - 1 may point to a different one.
        const QVariant identity = m_model->identityAt(record - 1);
        if (const QString refused = m_model->writeValue(index, m_sheet->value(*cell)); !refused.isEmpty())
            report(refused);
        // Masch_Nr orders the list: the record may have moved.
        goToRow(m_model->rowOf(identity) + 1);
        showCurrentRecord();
        return;
    }
    // The name labels of column 3 follow at the next recalculation.
    if (column != 1)
        recalculate();
}

void C301MaschinenkostenScreen::toolbarKeyPressed(const QString &key)
{
    // A value typed into the sheet but not yet left is written first.
    m_sheetGrid->finishEditing();
    // Read after the edit is finished: saving a changed Masch_Nr can move the record, and a number
    // read earlier would be out of date.
    const int row = currentRecord();
    const int rows = m_model ? m_model->rowCount() : 0;
    if (key == u"DBStart")
        goToRow(1);
    else if (key == u"DSBack" && row > 1)
        goToRow(row - 1);
    else if (key == u"DSVor" && row < rows)
        goToRow(row + 1);
    else if (key == u"DBEnd")
        goToRow(rows);
    else if (key == u"DSNew")
        newRecord();
    else if (key == u"DSDel")
        deleteRecord();
    else if (key == u"EXCEL")
        exportList();
    else if (key == u"MAuto")
        openAutomaticValues();
    else if (key == u"MTransfer")
        openTransferPanel();
    else if (key == kMaintenanceKey)
        switchMaintenanceMode();
    else if (key == u"Print_Preview_Grid5")
        previewSheet();
    else if (key == u"EXCEL_Grid5")
        exportSheet();
    else if (key == kWidthModeKey) {
        m_list->switchWidthMode();
        // Kept in the session state because layOutList reads the mode from there when the screen
        // is built again.
        session().state.ColumnWidthModeFlag = m_list->widthMode() == TableGrid::WidthMode::Best;
    }
}

// RecordNew: a record without any field set, whose empty Masch_NR sorts first.
void C301MaschinenkostenScreen::newRecord()
{
    if (!m_model)
        return;
    if (const TableResult added = DatabaseTable(session().state, kTabellenNr).AddRecord(); !added.ok())
        report(added.error);
    // Refreshed even when adding failed, so the list shows what the table holds after the error
    // message too.
    if (const QString failed = m_model->refresh(); !failed.isEmpty())
        report(failed);
    goToRow(1);
}

// RecordDel: the record before the deleted one becomes current (the first when the
// first was deleted).
void C301MaschinenkostenScreen::deleteRecord()
{
    // Fixed before the question is asked; both the deletion and the new position are worked out
    // from it.
    const int row = currentRecord();
    if (row == 0)
        return;
    const PromptAnswer answer = host().prompter.ask({QStringLiteral("TARVIN-") + c301(52), c301(54),
                                                      PromptButtons::YesNo, PromptIcon::Question, PromptAnswer::No});
    if (answer != PromptAnswer::Yes)
        return;
    Session &session = this->session();
    // The column widths are stored once the user has agreed, and before the row is deleted, so
    // they are kept even if the deletion fails.
    m_list->storeColumnWidths(session.moduleSettings.TabellenLayout[kTabellenNr], kStoredColumns);
    reportWriteFailure(WriteConfigModuleSettings(session.state, session.moduleSettings));
    if (const QString failed = m_model->deleteRow(row - 1); !failed.isEmpty())
        report(failed);
    // Deleting record 5 leads to record 4. Deleting record 1 gives max(0, 1), again 1, where the
    // record that moved up is shown.
    goToRow(std::max(row - 1, 1));
}

// The mode changes how the sheet is laid out, so after a Yes the sheet is built anew first and
// then filled with the current record, which also recalculates the rates.
void C301MaschinenkostenScreen::switchMaintenanceMode()
{
    CalcConfig &config = session().config;
    const PromptAnswer answer =
        host().prompter.ask({noteTitle(), c301(70) + QStringLiteral("\r") + c301(71), PromptButtons::YesNo,
                             PromptIcon::Question, PromptAnswer::Yes});
    if (answer == PromptAnswer::Yes) {
        // A stored 1 becomes 0, and a value other than 1 becomes 1.
        config.WartungskostenProzent = config.WartungskostenProzent == 1 ? 0 : 1;
        m_sheet->build();
        showCurrentRecord();
        writeCalcConfig();
    }
    // Runs after either answer, so that after a No the key shows the mode still in force, whatever
    // the click did to its checked state.
    toolbar()->setKeyChecked(kMaintenanceKey, config.WartungskostenProzent == 1);
}

// The panel is filled anew from the stored values at each opening, so edits that were not
// confirmed do not come back. It must be shown before placePanels(), which skips hidden panels.
void C301MaschinenkostenScreen::openAutomaticValues()
{
    m_automaticValues->build(session().moduleSettings.Autowerte);
    m_automaticValues->show();
    placePanels();
}

// Com_Aktualisieren: the values kept for the next time, the ticked ones written into
// every record.
void C301MaschinenkostenScreen::writeAutomaticValues()
{
    Session &session = this->session();
    // The values are stored before the records are written, so they stay kept for the next time
    // even if writing the records fails.
    m_automaticValues->takeValues(session.moduleSettings.Autowerte);
    reportWriteFailure(WriteConfigModuleSettings(session.state, session.moduleSettings));
    const TableResult written = WriteAutomaticValues(session.state, m_automaticValues->chosen());
    if (!written.ok()) {
        report(written.error);
        return;
    }
    // Remembered across the refresh, so the user stays at the same row; goToRow then loads the new
    // values into the sheet.
    const int row = currentRecord();
    if (const QString failed = m_model->refresh(); !failed.isEmpty())
        report(failed);
    goToRow(row);
    host().prompter.ask({QStringLiteral("TARVIN-") + c301(26),
                         QStringLiteral(" %1 ").arg(written.count) + c301(27), PromptButtons::Ok, PromptIcon::None});
}

void C301MaschinenkostenScreen::openTransferPanel()
{
    m_transferPanel->show();
    placePanels();
}

// The transfer planned as a dry run and shown for the user to confirm.
void C301MaschinenkostenScreen::planTransfer(bool allRecords)
{
    const int row = currentRecord();
    QList<MachineCostRecord> records;
    if (allRecords) {
        MachineCostRecords read = ReadMachineCostRecords(session().state);
        if (!read.ok()) {
            report(read.error);
            return;
        }
        records = read.records;
    } else if (row > 0) {
        records = {MachineCostRecord::atRow(*m_model, row - 1)};
    } else {
        return;
    }
    // The last argument makes this the dry run; transfer() makes the same call with false.
    const RateTransferResult planned =
        TransferRates(session().state, records, session().config.WartungskostenProzent == 1, true);
    if (!planned.ok()) {
        report(planned.failures.join(QLatin1Char('\n')));
        return;
    }
    // Kept only after a plan without errors. transfer() uses exactly these records, so what is
    // written belongs to the records the preview listed.
    m_plannedRecords = records;
    m_plannedAll = allRecords;
    m_transferPreview->showChanges(planned.changes);
    m_transferPreview->show();
    placePanels();
}

void C301MaschinenkostenScreen::transfer()
{
    // Taking the records out empties the member, so one plan cannot be written twice.
    const QList<MachineCostRecord> records = std::exchange(m_plannedRecords, {});
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RateTransferResult result =
        TransferRates(session().state, records, session().config.WartungskostenProzent == 1, false);
    // Override cursors are stacked in Qt, so each one set needs its restore. It comes before the
    // messages, which would otherwise appear with the wait cursor.
    QApplication::restoreOverrideCursor();
    // Transferring all records ends at the last one in the refreshed list; transferring a single
    // record leaves the list and its position alone.
    if (m_plannedAll) {
        if (const QString failed = m_model->refresh(); !failed.isEmpty())
            report(failed);
        goToRow(m_model->rowCount());
    }
    reportTransfer(result);
}

// One message per machine table, as many machines as were written into it; the
// machines without a number and those that could not be written are named too.
void C301MaschinenkostenScreen::reportTransfer(const RateTransferResult &result)
{
    // Builds the sentence for one table, with the count in front and the table name in quotes
    // between the two texts.
    const auto written = [this](int count, const QString &table) {
        return QStringLiteral(" %1 ").arg(count) + c301(50) + QStringLiteral(" '") + table + QStringLiteral("' ")
               + c301(51);
    };
    QString first = written(result.spritzgiessmaschinen1, QStringLiteral("Spritzgiessmaschinen1"));
    if (result.skipped > 0)
        first += QStringLiteral("\n") + c301(53) + QStringLiteral(" (%1)").arg(result.skipped);
    host().prompter.ask({noteTitle(), first, PromptButtons::Ok, PromptIcon::None});
    host().prompter.ask(
        {noteTitle(), written(result.ftMaschine, QStringLiteral("FT_Maschine")), PromptButtons::Ok, PromptIcon::None});
    // Failures come last, after both counts, because some machines may have been written although
    // others failed.
    if (!result.ok())
        report(result.failures.join(QLatin1Char('\n')));
}

// The printout takes the grid itself, so an open editor is closed first to get its value into the
// grid.
void C301MaschinenkostenScreen::previewSheet()
{
    m_sheetGrid->finishEditing();
    m_sheetPrintout.preview(this, *m_sheetGrid, session().texts, session().state);
}

// The rows come from the database table and the headings from the list model. Without a model the
// heading list stays empty and the export is still attempted.
void C301MaschinenkostenScreen::exportList()
{
    const ProgramState &state = session().state;
    const QString base = ExportBaseName(kTable);
    const QString file = ExportFilePath(state, base);
    QStringList headings;
    for (int column = 0; m_model && column < m_model->columnCount(); ++column)
        headings << m_model->headerData(column, Qt::Horizontal).toString();
    ReportExport(host().prompter, session().texts, state, file,
                 ExportTable(DatabaseTable(state, kTabellenNr), headings, base, file));
}

// Exports the cell values the sheet holds at this moment, including calculated ones, and not the
// stored record.
void C301MaschinenkostenScreen::exportSheet()
{
    const ProgramState &state = session().state;
    const QString name = QStringLiteral("Stammdaten ") + c301(1);
    const QString file = ExportFilePath(state, name);
    ReportExport(host().prompter, session().texts, state, file, ExportRows(m_sheet->cellValues(), name, file));
}

// The constructor points the session state at this screen's table and text block. Going to C300
// sets both anew, going to C400 only the text block; for other targets they stay as they are.
void C301MaschinenkostenScreen::leaving(const QString &code)
{
    ProgramState &state = session().state;
    if (code == u"C300") {
        state.TabellenNr = 1;
        state.TextBlockNr = 1;
    } else if (code == u"C400") {
        state.TextBlockNr = 20;
    }
}

// The base class handles the event first; then the open panels are centred again for the new
// width.
void C301MaschinenkostenScreen::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    placePanels();
}

// The panels lie over the screen, centred under the toolbar; the preview takes most
// of the screen, so that a machine's rates read in one line.
void C301MaschinenkostenScreen::placePanels()
{
    const int top = toolbar()->geometry().bottom() + 1;
    // Multiplied before dividing, since integer division would otherwise give 0. A screen 1000
    // wide and 700 high with top at 40 gets a preview of 900 by 440, starting 50 from the left.
    const QSize previewSize(width() * 9 / 10, (height() - top) * 2 / 3);
    for (QWidget *panel : {static_cast<QWidget *>(m_automaticValues), static_cast<QWidget *>(m_transferPanel),
                           static_cast<QWidget *>(m_transferPreview)}) {
        // A resize can arrive before buildPanels() has run, when the pointers are still null.
        if (!panel || !panel->isVisible())
            continue;
        // The other panels take their preferred size, limited to that of the screen.
        const QSize size = panel == m_transferPreview ? previewSize : panel->sizeHint().boundedTo(this->size());
        panel->setGeometry((width() - size.width()) / 2, top, size.width(), size.height());
        panel->raise();
    }
}

// Also connected to the list's refused signal, so a refused edit in the list appears in the same
// way as errors from the screen's own steps.
void C301MaschinenkostenScreen::report(const QString &message)
{
    host().prompter.ask({QString(kErrorTitle), message, PromptButtons::Ok, PromptIcon::Critical});
}

} // namespace tarvin
