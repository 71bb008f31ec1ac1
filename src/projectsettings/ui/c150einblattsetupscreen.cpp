/*
 * Builds a form of check boxes, position lists, text boxes and colour buttons from the session's
 * configuration and puts the choices back when the screen is left. The constructor makes the
 * frames first, each picking its rows from kSwitchTable, and ticks the boxes last. The position
 * lists change the configuration as soon as a choice is made. Check boxes, texts and line colour
 * live only in their widgets until saveOnLeave collects them and writes the configuration.
 */
#include "c150einblattsetupscreen.h"

#include "common/numberform.h"
#include "common/ui/windowscolour.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace tarvin {

namespace {

constexpr int kLargePictures = 1; // ImageList1(1), whatever ToolbarIconSize says
constexpr int kLayoutSwitches = 25;
constexpr int kMaterialkosten = 1;
constexpr int kLiterkosten = 3;
constexpr int kMostPositions = 4;

// The values index kFrames, so both must keep the same order.
enum Frame { Herstellung, WeitereKosten, Zuschlag, Informationen };

struct FrameEntry
{
    const char *name;
    QStringView caption;
};

const FrameEntry kFrames[] = {{"Frame_Herstellung", u"Herstellkosten"},
                              {"Frame_Weitere_Kosten", u"Weitere Kosten"},
                              {"Frame_Zuschlag", u"Zuschl\u00E4ge"},
                              {"Frame_Informationen", u"Informationen"}};

// Check box of EinBlattLayout[k], in the order shown.
struct SwitchEntry
{
    // Index into EinBlattLayout and m_switches alike, counted from 1; it must stay below the size
    // of m_switches.
    int k;
    const char *name;   // the control of the one-page sheet's designer form
    QStringView caption; // empty: from the configuration or the dialog texts
    Frame frame;
    int positionBlock; // E101Eingabezeilen[positionBlock] is chosen beside it; -1: none
};

// Each k from 1 to 21 has to occur exactly once: fillSwitches and saveOnLeave use m_switches[k]
// for that whole range without a null check. Within a frame the rows follow the order of this
// table.
const SwitchEntry kSwitchTable[] = {
    {1, "Fertigung(4)", u"Materialkosten", Herstellung, -1},
    {2, "Fertigung(5)", u"- Masterbatch/Farbe", Herstellung, -1},
    {3, "Fertigung(6)", u"- Literkosten", Herstellung, -1},
    {4, "Fertigung(8)", u"- Zusatzmaterial", Herstellung, -1},
    {5, "Fertigung(0)", u"Spritzgie\u00DFen", Herstellung, -1},
    {6, "Fertigung(1)", u"- R\u00FCstkosten", Herstellung, -1},
    {7, "Fertigung(7)", u"- R\u00FCstmaterial", Herstellung, -1},
    {8, "Fertigung(9)", u"- Verschlei\u00DF", Herstellung, -1},
    {9, "Fertigung(10)", u"- Auslastungsgrad", Herstellung, -1},
    {10, "Fertigung(2)", u"Fertigungskosten", Herstellung, 0},
    {11, "Fertigung(3)", u"Sonderkosten", Herstellung, 1},
    {12, "WeitereKosten(0)", u"Entwicklung", WeitereKosten, 2},
    {13, "WeitereKosten(1)", u"Verpackung", WeitereKosten, 3},
    {14, "WeitereKosten(2)", u"Werkzeug", WeitereKosten, 4},
    {15, "WeitereKosten(6)", u"Gewinn", Zuschlag, -1},
    {16, "WeitereKosten(3)", {}, Zuschlag, -1},
    {17, "WeitereKosten(4)", {}, Zuschlag, -1},
    {18, "WeitereKosten(5)", {}, Zuschlag, -1},
    {19, "Info(0)", {}, Informationen, -1},
    {20, "Info(1)", u"Mengenanalyse", Informationen, -1},
    {21, "Info(2)", {}, Informationen, -1},
};

// The options of the line colour with their Windows colour numbers.
struct LineColour
{
    // Red is the lowest byte and blue the third: 255 is 0x0000FF, pure red, and 16711680 is
    // 0xFF0000, pure blue. An RGB value in web order would swap the two.
    quint32 value;
    const char *name;
};

// The position in this table is also the button's id, by which saveOnLeave finds the number again.
// Since the number and not the position is stored, reordering only moves the buttons.
const LineColour kLineColours[] = {{255, "red"},          {16711680, "blue"},    {65280, "green"},
                                   {16576, "dark orange"}, {16711935, "magenta"}, {16776960, "cyan"},
                                   {8421376, "teal"},      {12632256, "silver"},  {0, "black"}};

// Runs while the Screen base is still to be constructed, so it takes the session as an argument
// and is no member.
ScreenDeclaration declaration(const Session &session)
{
    const DialogTextCatalogue &texts = session.texts;
    const CalcConfig &config = session.config;
    return {.back = {QStringLiteral("C101"), config.IndividualDialogName[9]},
            .up = {QStringLiteral("C01"), texts.text(u"C00", 18)},
            .next = {QStringLiteral("C200"),
                     texts.ftConfig(1, 36) + QStringLiteral(" : ") + config.IndividualDialogZeile[0][1]},
            .help = {.page = QStringLiteral("C150-1-Blatt.html"), .toolTip = texts.text(u"C210", 2)},
            .toolbarIconSize = kLargePictures};
}

} // namespace

C150EinBlattSetupScreen::C150EinBlattSetupScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C150"), session, host, declaration(session))
{
    setCaption(QStringLiteral("C150: Setup: ") + QStringLiteral("1-Blatt"));
    setPlacement(ScreenPlacement::fullArea());
    setMenuRule(MenuRule::DisableOnly);
    setClosable(false);
    auto *outer = new QGroupBox;
    outer->setObjectName(QStringLiteral("config"));
    auto *columns = new QHBoxLayout(outer);
    auto *left = new QVBoxLayout;
    left->addWidget(switchFrame(Herstellung));
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    for (Frame frame : {WeitereKosten, Zuschlag, Informationen})
        right->addWidget(switchFrame(frame));
    right->addWidget(colourFrame());
    // The stretch below the frames takes the spare height, so that they stay at the top of their
    // column.
    right->addStretch(1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    contentLayout()->addWidget(outer);
    contentLayout()->addStretch(1);
    // Has to follow all four switchFrame calls, because the entries of m_switches are null until
    // addSwitch has stored their boxes.
    fillSwitches();
}

QGroupBox *C150EinBlattSetupScreen::switchFrame(int frame)
{
    auto *box = new QGroupBox(kFrames[frame].caption.toString());
    box->setObjectName(QString::fromLatin1(kFrames[frame].name));
    auto *layout = new QGridLayout(box);
    // Goes through the whole table for every frame, so entries of one frame need not stand
    // together.
    for (int entry = 0; entry < int(std::size(kSwitchTable)); ++entry) {
        if (kSwitchTable[entry].frame == frame)
            addSwitch(layout, entry);
    }
    // Comes after the check boxes, so that the free texts are appended below them.
    if (frame == Herstellung)
        addTexts(layout);
    return box;
}

void C150EinBlattSetupScreen::addSwitch(QGridLayout *layout, int entry)
{
    const SwitchEntry &switchEntry = kSwitchTable[entry];
    auto *box = new QCheckBox(switchCaption(entry));
    box->setObjectName(QString::fromLatin1(switchEntry.name));
    m_switches[switchEntry.k] = box;
    // The first row past those in use. It is read once, because adding the check box raises the
    // count and the list would then land one row lower.
    const int row = layout->rowCount();
    layout->addWidget(box, row, 0);
    if (switchEntry.positionBlock >= 0)
        layout->addWidget(positionList(switchEntry.positionBlock, box->text()), row, 1);
}

QString C150EinBlattSetupScreen::switchCaption(int entry) const
{
    const SwitchEntry &switchEntry = kSwitchTable[entry];
    const Session &s = session();
    switch (switchEntry.k) {
    case 16:
    case 17:
    case 18: // the surcharges 2 to 4 under the names the firm gave them
        // k = 16 gives ZuschlagText[2], 17 gives [3] and 18 gives [4].
        return s.config.ZuschlagText[switchEntry.k - 14];
    case 19:
        return QStringLiteral("Los") + QStringLiteral("-/") + s.texts.text(u"E101", 28);
    case 21:
        return s.texts.text(u"E101", 17);
    default:
        return switchEntry.caption.toString();
    }
}

// A count the lists do not offer (above 4, or not whole) is shown as no choice and
// kept until the administrator chooses one; none at all (0 or less) becomes 1.
QComboBox *C150EinBlattSetupScreen::positionList(int block, const QString &blockCaption)
{
    auto *list = new QComboBox;
    list->setObjectName(QStringLiteral("AuswahlPositionen(%1)").arg(block));
    const QString choiceText = QStringLiteral("xPos. (1-4)");
    list->setAccessibleName(blockCaption + QLatin1Char(' ') + choiceText);
    for (int positions = 1; positions <= kMostPositions; ++positions)
        list->addItem(QStringLiteral("%1 Pos.").arg(positions));
    list->setPlaceholderText(choiceText);
    // A reference into the configuration: a count raised to 1 here is saved with the rest even if
    // the user never touches the list.
    double &count = session().config.E101Eingabezeilen[block];
    if (count <= 0)
        count = 1;
    // A count of 2 selects index 1, "2 Pos."; 2.5 or 6 selects index -1, at which the placeholder
    // text appears.
    const bool offered = count == std::trunc(count) && count <= kMostPositions;
    list->setCurrentIndex(offered ? int(count) - 1 : -1);
    // Connected after the index is set, so that opening the screen does not run it. Index -1 means
    // no choice and leaves the count alone; index 2 stores 3.
    connect(list, &QComboBox::currentIndexChanged, this, [this, block](int index) {
        if (index >= 0)
            session().config.E101Eingabezeilen[block] = index + 1;
    });
    return list;
}

void C150EinBlattSetupScreen::addTexts(QGridLayout *layout)
{
    // The boxes count from 0 and EinBlattText from 1: box 0 edits EinBlattText[1], box 3
    // EinBlattText[4].
    for (int i = 0; i < int(m_texts.size()); ++i) {
        auto *box = new QLineEdit(session().config.EinBlattText[i + 1].trimmed());
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(box->objectName());
        m_texts[i] = box;
        layout->addWidget(box, layout->rowCount(), 0, 1, 2);
    }
}

QGroupBox *C150EinBlattSetupScreen::colourFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Linienfarbe"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *layout = new QGridLayout(frame);
    m_colours = new QButtonGroup(frame);
    // Matched by number, so that black is found as "0" and as the "00" it is written as.
    const std::optional<double> stored = NumberForm::parseInvariant(MemberText(&session().config.EinBlattLinienFarbe));
    for (int option = 0; option < int(std::size(kLineColours)); ++option) {
        const LineColour &colour = kLineColours[option];
        auto *button = new QRadioButton(QStringLiteral("------"));
        button->setObjectName(QStringLiteral("Option1(%1)").arg(option));
        button->setAccessibleName(QString::fromLatin1(colour.name));
        button->setStyleSheet(QStringLiteral("QRadioButton { color: %1; }").arg(windowsColour(colour.value).name()));
        // An empty optional equals no number, so a stored text that cannot be parsed does not pass
        // for black (0). If no colour matches, no button is checked.
        button->setChecked(stored == double(colour.value));
        m_colours->addButton(button, option);
        // Three buttons to a row: option 4 stands in row 1, column 1, both counted from 0.
        layout->addWidget(button, option / 3, option % 3);
    }
    return frame;
}

// "Materialkosten" is always printed; "- Literkosten" never.
void C150EinBlattSetupScreen::fillSwitches()
{
    CalcConfig &config = session().config;
    // Cleared before the loop reads it, so that the box comes out unticked whatever was stored.
    config.EinBlattLayout[kLiterkosten] = 0;
    // Only a stored 1 counts as on. Another value shows an unticked box and turns into 0 when the
    // screen is left.
    for (int k = kMaterialkosten + 1; k < int(m_switches.size()); ++k)
        m_switches[k]->setChecked(config.EinBlattLayout[k] == 1);
    m_switches[kMaterialkosten]->setChecked(true);
    // The user cannot untick a disabled box, yet isChecked still reports it, so saveOnLeave stores
    // 1 for it.
    m_switches[kMaterialkosten]->setEnabled(false);
    m_switches[kLiterkosten]->setEnabled(false);
}

// Switches 22 to 25 have no check box and are always stored as 0.
void C150EinBlattSetupScreen::saveOnLeave()
{
    CalcConfig &config = session().config;
    // Clears the whole range first; the next loop then only has to set the ticked ones.
    for (int k = 1; k <= kLayoutSwitches; ++k)
        config.EinBlattLayout[k] = 0;
    for (int k = kMaterialkosten; k < int(m_switches.size()); ++k) {
        if (m_switches[k]->isChecked())
            config.EinBlattLayout[k] = 1;
    }
    for (int i = 0; i < int(m_texts.size()); ++i)
        config.EinBlattText[i + 1] = m_texts[i]->text().trimmed();
    // With no button checked the id is -1 and the stored colour is kept, including one that this
    // screen does not offer.
    if (const int option = m_colours->checkedId(); option >= 0)
        config.EinBlattLinienFarbe = double(kLineColours[option].value);
    // Last, once the members above hold the new values.
    writeCalcConfig();
}

} // namespace tarvin
