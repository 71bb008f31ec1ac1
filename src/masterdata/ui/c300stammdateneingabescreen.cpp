/*
 * Shows one master-data table in an editable grid and handles the toolbar around it. TabellenNr in
 * the program state picks the table, TextBlockNr its headings and number forms; table buttons set
 * both and run showTable, which drops the old model, opens a new one and lays out the grid. Adding
 * a record goes through the same path, while deleting and searching work on the open model. When a
 * table cannot be opened the screen stays without a model, and the actions that need one do
 * nothing. Column widths and the width mode are kept in session data, beyond the life of a model.
 */
#include "c300stammdateneingabescreen.h"

#include "common/foldertable.h"
#include "common/prompter.h"
#include "common/ui/screentoolbar.h"
#include "gridoutput/screenprintprofile.h"
#include "masterdata/databasetable.h"
#include "masterdata/fieldheadings.h"
#include "masterdata/pagedtablemodel.h"
#include "masterdata/tableexport.h"
#include "screenframe/ui/datacontrol.h"
#include "screenframe/ui/exportreport.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/tablegrid.h"
#include "session/session.h"
#include "session/unshownproblems.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvin {
namespace {

constexpr int kScreenNameEntry = 36;
constexpr int kDataControlTwips = 2500;
constexpr int kDockedWidthTwips = 10500;
constexpr double kDockedTop = 2.0 / 3.0;
// 1440 twips make an inch, so 288 are a fifth of an inch.
constexpr int kPreviewMarginTwips = 288;
// Both toolbar variants declare a placeholder under this key, and the constructor puts the data
// control in its place.
const QString kDataControlKey = QStringLiteral("data1");
const QString kWidthModeKey = QStringLiteral("TabMaxBest");

// The key of each table button and the table it shows.
struct TableButton
{
    const char16_t *key;
    const char16_t *image;
    const char16_t *table;
    int tabellenNr;
};

// The last number of a row is the table's number, not its position: it jumps from 10 to 12. It
// becomes TabellenNr and TextBlockNr alike, and the first text is the key that toolbarKeyPressed
// looks up.
const TableButton kTableButtons[] = {
    {u"sprg1", u"sprg1", u"Spritzgie\u00DFmaschinen", 1},
    {u"sprg2", u"sprg2", u"Spritzgie\u00DFmaschinen2", 2},
    {u"sprg3", u"sprg3", u"Spritzgie\u00DFmaschinen3", 3},
    {u"but4", u"peripherie", u"Peripherie", 4},
    {u"but5", u"zuordnung", u"Zuordnung Peripherie-Maschine", 5},
    {u"but6", u"kunst1", u"Kunststoffe", 6},
    {u"but7", u"mb", u"Masterbatch", 7},
    {u"but8", u"zusatz", u"Zusatzteile", 8},
    {u"but9", u"verpackung", u"Verpackungskosten", 9},
    {u"but10", u"fertigung", u"Fertigungskosten", 10},
    {u"but12", u"fertigung_m", u"Fertigung: Zusatzmaschinen", 12},
    {u"but13", u"fertigung_p", u"Fertigung: Personal", 13},
};

// The columns (counted from 1) with a number form or a long text, by TextBlockNr.
struct ColumnForms
{
    int textBlockNr;
    QList<int> noDecimals;
    QList<int> oneDecimal;
    QList<int> longTexts;
};

// Chosen by TextBlockNr, not TabellenNr. No table button sets block 15, so its row counts only
// when the state received that number elsewhere. A block without a row here gets no special
// columns.
const ColumnForms kColumnForms[] = {
    {1, {3, 4, 5, 6, 9, 10}, {7, 8}, {}},
    {2, {2, 3, 4, 5, 6}, {}, {25}},
    {3, {2, 3, 4, 5, 6, 9}, {}, {}},
    {8, {7}, {}, {}},
    {15, {}, {}, {27}},
};

ToolbarEntry tableButton(const TableButton &button)
{
    return ToolbarEntry::button(QString::fromUtf16(button.key), QString::fromUtf16(button.image),
                                QStringLiteral("l\u00E4dt Tabelle '%1'").arg(QString::fromUtf16(button.table)));
}

QList<ToolbarEntry> fullKeys()
{
    QList<ToolbarEntry> keys{ToolbarEntry::placeholder(kDataControlKey, kDataControlTwips),
                             ToolbarEntry::separator(),
                             ToolbarEntry::button(QStringLiteral("DSNew"), QStringLiteral("ds_add"), QStringLiteral("Neuer DS")),
                             ToolbarEntry::button(QStringLiteral("DSDel"), QStringLiteral("ds_del"),
                                                  QStringLiteral("DS l\u00F6schen")),
                             ToolbarEntry::separator(),
                             ToolbarEntry::button(QStringLiteral("print"), QStringLiteral("preview"),
                                                  QStringLiteral("Druckvorschau")),
                             ToolbarEntry::button(QStringLiteral("EXCEL"), QStringLiteral("excel"),
                                                  QStringLiteral("Export der Tabelle ins MS-EXCEL-97-Format"))};
    // A separator before the machines, the materials and the production tables.
    for (const TableButton &button : kTableButtons) {
        // Groups hang on the table numbers, so the list above must keep its groups together, with
        // 1, 6 and 10 at their heads.
        if (button.tabellenNr == 1 || button.tabellenNr == 6 || button.tabellenNr == 10)
            keys << ToolbarEntry::separator();
        keys << tableButton(button);
    }
    keys << ToolbarEntry::separator();
    return keys;
}

// Its result goes to the Screen base in the constructor's initializer list, before any member of
// the screen exists; so it takes all it needs as arguments.
ScreenDeclaration declaration(const Session &session, bool reduced)
{
    ScreenDeclaration declared{.help = {.page = QStringLiteral("C300_Stammdaten.html"),
                                        .toolTip = QStringLiteral("Fenster-Online-Hilfe")}};
    const ToolbarEntry widthMode = ToolbarEntry::button(kWidthModeKey, QStringLiteral("tab_max_best"),
                                                        QStringLiteral("Spaltenbreite umschalten 'max' <-> 'best'"));
    // The reduced variant returns before navigation, print settings and table buttons are
    // declared, which leaves the data control, the width switch and the help. Its user therefore
    // stays on the table the screen was opened with.
    if (reduced) {
        declared.ownKeys = {ToolbarEntry::placeholder(kDataControlKey, kDataControlTwips), ToolbarEntry::separator(),
                            widthMode};
        return declared;
    }
    declared.back = {QStringLiteral("C210"),
                     QStringLiteral("zur\u00FCck: \u00D6ffnet ") + session.config.IndividualDialogName[10]};
    declared.up = {QStringLiteral("C01"), QStringLiteral("Ende: Schlie\u00DFt Fenster")};
    declared.next = {QStringLiteral("C301"), QStringLiteral("weiter: \u00D6ffnet ")};
    declared.ownKeys = fullKeys() << widthMode;
    declared.print = {.screenKey = QStringLiteral("Stammdaten"), .toolTip = QStringLiteral("Druckvorschau"),
                      .grid = QStringLiteral("Grid1")};
    return declared;
}

} // namespace

// The order of the body matters: the settings are read, the find box and the grid are made and the
// refusal signal is connected before showTable, which uses the box's text and the grid.
C300StammdatenEingabeScreen::C300StammdatenEingabeScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C300"), session, host, declaration(session, session.state.EditorCaller == u"C204"))
    , m_reducedToolbar(session.state.EditorCaller == u"C204")
    , m_grid(new TableGrid(this))
    , m_dataControl(new DataControl(*m_grid, this))
{
    ProgramState &state = session.state;
    // Cleared only now, as the initializer list compares it twice, for the declaration and for
    // m_reducedToolbar. A later opening gets the reduced toolbar only if the caller sets it again.
    state.EditorCaller.clear();
    setCaption(QStringLiteral("C300 ") + session.texts.ftConfig(1, kScreenNameEntry));
    setSavesOnEveryClose(true);
    setPlacement(state.EditorDocked == 1 ? ScreenPlacement::bottomLeft(kDockedWidthTwips, kDockedTop)
                                         : ScreenPlacement::fullArea());
    toolbar()->place(kDataControlKey, m_dataControl);
    // storeColumnWidths replaces the entry of one table and then writes moduleSettings as a whole,
    // so the stored settings are read before any action can write them.
    LogUnshownProblems(state, ReadConfigModuleSettings(state, session.moduleSettings));
    SelectFirmFolder(state);
    setPrintDefaults();
    // Comes before the grid is added to the layout, which puts the box above it.
    buildFindBox();
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setAccessibleName(QStringLiteral("Grid1"));
    setGridFont();
    contentLayout()->addWidget(m_grid, 1);
    connect(m_grid, &TableGrid::refused, this, &C300StammdatenEingabeScreen::report);
    showTable();
}

// The grid is a child widget, deleted by the base class after the members are gone, so without the
// detaching it would outlive the model it points to.
C300StammdatenEingabeScreen::~C300StammdatenEingabeScreen()
{
    // The grid lets go of the model before the model and its connection go.
    m_grid->setTableModel(nullptr);
}

void C300StammdatenEingabeScreen::buildFindBox()
{
    m_findBox = new QLineEdit(this);
    m_findBox->setObjectName(QStringLiteral("FindBox"));
    m_findBox->setAccessibleName(QStringLiteral("Suchen"));
    m_findBox->setPlaceholderText(QStringLiteral("Suchen (Strg+F)"));
    m_findBox->setClearButtonEnabled(true);
    contentLayout()->addWidget(m_findBox);
    // Works while the focus is anywhere in the screen, the grid included.
    auto *find = new QShortcut(QKeySequence::Find, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, m_findBox, [this] {
        m_findBox->setFocus();
        m_findBox->selectAll();
    });
    // Limited to the focused find box, so that Escape pressed elsewhere, as in a cell being
    // edited, does not wipe the search.
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), m_findBox, nullptr, nullptr, Qt::WidgetShortcut);
    connect(clear, &QShortcut::activated, m_findBox, &QLineEdit::clear);
    // Runs at every change of the text, also when Escape or the clear button empties it. There may
    // be no model, as after a table that failed to open; showTable applies the text once one
    // opens.
    connect(m_findBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_model)
            return;
        if (const QString failed = m_model->setFilter(text); !failed.isEmpty())
            report(failed);
    });
}

void C300StammdatenEingabeScreen::setPrintDefaults()
{
    GridPrintSettings &settings = printSettings();
    settings.options = PrintOptions{};
    settings.range = PrintRange::All;
    settings.orientation = GridPrintSettings::kLandscape;
    // The preview narrows the margins of the grid's defaults (350, 350, 720, 100)
    // to 288 but at the bottom; nothing prints between, so the preview's stand.
    settings.marginTop = kPreviewMarginTwips;
    settings.marginBottom = 350;
    settings.marginLeft = kPreviewMarginTwips;
    settings.marginRight = kPreviewMarginTwips;
}

// Replaces the model by one for the current TabellenNr. The grid is hidden meanwhile and lets go
// of the old model before that is destroyed; it is shown again only after layout and print title
// are set.
void C300StammdatenEingabeScreen::showTable()
{
    m_grid->hide();
    const ProgramState &state = session().state;
    m_grid->setTableModel(nullptr);
    m_model.reset();
    const DatabaseTable table(state, state.TabellenNr);
    // When this step or the opening fails, the grid stays hidden and m_model null, which is what
    // the null checks in the other methods rely on.
    const TableResult ensured = table.EnsureOneRecord();
    if (!ensured.ok()) {
        report(ensured.error);
        return;
    }
    TableViewResult opened = table.OpenTableView(DatabaseTable::RowCount::AfterFirstPage);
    if (!opened.ok()) {
        report(opened.error);
        return;
    }
    m_model = std::move(opened.model);
    m_grid->setTableModel(m_model.get());
    // The search text outlasts a change of table, so the new model has to be filtered by it at
    // once or box and rows would disagree. A refused filter is reported, but the table is still
    // shown.
    if (!m_findBox->text().isEmpty()) {
        if (const QString failed = m_model->setFilter(m_findBox->text()); !failed.isEmpty())
            report(failed);
    }
    m_dataControl->follow();
    layOutGrid();
    const QString name = m_model->tableName();
    setPrintTitle(QStringLiteral("Setup: ") + name);
    // Without a profile of that name the job name keeps its former value.
    if (const ScreenPrintProfile *profile = ScreenPrintProfile::find(QStringLiteral("Stammdaten")))
        printSettings().jobName = profile->jobNameFor(name);
    m_grid->show();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

// The font of Grid1_InitLayout, set once before the grid has rows: GridFontSize
// cannot change while the screen is open, and a new font makes the grid measure
// every row of its table again.
void C300StammdatenEingabeScreen::setGridFont()
{
    QFont font(QStringLiteral("Arial"));
    // Sizes 0, 1 and 2 give 8, 10 and 12 points. The clamp keeps other values inside the array: 5
    // gives 12 points, -1 gives 8.
    font.setPointSizeF(std::array<qreal, 3>{8, 10, 12}[std::clamp(session().state.GridFontSize, 0, 2)]);
    m_grid->setFont(font);
    m_grid->horizontalHeader()->setFont(font);
}

// Grid1_InitLayout: headings from the field texts, number and text columns, the
// column-width mode.
void C300StammdatenEingabeScreen::layOutGrid()
{
    const ProgramState &state = session().state;
    const int textBlock = state.TextBlockNr;
    m_model->setHeadings(FieldHeadings(session().config, textBlock));
    // The grid outlives its models, so forms set for the previous table are cleared before those
    // of this one are added.
    m_grid->clearColumnForms();
    for (const ColumnForms &forms : kColumnForms) {
        if (forms.textBlockNr != textBlock)
            continue;
        // The lists count from 1, the grid from 0: for block 1, column 3 becomes index 2 without
        // decimals and column 7 becomes index 6 with one.
        for (const int column : forms.noDecimals)
            m_grid->setColumnDecimals(column - 1, 0);
        for (const int column : forms.oneDecimal)
            m_grid->setColumnDecimals(column - 1, 1);
        for (const int column : forms.longTexts)
            m_grid->setLongTextColumn(column - 1);
    }
    m_grid->setWidthMode(state.ColumnWidthModeFlag ? TableGrid::WidthMode::Best : TableGrid::WidthMode::Max);
}

// Sets both numbers together, because showTable opens by the first and layOutGrid chooses headings
// and forms by the second.
void C300StammdatenEingabeScreen::showTableNumber(int tabellenNr)
{
    ProgramState &state = session().state;
    state.TabellenNr = qint16(tabellenNr);
    state.TextBlockNr = qint16(tabellenNr);
    showTable();
}

// Table keys are looked up first, then the actions. A key that matches neither, such as print,
// does nothing here.
void C300StammdatenEingabeScreen::toolbarKeyPressed(const QString &key)
{
    // Qt stacks override cursors, so every set needs its restore. A return between the two would
    // leave the wait cursor on the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto button = std::find_if(std::begin(kTableButtons), std::end(kTableButtons),
                                     [&](const TableButton &table) { return key == table.key; });
    if (button != std::end(kTableButtons))
        showTableNumber(button->tabellenNr);
    else if (key == u"DSNew")
        newRecord();
    else if (key == u"DSDel")
        deleteRecord();
    else if (key == u"EXCEL")
        exportTable();
    else if (key == kWidthModeKey)
        toggleWidthMode();
    QApplication::restoreOverrideCursor();
}

// Files the widths under the current TabellenNr, so it must run while the grid still shows that
// table. A failed write is reported and does not stop the caller.
void C300StammdatenEingabeScreen::storeColumnWidths()
{
    Session &session = this->session();
    m_grid->storeColumnWidths(session.moduleSettings.TabellenLayout[session.state.TabellenNr], kStoredColumns);
    reportWriteFailure(WriteConfigModuleSettings(session.state, session.moduleSettings));
}

// The widths are saved first because showTable takes the model off the grid. The table is reopened
// even when adding failed, so the grid shows what the database holds.
void C300StammdatenEingabeScreen::newRecord()
{
    storeColumnWidths();
    const ProgramState &state = session().state;
    const TableResult added = DatabaseTable(state, state.TabellenNr).AddRecord();
    if (!added.ok())
        report(added.error);
    showTable();
    // For entries with this flag the new record carries the placeholder as its key and can be
    // found by it. A negative row means it was not found; the selection then stays where showTable
    // put it.
    if (const CatalogueEntry *entry = TableCatalogue::entry(state.TabellenNr); m_model && entry->AddRecordSetsKey) {
        const int row = m_model->rowOf(entry->Placeholder);
        if (row >= 0) {
            m_grid->setCurrentIndex(m_model->index(row, 0));
            m_grid->scrollTo(m_grid->currentIndex());
        }
    }
}

// Only an explicit Yes deletes. Unlike newRecord it keeps the model and has the columns fitted
// again afterwards, also when the deletion was refused.
void C300StammdatenEingabeScreen::deleteRecord()
{
    if (!m_model)
        return;
    const PromptAnswer answer = host().prompter.ask({QStringLiteral("TARVIN-Warnhinweis"),
                                                      QStringLiteral("Aktueller Datensatz wird gel\u00F6scht ?"),
                                                      PromptButtons::YesNo, PromptIcon::Question, PromptAnswer::No});
    if (answer != PromptAnswer::Yes)
        return;
    storeColumnWidths();
    const int row = m_grid->currentIndex().row();
    if (const QString failed = m_model->deleteRow(row); !failed.isEmpty())
        report(failed);
    m_grid->fitColumns();
}

// Name, headings and filter come from the open model, while the records are read through a
// separate DatabaseTable. The current filter is handed on, so the export knows the search in
// force.
void C300StammdatenEingabeScreen::exportTable()
{
    if (!m_model)
        return;
    const ProgramState &state = session().state;
    const QString base = ExportBaseName(m_model->tableName());
    const QString file = ExportFilePath(state, base);
    QStringList headings;
    for (int column = 0; column < m_model->columnCount(); ++column)
        headings << m_model->headerData(column, Qt::Horizontal).toString();
    const TableExportResult result =
        ExportTable(DatabaseTable(state, state.TabellenNr), headings, base, file, m_model->filter());
    ReportExport(host().prompter, session().texts, state, file, result);
}

// The grid does the switching and the flag is copied from it. layOutGrid reads the flag for the
// next table, so the chosen mode survives a change of table.
void C300StammdatenEingabeScreen::toggleWidthMode()
{
    m_grid->switchWidthMode();
    session().state.ColumnWidthModeFlag = m_grid->widthMode() == TableGrid::WidthMode::Best;
}

// With EditorDocked back at 0 the next opening fills the whole area, unless a caller sets it to 1
// again.
void C300StammdatenEingabeScreen::saveOnLeave()
{
    ProgramState &state = session().state;
    state.EditorDocked = 0;
    SelectFirmFolder(state);
    writeCalcConfig();
}

// Also the slot for the grid's refused signal, so refused entries and failed actions reach the
// user through the same dialog.
void C300StammdatenEingabeScreen::report(const QString &message)
{
    host().prompter.ask({QString(kErrorTitle), message, PromptButtons::Ok, PromptIcon::Critical});
}

} // namespace tarvin
