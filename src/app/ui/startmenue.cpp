/*
 * Shows the start menu and applies a choice of firm folder or language to the whole session at
 * once. refresh() fills the controls from the session records, and a choice made by the user
 * changes the program state, reloads texts and configuration and then comes back to refresh(). A
 * loading flag keeps that filling from being taken for a new choice. Buttons that lead to other
 * screens are kept in a list with their codes, so that they can be greyed when the screen is not
 * registered. Closing the window releases the main menus, while END asks first and then closes the
 * main window.
 */
#include "startmenue.h"

#include "startform.h"

#include "session/unshownproblems.h"
#include "calcconfig/calcconfigfiles.h"
#include "common/foldertable.h"
#include "common/prompter.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/imagelist.h"
#include "common/ui/twips.h"
#include "common/ui/windowscolour.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "session/session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <variant>

namespace tarvin {
namespace {

// Twips are 1/1440 inch. At 96 dpi a pixel is 15 twips, which makes the form 500 pixels wide and
// the status grid below 168 pixels high.
constexpr int kWidthTwips = 7500;
constexpr int kStatusGridHeightTwips = 2520;
constexpr int kStatusRows = 10;
constexpr int kStatusColumns = 3;
constexpr int kStateColumn = 3;
constexpr int kLastFirmFolder = 10;

// Windows colour values (blue, green, red).
constexpr quint32 kLightYellow = 0xC0FFFF;
constexpr quint32 kLightRed = 0x8080FF;
// Red is the lowest byte, the reverse of the usual web notation: 0x0000FF is full red and 0xFF0000
// full blue.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlue = 0xFF0000;

} // namespace

// The controls must exist before refresh() fills them. The menu captions are renewed as well,
// since they come from the same texts and configuration.
StartMenue::StartMenue(Session &session, ScreenHost &host, StartForm &mainWindow)
    : Screen(QStringLiteral("C01"), session, host), m_mainWindow(mainWindow)
{
    setClosable(false);
    // The start menu leaves the menus as it finds them; only its closing enables them.
    setMenuRule(MenuRule::Untouched);
    buildControls();
    // From now on the main window centres this form again on each resize, until closeEvent clears
    // the name.
    session.state.CentredForm = kFormName;
    refresh();
    mainWindow.setMenuCaptions();
    centre();
}

// The buttons are created with the start menu as parent and pass to the form when they are put
// into its layout. The target list keeps plain pointers to them, which stay valid because the form
// belongs to this window.
void StartMenue::buildControls()
{
    auto *form = new QWidget(this);
    auto *layout = new QVBoxLayout(form);
    m_userAccounts = addTarget(QStringLiteral("userAccounts"), QStringLiteral("C04"));
    layout->addWidget(m_userAccounts);

    auto *languageRow = new QHBoxLayout;
    m_languageLabel = new QLabel(form);
    m_language = new QComboBox(form);
    m_language->setObjectName(QStringLiteral("languageChoice"));
    m_languageLabel->setBuddy(m_language);
    m_workstation = addTarget(QStringLiteral("workstation"), QStringLiteral("C06"));
    languageRow->addWidget(m_languageLabel);
    languageRow->addWidget(m_language, 1);
    languageRow->addWidget(m_workstation, 1);
    layout->addLayout(languageRow);

    m_firmFolders = addTarget(QStringLiteral("firmFolders"), QStringLiteral("C05"));
    layout->addWidget(m_firmFolders);
    auto *firmRow = new QHBoxLayout;
    m_firmFolderLabel = new QLabel(form);
    m_firmFolder = new QComboBox(form);
    m_firmFolder->setObjectName(QStringLiteral("firmFolderChoice"));
    m_firmFolderLabel->setBuddy(m_firmFolder);
    firmRow->addWidget(m_firmFolderLabel);
    firmRow->addWidget(m_firmFolder, 1);
    layout->addLayout(firmRow);

    m_status = createStatusGrid();
    layout->addWidget(m_status);
    layout->addWidget(buildButtonRow());

    contentLayout()->addWidget(form);
    // refresh() changes both selections from code as well; the two slots tell that apart from a
    // user's choice by m_loading.
    connect(m_language, &QComboBox::currentIndexChanged, this, &StartMenue::languageChosen);
    connect(m_firmFolder, &QComboBox::currentIndexChanged, this, &StartMenue::firmFolderChosen);
}

// The overview shows its ten rows at once in 2520 twips, so it keeps a small font
// whatever the grids' font size choice is.
Grid *StartMenue::createStatusGrid()
{
    Grid *grid = createGrid(QStringLiteral("grid1"), {8, 8, 8});
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setColumnHeadingsVisible(false);
    grid->setRowHeadingsVisible(false);
    const int height = Twips::toPixelsY(*this, kStatusGridHeightTwips);
    grid->setFixedHeight(height);
    // The header would otherwise hold the rows at the style's minimum height, and ten of them
    // might not fit. With 168 pixels and a frame of 1, each row gets (168 - 2) / 10 = 16 pixels.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize((height - 2 * grid->frameWidth()) / kStatusRows);
    // The shares add up to 1.00, so the columns fit the width and the switched-off horizontal
    // scroll bar is not missed.
    grid->setColumnWidths({ColumnWidth::share(0.05), ColumnWidth::share(0.80), ColumnWidth::share(0.15)}, 50);
    return grid;
}

// Makes a button that leaves for the screen with this code, and enters it in m_targets so that
// refresh() can enable or grey it. The caller sets the caption and places the button in a layout.
QPushButton *StartMenue::addTarget(const QString &name, const QString &code)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    // The code is captured by value, as the parameter is gone by the time of the click.
    connect(button, &QPushButton::clicked, this, [this, code] { leaveTo(code); });
    m_targets << Target{button, code};
    return button;
}

QWidget *StartMenue::buildButtonRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(addHelpButton(QStringLiteral("help"), QStringLiteral("C01_Startauswahl_Konfiguration.html")));
    layout->addWidget(addHelpButton(QStringLiteral("helpIndex"), QStringLiteral("index.html")));
    layout->addStretch();

    auto *end = new QPushButton(QStringLiteral("END"), row);
    connect(end, &QPushButton::clicked, this, &StartMenue::endRequested);
    // This closes only the start menu; its closeEvent then hands the main menus to the user. END
    // beside it ends the program instead.
    auto *menu = new QPushButton(QStringLiteral("Menu"), row);
    connect(menu, &QPushButton::clicked, this, &StartMenue::closeScreen);
    QPushButton *start = addTarget(QStringLiteral("start"), QStringLiteral("C100"));
    start->setText(QStringLiteral("Start"));
    layout->addWidget(end);
    layout->addWidget(menu);
    layout->addWidget(start);
    return row;
}

QPushButton *StartMenue::addHelpButton(const QString &name, const QString &page)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    button->setIcon(ImageList::forToolbarIconSize(session().state.ToolbarIconSize).icon(QStringLiteral("help")));
    button->setToolTip(page);
    button->setAccessibleName(page);
    connect(button, &QPushButton::clicked, this, [this, page] { openOnlineHelp(page); });
    return button;
}

void StartMenue::refresh()
{
    // Clearing and filling a combo box sends currentIndexChanged. Without the flag, the first item
    // added to the empty folder list would select item 0, so firmFolderChosen would switch to the
    // sample folder and reload everything, which calls refresh() again.
    m_loading = true;
    fillCaptions();
    fillLanguageChoice();
    fillFirmFolderChoice();
    fillStatusGrid();
    for (const Target &target : std::as_const(m_targets))
        target.button->setEnabled(host().navigator.knows(target.code));
    m_loading = false;
}

void StartMenue::fillCaptions()
{
    setCaption(QStringLiteral("C01 | ") + text(1));
    m_userAccounts->setText(text(6));
    m_languageLabel->setText(text(8));
    m_language->setAccessibleName(text(8));
    m_workstation->setText(text(11));
    m_firmFolders->setText(session().texts.text(u"C00", 7) + QStringLiteral(" Firm01-xx ") + text(10));
    m_firmFolderLabel->setText(text(2));
    m_firmFolder->setAccessibleName(text(2));
}

void StartMenue::fillLanguageChoice()
{
    m_language->clear();
    m_language->addItems({text(14), text(15)});
    // Any suffix other than the English one shows the first language, matching the choice
    // languageChosen makes for item 0.
    m_language->setCurrentIndex(session().state.LanguageSuffix == kEnglishSuffix ? 1 : 0);
}

// Item k is FirmFolderIndex k + 1: the sample folder, then QZ_FIRM01 .. QZ_FIRM10,
// whether the folder is active or not.
void StartMenue::fillFirmFolderChoice()
{
    ProgramState &state = session().state;
    m_firmFolder->clear();
    m_firmFolder->addItem(QStringLiteral("QZ_SAMPLES - ") + text(9));
    for (int folder = 1; folder <= kLastFirmFolder; ++folder)
        m_firmFolder->addItem(QStringLiteral("QZ_FIRM%1 - ").arg(folder, 2, 10, QLatin1Char('0'))
                              + state.FolderDescription[folder]);
    // Index 0 means that no folder is set. It is replaced in the session state itself, since 0 - 1
    // would leave the list with nothing selected.
    if (state.FirmFolderIndex == 0)
        state.FirmFolderIndex = kFirm01FolderIndex;
    m_firmFolder->setCurrentIndex(state.FirmFolderIndex - 1);
}

// Rows and columns count from 1. Row 1 holds the headings and has no check box; rows 2 to 10 show
// one setting each, with the label in column 2 and the state in column 3. The cells are locked
// because the grid only reports.
void StartMenue::fillStatusGrid()
{
    const Session &s = session();
    const CalcConfig &config = s.config;
    const auto a01 = [&s](int entry) { return s.texts.text(u"A01", entry); };
    GridModel &cells = m_status->cells();
    cells.setSize(kStatusRows, kStatusColumns);
    cells.setCellType(CellRange(2, kStateColumn, kStatusRows, kStateColumn), CellType::checkBox());
    cells.setLocked(CellRange::all(), true);
    // Painting the whole grid first also removes the red that an earlier refresh may have left;
    // the warning colours at the end must come after it.
    cells.setBackColour(CellRange::all(), windowsColour(kLightYellow));
    cells.setText(1, 2, text(3));
    cells.setText(1, kStateColumn, text(4));
    cells.setTextColour(CellRange(1, 2, 1, kStateColumn), windowsColour(kBlue));
    cells.setAlignment(CellRange(1, 2, 1, kStateColumn), Qt::AlignCenter);

    const bool multiUser = IsMultiUser(s.users);
    setStatusRow(2, s.texts.text(u"C04", 20) + QStringLiteral(" (max. user =%1)").arg(s.users.UserCount), multiUser);
    setStatusRow(3, a01(79), config.AngebotsNummerVergabe == 1);
    setStatusRow(4, a01(80), config.GKKaufteileIndividuell == 1);
    setStatusRow(5, a01(81), config.FertigungskostenFlexibel == 1);
    setStatusRow(6, a01(82), config.Spritzgiessmaschinen3Einblenden == 1);
    setStatusRow(7, a01(83), config.FreigabeDatenbanktabellen == 1);
    setStatusRow(8, a01(84), config.RuestkostenPauschal == 1);
    // This setting is a number rather than a 0/1 switch, so every value above 0 counts as on.
    setStatusRow(9, a01(85), s.moduleSettings.WindowArrangement > 0);
    setStatusRow(10, text(5), config.OptionDBin100 == 1);
    // The whole row turns light red when the program is not in multi-user mode, so here the
    // missing tick is what stands out. For the last row it is the other way round: its state cell
    // turns red when the option is on.
    if (!multiUser)
        cells.setBackColour(CellRange::row(2), windowsColour(kLightRed));
    if (config.OptionDBin100 == 1)
        cells.setBackColour(CellRange(kStatusRows, kStateColumn), windowsColour(kRed));
}

void StartMenue::setStatusRow(int row, const QString &label, bool checked)
{
    m_status->cells().setText(row, 2, label);
    m_status->cells().setChecked(row, kStateColumn, checked);
}

void StartMenue::firmFolderChosen(int item)
{
    // An item below 0 means that nothing is selected, as after clearing the list.
    if (m_loading || item < 0)
        return;
    ProgramState &state = session().state;
    // The list counts from 0 and the folders from 1: item 0 is the sample folder with index 1,
    // item 2 is QZ_FIRM02 with index 3.
    state.FirmFolderIndex = qint16(item + 1);
    SelectFirmFolder(state);
    if (state.LanguageSuffix.isEmpty())
        state.LanguageSuffix = kGermanSuffix;
    reloadFirmTexts();
}

void StartMenue::languageChosen(int item)
{
    if (m_loading || item < 0)
        return;
    ProgramState &state = session().state;
    state.LanguageSuffix = item == 1 ? kEnglishSuffix : kGermanSuffix;
    // A failed write costs only the memory for the next start; the language still changes for this
    // session, so the reload below goes ahead.
    if (const auto failure = WriteFolderTable(state))
        host().prompter.inform(kErrorTitle,
                               QStringLiteral("The dialog language could not be stored for the next start.\n%1")
                                   .arg(failure->text()),
                               PromptIcon::Critical);
    reloadFirmTexts();
}

// The firm's own field texts of configuration file 4 replace the standard texts
// just loaded, so the configuration is read after the dialog texts. A folder
// whose files the user chose not to read falls back to QZ_FIRM01.
void StartMenue::reloadFirmTexts()
{
    Session &s = session();
    ReadProblems problems = LoadDialogTexts(s.state, s.texts, s.config);
    problems += ReadCalcConfigForFirm(s.state, s.config, MissingConfigFileQuestion(s.texts), host().prompter).problems;
    LogUnshownProblems(s.state, problems);
    // The caption and the controls are renewed only after both reads, because reading may have
    // changed the active folder. refresh() then selects the folder really in use, even if the user
    // picked another.
    m_mainWindow.showFirmFolderCaption();
    refresh();
    m_mainWindow.setMenuCaptions();
}

void StartMenue::endRequested()
{
    PromptMessage question;
    question.title = text(12);
    question.text = text(13);
    question.buttons = PromptButtons::YesNo;
    question.icon = PromptIcon::Question;
    question.defaultAnswer = PromptAnswer::Yes;
    // With nobody there to answer, the question counts as agreed, the same as the default button.
    question.unattendedAnswer = PromptAnswer::Yes;
    if (host().prompter.ask(question) == PromptAnswer::Yes)
        m_mainWindow.endProgram();
}

void StartMenue::centre()
{
    centreInArea(kWidthTwips);
}

void StartMenue::closeEvent(QCloseEvent *event)
{
    // The base class decides first whether the window may close. If it refuses, the start menu is
    // still open, so the menus stay as they are and the form name is kept for centring.
    Screen::closeEvent(event);
    if (!event->isAccepted())
        return;
    session().state.CentredForm.clear();
    host().menus.enableMainMenus();
}

// Entries of this screen's own text block "C01"; texts of other blocks are fetched from the
// session directly.
QString StartMenue::text(int entry) const
{
    return session().texts.text(u"C01", entry);
}

} // namespace tarvin
