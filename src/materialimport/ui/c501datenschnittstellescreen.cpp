#include "c501datenschnittstellescreen.h"

#include "common/foldertable.h"
#include "common/prompter.h"
#include "common/numberform.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "materialimport/importreport.h"
#include "materialimport/ui/importdisplaymodel.h"
#include "materialimport/ui/importpreview.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace tarvin {
namespace {

const QString kFixedWidth = QStringLiteral("FixedWidth");
const QString kExcel = QStringLiteral("EXCEL");
const QString kTestKey = QStringLiteral("Com3");
const QString kCounterKey = QStringLiteral("Panel3D1");
const QString kImportKey = QStringLiteral("Com1");
constexpr int kButtonTwips = 3000;
constexpr int kCounterTwips = 2000;
constexpr int kFixedWidthOption = 0;
constexpr int kExcelOption = 1;
constexpr qreal kDisplayPointSize = 8;
// The shares of the ten fields in the display's width, less what is kept free for
// the row headings and the scroll bar.
constexpr double kDisplayShares[kImportFields] = {0.15, 0.15, 0.07, 0.14, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08};
constexpr int kDisplayLessTwips = 900;
constexpr int kDisplayShare = 3;
constexpr int kPreviewShare = 2;
constexpr int kBasisBoxChars = 6;

// The rows of grid1 and the prefix setting each edits.
QString CalcConfig::*const kPrefixSettings[C501DatenschnittstelleScreen::kPrefixRows] = {
    &CalcConfig::ImportZuordnung1, &CalcConfig::ImportZuordnung2, &CalcConfig::ImportZuordnung3,
    &CalcConfig::ImportZuordnung4, &CalcConfig::ImportZuordnung5, &CalcConfig::ImportZuordnung6};

QString c501Text(const Session &session, int entry)
{
    return session.texts.text(u"C501", entry);
}

ScreenDeclaration declaration(const Session &session)
{
    const auto text = [&session](int entry) { return c501Text(session, entry); };
    using E = ToolbarEntry;
    return {.back = {QStringLiteral("C400"), text(23)},
            .up = {QStringLiteral("C01"), text(24)},
            .next = {QStringLiteral("Opt_Ostrel"), text(25)},
            .ownKeys = {E::placeholder(kTestKey, kButtonTwips, text(26)), E::separator(),
                        E::placeholder(kCounterKey, kCounterTwips, text(27)), E::separator(),
                        E::placeholder(kImportKey, kButtonTwips, text(28))},
            .help = {.page = QStringLiteral("C501_Datenschnittstelle.html"), .toolTip = text(29)}};
}

// A border beyond what file 5 keeps of it (a 16-bit integer) takes the nearest it can.
qint16 endBorder(double typed)
{
    return qint16(std::clamp(typed, double(std::numeric_limits<qint16>::min()),
                             double(std::numeric_limits<qint16>::max())));
}

} // namespace

C501DatenschnittstelleScreen::C501DatenschnittstelleScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C501"), session, host, declaration(session))
{
    setCaption(QStringLiteral("C501: ") + c501(30));
    setPlacement(ScreenPlacement::fullArea());
    // The run opens the master database of the active firm.
    SelectFirmFolder(session.state);
    buildToolbarWidgets();
    auto *definition = new QHBoxLayout;
    definition->addWidget(buildFormatFrame(), 0, Qt::AlignTop);
    buildPrefixGrid();
    definition->addWidget(m_prefixes, 0, Qt::AlignTop);
    buildBorderGrid();
    definition->addWidget(m_borders, 0, Qt::AlignTop);
    definition->addStretch(1);
    contentLayout()->addLayout(definition);
    buildDisplay();
    contentLayout()->addWidget(m_results, 1);
    showFormat();
}

QString C501DatenschnittstelleScreen::c501(int entry) const
{
    return c501Text(session(), entry);
}

// The labels of the ten fields: item number, name, price date, supplier, then
// quantity and price 1 to 3.
QString C501DatenschnittstelleScreen::fieldLabel(int field) const
{
    switch (field) {
    case 1:
        return c501(11);
    case 2:
        return c501(12);
    case 3:
        return c501(22);
    case 4:
        return c501(13);
    default:
        return c501(field % 2 == 1 ? 14 : 15) + QStringLiteral(" %1").arg((field - 3) / 2);
    }
}

CalcConfig &C501DatenschnittstelleScreen::config() const
{
    return session().config;
}

void C501DatenschnittstelleScreen::buildToolbarWidgets()
{
    m_test = new QPushButton(c501(26), this);
    m_test->setObjectName(QStringLiteral("com3"));
    m_import = new QPushButton(c501(28), this);
    m_import->setObjectName(QStringLiteral("Com1"));
    m_counter = new QLabel(this);
    m_counter->setObjectName(kCounterKey);
    m_counter->setAccessibleName(c501(27));
    m_counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_counter->setAlignment(Qt::AlignCenter);
    QFont font = m_counter->font();
    font.setPointSize(session().state.ToolbarIconSize == 1 ? 14 : 12);
    m_counter->setFont(font);
    toolbar()->place(kTestKey, m_test);
    toolbar()->place(kCounterKey, m_counter);
    toolbar()->place(kImportKey, m_import);
    connect(m_test, &QPushButton::clicked, this, &C501DatenschnittstelleScreen::testRun);
    connect(m_import, &QPushButton::clicked, this, &C501DatenschnittstelleScreen::importRun);
}

// Frame3D1: the format of the list and the options of a run.
QGroupBox *C501DatenschnittstelleScreen::buildFormatFrame()
{
    m_frame = new QGroupBox(c501(21), this);
    m_frame->setObjectName(QStringLiteral("Frame3D1"));
    m_fixedWidth = new QRadioButton(QStringLiteral("ASCII - ") + c501(1), m_frame);
    m_fixedWidth->setObjectName(QStringLiteral("Opt1_0"));
    m_excel = new QRadioButton(QStringLiteral("MS-EXCEL\u00AE-97-") + c501(31), m_frame);
    m_excel->setObjectName(QStringLiteral("Opt1_1"));
    m_formats = new QButtonGroup(m_frame);
    m_formats->addButton(m_fixedWidth, kFixedWidthOption);
    m_formats->addButton(m_excel, kExcelOption);
    connect(m_formats, &QButtonGroup::idClicked, this, &C501DatenschnittstelleScreen::chooseFormat);

    m_strip = new QCheckBox(QStringLiteral("1. ") + c501(2), m_frame);
    m_strip->setObjectName(QStringLiteral("Check3D1"));
    m_basis = new QCheckBox(c501(4), m_frame);
    m_basis->setObjectName(QStringLiteral("Check3D2"));
    m_basisBox = new QLineEdit(QStringLiteral("100"), m_frame);
    m_basisBox->setObjectName(QStringLiteral("Text1"));
    m_basisBox->setAccessibleName(QStringLiteral("Text1"));
    m_basisBox->setFixedWidth(m_basisBox->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kBasisBoxChars
                              + 2 * m_basisBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    m_additionalFields = new QCheckBox(c501(32) + QStringLiteral(" (") + c501(33) + QStringLiteral(" MS-EXCEL\u00AE)"),
                                       m_frame);
    m_additionalFields->setObjectName(QStringLiteral("Check3D3"));

    auto *formats = new QHBoxLayout;
    formats->addWidget(m_fixedWidth);
    formats->addWidget(m_excel);
    formats->addStretch(1);
    auto *basis = new QHBoxLayout;
    basis->addWidget(m_basis);
    basis->addWidget(m_basisBox);
    basis->addStretch(1);
    auto *layout = new QVBoxLayout(m_frame);
    layout->addLayout(formats);
    layout->addWidget(m_strip);
    layout->addLayout(basis);
    layout->addWidget(m_additionalFields);
    return m_frame;
}

// A grid of the definition, its first column the locked labels. The grid is as
// large as its columns and rows, each column as wide as its heading and texts.
Grid *C501DatenschnittstelleScreen::addDefinitionGrid(const QString &name, int rows, int columns)
{
    Grid *grid = createGrid(name);
    grid->cells().setSize(rows, columns);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->cells().setLocked(CellRange::column(1), true);
    grid->cells().setBackColour(CellRange::column(1), formColour());
    return grid;
}

// grid1: the prefix of each target table, three for the plastics.
void C501DatenschnittstelleScreen::buildPrefixGrid()
{
    m_prefixes = addDefinitionGrid(QStringLiteral("grid1"), kPrefixRows, kPrefixColumn);
    GridModel &cells = m_prefixes->cells();
    cells.setHeading(kTargetColumn, c501(19));
    cells.setHeading(kPrefixColumn, c501(20));
    const QStringList targets = {c501(7) + QStringLiteral(" 1"), c501(7) + QStringLiteral(" 2"),
                                 c501(7) + QStringLiteral(" 3"), c501(8), c501(9), c501(10)};
    for (int row = 1; row <= kPrefixRows; ++row) {
        cells.setText(row, kTargetColumn, targets[row - 1]);
        cells.setText(row, kPrefixColumn, config().*kPrefixSettings[row - 1]);
    }
    m_prefixes->setWidthMode(Grid::WidthMode::Max);
}

// grid3: the first and last character of each field of a fixed-width line.
void C501DatenschnittstelleScreen::buildBorderGrid()
{
    m_borders = addDefinitionGrid(QStringLiteral("grid3"), kImportFields, kEndColumn);
    GridModel &cells = m_borders->cells();
    cells.setColumnType(kStartColumn, CellType::integer());
    cells.setColumnType(kEndColumn, CellType::integer());
    cells.setHeading(kFieldColumn, c501(16));
    cells.setHeading(kStartColumn, c501(17));
    cells.setHeading(kEndColumn, c501(18));
    for (int field = 1; field <= kImportFields; ++field) {
        cells.setText(field, kFieldColumn, fieldLabel(field));
        cells.setNumber(field, kStartColumn, config().ImportSpalteStart[field]);
        cells.setNumber(field, kEndColumn, config().ImportSpalteEnde[field]);
    }
    m_borders->setWidthMode(Grid::WidthMode::Max);
}

// grid2 over the preview of a run, both as wide as the screen and hidden until a
// run fills them.
void C501DatenschnittstelleScreen::buildDisplay()
{
    m_display = createGrid(QStringLiteral("grid2"));
    m_display->setFontPointSize(kDisplayPointSize);
    m_rows = new ImportDisplayModel(this);
    m_rows->clear(false);
    m_display->bind(m_rows);
    GridColumns &columns = m_display->columns();
    QList<ColumnWidth> widths;
    for (int field = 1; field <= kImportFields; ++field) {
        columns.setHeading(field, fieldLabel(field));
        const int column = field - 1;
        if (ImportDisplayModel::isQuantity(column))
            columns.setColumnType(field, CellType::number(0));
        else if (ImportDisplayModel::isPrice(column))
            columns.setColumnType(field, CellType::number(2));
        widths << ColumnWidth::share(kDisplayShares[column]);
    }
    m_display->setColumnWidths(widths, kDisplayLessTwips);
    m_display->hide();

    m_preview = new ImportPreview({c501(7), c501(8), c501(9), c501(10)}, m_display->columns().separators(), this);
    m_preview->hide();
    m_results = new QSplitter(Qt::Vertical, this);
    m_results->addWidget(m_display);
    m_results->addWidget(m_preview);
    m_results->setStretchFactor(0, kDisplayShare);
    m_results->setStretchFactor(1, kPreviewShare);
}

// ImportFlag: the option of the stored format, the column borders for the
// fixed-width list only. A firm without a format takes the Excel list.
void C501DatenschnittstelleScreen::showFormat()
{
    QString &format = config().ImportDatenFormat;
    if (format.isEmpty())
        format = kExcel;
    const bool fixedWidth = IsFixedWidthFormat(config());
    m_fixedWidth->setChecked(fixedWidth);
    m_excel->setChecked(format == kExcel);
    m_borders->setVisible(fixedWidth);
    m_additionalFields->setEnabled(!fixedWidth);
}

// The fixed-width list has no additional fields.
void C501DatenschnittstelleScreen::chooseFormat(int option)
{
    const bool fixedWidth = option == kFixedWidthOption;
    config().ImportDatenFormat = fixedWidth ? kFixedWidth : kExcel;
    if (fixedWidth)
        m_additionalFields->setChecked(false);
    showFormat();
}

// The prefixes as typed, the borders as whole numbers (an empty cell is 0), then
// the six configuration files written. A run goes on with the definition after a
// failed write, which has been reported.
void C501DatenschnittstelleScreen::takeOverDefinition()
{
    m_prefixes->finishEditing();
    m_borders->finishEditing();
    CalcConfig &c = config();
    const GridModel &prefixes = m_prefixes->cells();
    for (int row = 1; row <= kPrefixRows; ++row)
        c.*kPrefixSettings[row - 1] = prefixes.text(row, kPrefixColumn);
    const GridModel &borders = m_borders->cells();
    for (int field = 1; field <= kImportFields; ++field) {
        c.ImportSpalteStart[field] = borders.number(field, kStartColumn).value_or(0);
        c.ImportSpalteEnde[field] = endBorder(borders.number(field, kEndColumn).value_or(0));
    }
    writeCalcConfig();
}

ImportOptions C501DatenschnittstelleScreen::options() const
{
    ImportOptions chosen;
    chosen.stripFirstCharacter = m_strip->isChecked();
    chosen.basisGiven = m_basis->isChecked();
    chosen.basis = m_basisBox->text();
    chosen.additionalFields = m_additionalFields->isChecked();
    return chosen;
}

void C501DatenschnittstelleScreen::saveOnLeave()
{
    takeOverDefinition();
}

void C501DatenschnittstelleScreen::leaving(const QString &code)
{
    if (code == u"C400")
        session().state.TextBlockNr = 20;
}

// A run reads on with the window's events; the window stays until it has ended.
void C501DatenschnittstelleScreen::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    Screen::closeEvent(event);
}

// A format other than the two options runs nothing.
void C501DatenschnittstelleScreen::testRun()
{
    if (m_formats->checkedId() < 0)
        return;
    takeOverDefinition();
    showResult(run(ImportMode::Plan, true), ImportMode::Plan);
}

// The test run first, so that the question can say what the import would do.
void C501DatenschnittstelleScreen::importRun()
{
    if (m_formats->checkedId() < 0)
        return;
    takeOverDefinition();
    const ImportResult planned = run(ImportMode::Plan, true);
    showResult(planned, ImportMode::Plan);
    if (!planned.error.isEmpty() || !askToImport(planned))
        return;
    showResult(run(ImportMode::Write, false), ImportMode::Write);
}

// The display takes the rows as they are read; every kRowsPerUpdate rows the
// display and the counter are brought up to date and the window's events are
// handled, with the keys that would start another run or leave switched off.
ImportResult C501DatenschnittstelleScreen::run(ImportMode mode, bool showRows)
{
    const ImportOptions chosen = options();
    lockForRun(true);
    m_preview->hide();
    if (showRows) {
        m_rows->clear(chosen.additionalFields);
        m_display->show();
    }
    m_counter->setText(c501(6));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int read = 0;
    int lastRow = 0;
    int total = 0;
    ImportRunRequest request;
    request.mode = mode;
    request.options = chosen;
    request.today = QDate::currentDate();
    request.observer = [&](const ImportRow &row, int rows) {
        if (showRows)
            m_rows->take(row);
        lastRow = row.number;
        total = rows;
        if (++read % kRowsPerUpdate != 0)
            return;
        m_rows->showTaken();
        showCounter(lastRow, total);
        QApplication::processEvents();
    };
    const ImportResult result = RunMaterialImport(session().state, config(), request);
    m_rows->showTaken();
    // The rows of an Excel list are not known before it is read: the counter shows
    // the row reached, and at the end of an import that row as the total too.
    showCounter(lastRow, total > 0 || mode == ImportMode::Plan ? total : lastRow);
    QApplication::restoreOverrideCursor();
    lockForRun(false);
    return result;
}

void C501DatenschnittstelleScreen::lockForRun(bool locked)
{
    m_running = locked;
    if (locked) {
        const QAction *counter = toolbar()->action(kCounterKey);
        for (QAction *key : toolbar()->actions()) {
            if (key != counter && key->isEnabled()) {
                key->setEnabled(false);
                m_lockedKeys << key;
            }
        }
    } else {
        for (QAction *key : std::exchange(m_lockedKeys, {}))
            key->setEnabled(true);
    }
    for (QWidget *definition : {static_cast<QWidget *>(m_frame), static_cast<QWidget *>(m_prefixes),
                                static_cast<QWidget *>(m_borders)})
        definition->setEnabled(!locked);
}

// " 250/ 1200" while the total is known, else " 250".
void C501DatenschnittstelleScreen::showCounter(int row, int total)
{
    m_counter->setText(total > 0 ? NumberForm::toStr(row) + QLatin1Char('/') + NumberForm::toStr(total) : NumberForm::toStr(row));
}

void C501DatenschnittstelleScreen::showResult(const ImportResult &result, ImportMode mode)
{
    m_preview->showResult(result, mode);
    m_preview->show();
    reportFailure(result);
}

// The Excel reader's failures with their own messages; a text file that cannot be
// read and a database that fails with the file or database and the reason.
void C501DatenschnittstelleScreen::reportFailure(const ImportResult &result)
{
    if (result.error.isEmpty())
        return;
    PromptMessage message{QString(kErrorTitle), QString(), PromptButtons::Ok, PromptIcon::Critical};
    const bool sourceFailed = result.sourceFailure != ImportSourceFailure::None;
    if (sourceFailed && !IsFixedWidthFormat(config())) {
        switch (result.sourceFailure) {
        case ImportSourceFailure::Unreadable:
            message.title = QStringLiteral("Invalid File Type or Locked");
            message.text = QStringLiteral("File is not an Excel file or is locked and cannot be imported.");
            break;
        case ImportSourceFailure::NoWorksheet:
            message.title = QStringLiteral("Result");
            message.text = QStringLiteral("Cannot return information for Excel file.");
            break;
        default:
            message.title = QStringLiteral("Result");
            message.text = QStringLiteral("Import did not succeed.");
        }
    } else if (sourceFailed) {
        message.text = QStringLiteral("The price list cannot be read; nothing was imported.\n") + result.error;
    } else {
        message.text = QStringLiteral("Nothing was imported:\n") + result.error;
    }
    host().prompter.ask(message);
}

bool C501DatenschnittstelleScreen::askToImport(const ImportResult &planned)
{
    PromptMessage question = ImportRunQuestion(planned);
    question.title = c501(28);
    return host().prompter.ask(question) == PromptAnswer::Yes;
}

} // namespace tarvin
