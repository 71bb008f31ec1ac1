/*
 * Edits how surcharges are calculated: the kind of profit, the dialog pages with a switch, four
 * surcharge texts with percentages, and five user switches. The kind steers the rest. updateKind
 * carries it into CalcConfig, the profit row and the last user switch as soon as an option is
 * clicked, while the other cells wait in their grids for saveOnLeave. An active special option
 * fixes the kind to DB and ticks and locks the pages. Two stores are involved, CalcConfig and the
 * session's user data, and they are written in that order.
 */
#include "c210skontoscreen.h"

#include "common/gridseparators.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/twips.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace tarvin {

namespace {

constexpr int kFrameWidthTwips = 10100;
constexpr int kPageGridWidthTwips = kFrameWidthTwips + 79;
// Also the width of the switch grid.
constexpr int kSurchargeGridWidthTwips = kFrameWidthTwips + 75;
// Kept free of the grid width for the row headings and the border.
constexpr int kLessTwips = 600;
constexpr int kLabelColumn = 1;
constexpr int kSwitchColumn = 2;
constexpr int kTextColumn = 2;
constexpr int kValueColumn = 3;
constexpr int kProfitRow = 1;
// Serves both as the row in the switch grid and as the index into SurchargeSwitch.
constexpr int kKindSwitch = 5;

// The texts GewinnArt is stored as and compared with. A text's position is also the id of its
// option button, so the order must match the captions in kindFrame.
const std::array<QString, 3> kKindNames = {QStringLiteral("DB"), QStringLiteral("Gewinn"),
                                           QStringLiteral("Individual")};

// A member as the grid writes numbers, to the digits its file keeps, so that a
// value shown and not changed is saved as it was.
QString regionalNumber(ConstMemberRef member, QChar decimal)
{
    // Adds the zero that may be missing before the point, then swaps the point for the regional
    // sign. With a decimal comma ".5" becomes "0,5" and "-.25" becomes "-0,25"; the second case
    // inserts at 1 to stay behind the minus. Swapping first would make both tests miss.
    QString text = MemberText(member);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, QLatin1Char('0'));
    return text.replace(QLatin1Char('.'), decimal);
}

// As high as its headings and rows: the grids stack below each other without gaps.
void fitHeightToRows(Grid *grid)
{
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header length is the sum of the row heights at this moment, so the rows must exist
    // before the call. With the scroll bars off, rows added later would be cut off.
    grid->setFixedHeight(2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height()
                         + grid->verticalHeader()->length());
}

ScreenDeclaration declaration(const Session &session)
{
    const DialogTextCatalogue &texts = session.texts;
    const CalcConfig &config = session.config;
    return {.back = {QStringLiteral("C209"), config.IndividualDialogName[9]},
            .up = {QStringLiteral("C01"), texts.text(u"C00", 18)},
            .next = {QStringLiteral("C300"),
                     texts.ftConfig(1, 36) + QStringLiteral(" : ") + config.IndividualDialogZeile[0][1]},
            .help = {.page = QStringLiteral("C210_Zuschlaege.html"),
                     .toolTip = texts.text(u"C210", 2),
                     .sidePanel = true}};
}

} // namespace

C210SkontoScreen::C210SkontoScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C210"), session, host, declaration(session))
{
    setCaption(QStringLiteral("C210: Setup: ") + session.config.IndividualDialogName[10]);
    contentLayout()->addWidget(kindFrame(), 0, Qt::AlignLeft);
    buildPageGrid();
    buildSurchargeGrid();
    buildSwitchGrid();
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("specialOptionNotice"));
    m_notice->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    contentLayout()->addWidget(m_notice);
    contentLayout()->addStretch(1);

    // The order matters. The special option in fillPageSwitches overrides the stored kind, so it
    // comes after selectStoredKind. updateKind reads whichever option is then checked. blankPage
    // comes last because fillPageSwitches ticks rows and sets the lock of the whole column, which
    // would undo the blank row.
    selectStoredKind();
    fillPageSwitches();
    updateKind();
    blankPage();
}

QGroupBox *C210SkontoScreen::kindFrame()
{
    m_frame = new QGroupBox(session().texts.ftConfig(4, 10), this);
    m_frame->setObjectName(QStringLiteral("Art"));
    m_frame->setFixedWidth(Twips::toPixelsX(*this, kFrameWidthTwips));
    auto *layout = new QHBoxLayout(m_frame);
    m_kinds = new QButtonGroup(m_frame);
    const QStringList captions = {e210(1), e210(2), c210(1)};
    // The loop value is the caption index, the button id and the position in kKindNames at once.
    for (int kind = KindDB; kind <= KindIndividual; ++kind) {
        auto *option = new QRadioButton(captions[kind]);
        option->setObjectName(QStringLiteral("option%1").arg(kind));
        m_kinds->addButton(option, kind);
        layout->addWidget(option);
    }
    layout->addStretch(1);
    // It cannot be clicked, but selectStoredKind can still check it from code. Once the user picks
    // another kind, there is no way back to it on this screen.
    m_kinds->button(KindIndividual)->setEnabled(false);
    // idClicked reports clicks and not setChecked, which is why the constructor calls updateKind
    // itself.
    connect(m_kinds, &QButtonGroup::idClicked, this, &C210SkontoScreen::updateKind);
    return m_frame;
}

Grid *C210SkontoScreen::addGrid(const QString &name, int rows, const QList<ColumnWidth> &widths, int widthTwips)
{
    // The number of widths sets the number of columns. Sizing comes before fitHeightToRows, which
    // measures the rows.
    Grid *grid = createGrid(name);
    grid->cells().setSize(rows, int(widths.size()));
    grid->setFixedWidth(Twips::toPixelsX(*this, widthTwips));
    grid->setColumnWidths(widths, kLessTwips);
    fitHeightToRows(grid);
    contentLayout()->addWidget(grid, 0, Qt::AlignLeft);
    return grid;
}

void C210SkontoScreen::lockLabelColumn(GridModel &cells) const
{
    cells.setLocked(CellRange::column(kLabelColumn), true);
    cells.setBackColour(CellRange::column(kLabelColumn), formColour());
}

// grid1: the dialog pages 2 to 9, each with its switch ZuschlagVorgabe[i].
void C210SkontoScreen::buildPageGrid()
{
    m_pages = addGrid(QStringLiteral("grid1"), kPages, {ColumnWidth::share(0.7), ColumnWidth::share(0.3)},
                      kPageGridWidthTwips);
    GridModel &cells = m_pages->cells();
    cells.setColumnType(kSwitchColumn, CellType::checkBox());
    cells.setHeading(kSwitchColumn, session().texts.ftConfig(4, 16));
    // Names are shifted by one against the switches: row 1 shows IndividualDialogName[2] but
    // belongs to ZuschlagVorgabe[1].
    for (int page = 1; page <= kPages; ++page)
        cells.setText(page, kLabelColumn, config().IndividualDialogName[page + 1]);
    lockLabelColumn(cells);
}

// grid2: profit, commission, discount and general surcharge, each with its text
// and percentage. The profit row's text follows the kind.
void C210SkontoScreen::buildSurchargeGrid()
{
    m_surcharges = addGrid(QStringLiteral("grid2"), kSurcharges,
                           {ColumnWidth::share(0.55), ColumnWidth::share(0.3), ColumnWidth::share(0.15)},
                           kSurchargeGridWidthTwips);
    GridModel &cells = m_surcharges->cells();
    const DialogTextCatalogue &texts = session().texts;
    cells.setHeading(kLabelColumn, texts.ftConfig(4, 10));
    cells.setHeading(kTextColumn, texts.ftConfig(4, 15));
    cells.setHeading(kValueColumn, texts.ftConfig(4, 17) + QStringLiteral(" [%]"));
    cells.setText(2, kLabelColumn, texts.ftConfig(4, 13));
    cells.setText(3, kLabelColumn, texts.ftConfig(4, 14));
    cells.setText(4, kLabelColumn, texts.ftConfig(4, 18));
    // Text cells: numbers in the regional form, whatever separators the grids use.
    const QChar decimal = GridSeparators::regional().decimal();
    // Row 1 gets no label above, since updateKind supplies it. Its text is loaded here all the
    // same: if no kind or Individual is selected, updateKind leaves this stored text in place.
    for (int row = 1; row <= kSurcharges; ++row) {
        cells.setText(row, kTextColumn, config().ZuschlagText[row]);
        cells.setText(row, kValueColumn, regionalNumber(ConstMember(surchargeValue(row)), decimal));
    }
    lockLabelColumn(cells);
    cells.setLocked({kProfitRow, kTextColumn}, true);
    cells.setBackColour({kProfitRow, kTextColumn}, formColour());
}

// grid3: the five switches of the user file; the last one says whether profit
// instead of contribution margin is calculated, so it follows the kind.
void C210SkontoScreen::buildSwitchGrid()
{
    m_switches = addGrid(QStringLiteral("grid3"), kSwitches, {ColumnWidth::share(0.7), ColumnWidth::share(0.3)},
                         kSurchargeGridWidthTwips);
    GridModel &cells = m_switches->cells();
    cells.setColumnType(kSwitchColumn, CellType::checkBox());
    cells.setHeading(kLabelColumn, c210(3));
    cells.setHeading(kSwitchColumn, c210(4));
    const QStringList labels = {c210(5), c210(6), QStringLiteral("E180: ") + c210(7),
                                QStringLiteral("E180: ") + c210(8), c210(9)};
    for (int row = 1; row <= kSwitches; ++row) {
        cells.setText(row, kLabelColumn, labels[row - 1]);
        cells.setChecked(row, kSwitchColumn, session().users.SurchargeSwitch[row] == 1);
    }
    lockLabelColumn(cells);
    // Locked because updateKind sets it from the kind; a tick made by hand could contradict
    // GewinnArt.
    cells.setLocked({kKindSwitch, kSwitchColumn}, true);
}

// Another text than the three kinds selects no option.
void C210SkontoScreen::selectStoredKind()
{
    // The distance from the start of the array is used directly as the button id, so "Gewinn" at
    // position 1 checks button 1. Without a match checkedId stays -1, which updateKind and
    // saveOnLeave both allow for.
    const auto stored = std::find(kKindNames.cbegin(), kKindNames.cend(), config().GewinnArt);
    if (stored != kKindNames.cend())
        m_kinds->button(int(stored - kKindNames.cbegin()))->setChecked(true);
}

void C210SkontoScreen::fillPageSwitches()
{
    GridModel &cells = m_pages->cells();
    const bool special = specialOption();
    // Under the special option the ticks are for display: saveOnLeave then skips these switches,
    // so the stored values survive and show again once the option is off.
    for (int page = 1; page <= kPages; ++page)
        cells.setChecked(page, kSwitchColumn, special || config().ZuschlagVorgabe[page] == 1);
    cells.setLocked(CellRange::column(kSwitchColumn), special);
    if (special) {
        m_kinds->button(KindDB)->setChecked(true);
        m_frame->setEnabled(false);
        m_kinds->button(KindGewinn)->setEnabled(false);
        m_notice->setText(QStringLiteral("Sonderoption DB in 100 aktiviert!"));
    }
}

// Runs on every click of an option too: the kind and the profit text are in
// CalcConfig at once.
void C210SkontoScreen::updateKind()
{
    // Grids are enabled first and the page grid is disabled again for Individual, so a change away
    // from Individual releases it.
    CalcConfig &c = config();
    for (Grid *grid : {m_pages, m_surcharges, m_switches})
        grid->setEnabled(true);
    // For id 1 GewinnArt becomes "Gewinn", the profit text is entry 11, and the last user switch
    // turns to 1. For Individual or -1 neither GewinnArt nor the profit text is touched.
    const int kind = m_kinds->checkedId();
    if (kind == KindDB || kind == KindGewinn) {
        c.GewinnArt = kKindNames[kind];
        c.GewinnBezeichnung = e210(10 + kind);
        m_surcharges->cells().setText(kProfitRow, kTextColumn, c.GewinnBezeichnung);
    } else if (kind == KindIndividual) {
        m_pages->setEnabled(false);
    }
    const QString caption = kind < 0 ? QString() : m_kinds->button(kind)->text();
    m_pages->cells().setHeading(kLabelColumn, session().texts.ftConfig(4, 9) + QLatin1Char(' ') + caption);
    m_surcharges->cells().setText(kProfitRow, kLabelColumn, caption);

    // A reference into the session's user data, so the assignments change it at once. The decision
    // rests on GewinnArt rather than on the button: with a stored text that is neither DB nor
    // Gewinn, the switch keeps its value and is merely shown.
    qint16 &kindSwitch = session().users.SurchargeSwitch[kKindSwitch];
    if (c.GewinnArt == kKindNames[KindGewinn])
        kindSwitch = 1;
    else if (c.GewinnArt == kKindNames[KindDB])
        kindSwitch = 0;
    m_switches->cells().setChecked(kKindSwitch, kSwitchColumn, kindSwitch == 1);
}

void C210SkontoScreen::blankPage()
{
    // The row stays in the grid so that the later rows keep their numbers as indices. Being
    // unticked and locked, it is saved as 0 unless the special option skips the switches.
    GridModel &cells = m_pages->cells();
    cells.setText(kBlankPage, kLabelColumn, QString());
    cells.setChecked(kBlankPage, kSwitchColumn, false);
    cells.setLocked({kBlankPage, kSwitchColumn}, true);
}

// The master-data editor opens on the first table with its field texts.
void C210SkontoScreen::leaving(const QString &code)
{
    // For any other destination the table and text block chosen earlier stay selected.
    if (code != u"C300")
        return;
    session().state.TabellenNr = 1;
    session().state.TextBlockNr = 1;
}

// The configuration files first: the user file holds the switches the
// calculation program reads together with them.
void C210SkontoScreen::saveOnLeave()
{
    // Everything is gathered into CalcConfig before writeCalcConfig, because the files are written
    // from there.
    CalcConfig &c = config();
    if (!specialOption()) {
        for (int page = 1; page <= kPages; ++page)
            c.ZuschlagVorgabe[page] = m_pages->cells().isChecked(page, kSwitchColumn) ? 1 : 0;
    }
    if (const int kind = m_kinds->checkedId(); kind >= 0)
        c.GewinnArt = kKindNames[kind];
    const GridModel &cells = m_surcharges->cells();
    for (int row = 1; row <= kSurcharges; ++row)
        c.ZuschlagText[row] = cells.text(row, kTextColumn);
    // Takes the same cell as ZuschlagText[1], so both members leave with one text, even when no
    // kind was selected.
    c.GewinnBezeichnung = cells.text(kProfitRow, kTextColumn);
    takeSurchargeValues();
    // If this fails, the user file is left alone and the first four switches keep their old values
    // in the session too; the fifth already follows the kind.
    if (!writeCalcConfig())
        return;
    writeUserFile();
}

// An emptied cell stores 0; a text that is no number leaves the member as it was.
void C210SkontoScreen::takeSurchargeValues()
{
    const GridModel &cells = m_surcharges->cells();
    for (int row = 1; row <= kSurcharges; ++row) {
        const QString typed = cells.text(row, kValueColumn);
        const std::optional<double> value =
            typed.trimmed().isEmpty() ? std::optional<double>(0) : GridSeparators::regional().parse(typed);
        // Tests whether a number is present, not whether it differs from 0, so the 0 of an emptied
        // cell is stored as well. With a decimal comma "2,5" stores 2.5, while "abc" stores
        // nothing.
        if (value)
            AssignMemberNumber(surchargeValue(row), *value);
    }
}

void C210SkontoScreen::writeUserFile()
{
    Session &s = session();
    // Values are reduced to 0 and 1. The locked last row is read like the others and returns what
    // updateKind put there.
    for (int row = 1; row <= kSwitches; ++row)
        s.users.SurchargeSwitch[row] = m_switches->cells().isChecked(row, kSwitchColumn) ? 1 : 0;
    reportWriteFailure(WriteUserFile(s.state, TextScrambler(s.installation), s.users));
}

bool C210SkontoScreen::specialOption() const
{
    return config().OptionDBin100 == 1;
}

CalcConfig &C210SkontoScreen::config() const
{
    // Hands out a changeable reference although the method is const; writes through it reach the
    // session directly.
    return session().config;
}

QString C210SkontoScreen::c210(int entry) const
{
    return session().texts.text(u"C210", entry);
}

QString C210SkontoScreen::e210(int entry) const
{
    return session().texts.text(u"E210", entry);
}

// The percentage of each row of grid2.
MemberRef C210SkontoScreen::surchargeValue(int row) const
{
    // The members do not follow the row order: row 1, profit, is ZuschlagWert3 and row 3,
    // discount, is ZuschlagWert1. Filling and saving both go through this one mapping, so a change
    // here keeps them in step. The row must lie between 1 and kSurcharges, as the index is not
    // checked.
    CalcConfig &c = config();
    const std::array<MemberRef, kSurcharges> members = {&c.ZuschlagWert3, &c.ZuschlagWert2, &c.ZuschlagWert1,
                                                        &c.ZuschlagWert4};
    return members[row - 1];
}

} // namespace tarvin
