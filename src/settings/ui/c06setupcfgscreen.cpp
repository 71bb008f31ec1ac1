/*
 * Lets the user edit font size, PDF program path and password, and either keeps or takes back the
 * changes on leaving. The constructor copies the session's values first and then builds the
 * widgets from them. Font size and path stay in the widgets until takeValues reads them, whereas
 * changePassword puts a new password into the session at once. accept and cancel only set
 * m_accepted and leave; saveOnLeave then takes or restores the values and calls writeFiles. The
 * two "written" flags tell a later cancel which files have to be written again with the old
 * values.
 */
#include "c06setupcfgscreen.h"

#include "common/ui/imagelist.h"
#include "common/ui/passwordecho.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"
#include "settings/passwordtable.h"
#include "settings/textscrambler.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvin {

namespace {

// Limits what can be typed into each of the three password boxes.
constexpr int kPasswordMaxLength = 8;
// A twip is 1/1440 inch, so 7500 twips are about 5.2 inches.
constexpr int kScreenWidthTwips = 7500;

// Where the two usual PDF programs of the platform are installed.
#if defined(Q_OS_WIN)
const QString kAcrobatSource = QStringLiteral("C:\\Program Files (x86)\\Adobe\\Acrobat Reader DC\\Reader\\AcroRd32.exe");
const QString kAlternativeSource = QStringLiteral("C:\\Program Files (x86)\\pdf24\\pdf24.exe");
#elif defined(Q_OS_MACOS)
const QString kAcrobatSource = QStringLiteral("/Applications/Adobe Acrobat Reader.app");
const QString kAlternativeSource = QStringLiteral("/System/Applications/Preview.app");
#else
const QString kAcrobatSource = QStringLiteral("/usr/bin/evince");
const QString kAlternativeSource = QStringLiteral("/usr/bin/okular");
#endif

// The quotes keep a path with spaces together as one item, and the label and the path box show it
// in the same form.
QString quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// The box is created without a parent; the panel becomes its owner when passwordPanel adds it to
// the layout.
QLineEdit *passwordBox(const QString &name)
{
    auto *box = new QLineEdit;
    EchoPasswordAsAsterisks(box);
    box->setMaxLength(kPasswordMaxLength);
    box->setAccessibleName(name);
    return box;
}

} // namespace

// The three copies are taken before any widget exists, so they hold the values from before the
// user's first edit. restoreValuesAtOpen depends on them.
C06SetupCfgScreen::C06SetupCfgScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C06"), session, host),
      m_entry70AtOpen(session.passwords.Entry[70]),
      m_gridFontSizeAtOpen(session.state.GridFontSize),
      m_settingsAtOpen(session.moduleSettings)
{
    setCaption(QStringLiteral("C06: Grundkonfiguration f\u00FCr das Konfigurationsprogramm"));
    setMenuRule(MenuRule::Untouched);
    setClosable(false);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(fontFrame());
    layout->addWidget(pdfSources());
    layout->addWidget(passwordPanel());
    layout->addStretch(1);
    layout->addWidget(buttonRow());
    contentLayout()->addWidget(content);
    // Sized with the password panel, so that it fits when it is shown.
    centreInArea(kScreenWidthTwips);
    // Needs m_panel and m_message, so it must come after passwordPanel.
    hidePasswordPanel();
}

QWidget *C06SetupCfgScreen::fontFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Schriftgr\u00F6sse (Tabellen)"));
    auto *layout = new QHBoxLayout(frame);
    // The session stores the index into this array, not the point size: 0 means 8 PT, 1 means 10
    // PT and 2 means 12 PT. takeValues turns the checked button back into the same index, so the
    // order of the sizes must stay as it is.
    const int points[] = {8, 10, 12};
    for (int size = 0; size < 3; ++size) {
        m_fontSizes[size] = new QRadioButton(QStringLiteral("Arial, %1 PT").arg(points[size]));
        layout->addWidget(m_fontSizes[size]);
    }
    // A stored value outside 0 to 2 would index past the array; clamped, 5 selects 12 PT and -1
    // selects 8 PT. One button is therefore checked from the start, and radio buttons with the
    // same parent exclude each other.
    m_fontSizes[std::clamp(session().state.GridFontSize, 0, 2)]->setChecked(true);
    return frame;
}

// The two source labels, each with the button that puts its path into the path box.
QWidget *C06SetupCfgScreen::pdfSources()
{
    auto *sources = new QWidget;
    auto *layout = new QGridLayout(sources);
    const QList<std::pair<QString, QString>> programs = {
        {QStringLiteral("Quelle f\u00FCr Acrobat-Reader-Programm"), kAcrobatSource},
        {QStringLiteral("Quelle f\u00FCr alternatives PDF-Programm"), kAlternativeSource}};
    for (int row = 0; row < programs.size(); ++row) {
        // Named copies: clang before 16 cannot capture a structured binding.
        const QString caption = programs[row].first;
        const QString path = programs[row].second;
        auto *take = new QToolButton;
        take->setIcon(style()->standardIcon(QStyle::SP_FileDialogStart));
        take->setToolTip(caption);
        take->setAccessibleName(caption);
        // The path is captured by value because the local variable is gone when the click comes.
        // m_pathBox is reached through this at the time of the click, so it may be created after
        // the loop. The click replaces the whole text of the box, and nothing reaches the settings
        // before takeValues.
        connect(take, &QToolButton::clicked, this,
                [this, path] { m_pathBox->setPlainText(quoted(path)); });
        layout->addWidget(take, row, 0);
        layout->addWidget(new QLabel(caption + QLatin1Char('\n') + quoted(path)), row, 1);
    }
    m_pathBox = new QPlainTextEdit(session().moduleSettings.PdfProgramPath.trimmed());
    m_pathBox->setAccessibleName(QStringLiteral("Acrobat-Pfad"));
    m_pathBox->setMaximumHeight(m_pathBox->fontMetrics().lineSpacing() * 3 + 12);
    // Uses the number of programs as its row, so the box stays below the last source when the list
    // grows.
    layout->addWidget(m_pathBox, int(programs.size()), 0, 1, 2);
    layout->setColumnStretch(1, 1);
    return sources;
}

QWidget *C06SetupCfgScreen::passwordPanel()
{
    m_panel = new QGroupBox;
    auto *layout = new QGridLayout(m_panel);
    const QString oldCaption = QStringLiteral("Bisheriges Kennwort eingeben");
    const QString newCaption = QStringLiteral("Neues Kennwort f\u00FCr dieses Konfigurationsprogramm");
    const QString repeatCaption = QStringLiteral("Bitte neues Kennwort wiederholen");
    m_oldPassword = passwordBox(oldCaption);
    m_newPassword = passwordBox(newCaption);
    m_repetition = passwordBox(repeatCaption);
    layout->addWidget(new QLabel(oldCaption), 0, 0);
    layout->addWidget(m_oldPassword, 0, 1);
    layout->addWidget(new QLabel(newCaption + QStringLiteral("\n (5-8 Zeichen)")), 1, 0);
    layout->addWidget(m_newPassword, 1, 1);
    layout->addWidget(new QLabel(repeatCaption), 2, 0);
    layout->addWidget(m_repetition, 2, 1);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("message"));
    // The label serves every refusal of changePassword and stays hidden while there is nothing to
    // report.
    m_message->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: red; }"));
    layout->addWidget(m_message, 3, 0, 1, 2);
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->addStretch(1);
    row->addWidget(addButton(buttons, QStringLiteral("Abbruch"), QStringLiteral("panelCancel"),
                             &C06SetupCfgScreen::hidePasswordPanel));
    row->addWidget(addButton(buttons, QStringLiteral("OK"), QStringLiteral("panelOk"),
                             &C06SetupCfgScreen::changePassword));
    layout->addWidget(buttons, 4, 0, 1, 2);
    return m_panel;
}

QWidget *C06SetupCfgScreen::buttonRow()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    auto *help = new QToolButton;
    help->setIcon(ImageList::forToolbarIconSize(session().state.ToolbarIconSize).icon(QStringLiteral("help")));
    help->setObjectName(QStringLiteral("help"));
    help->setAccessibleName(QStringLiteral("help"));
    connect(help, &QToolButton::clicked, this,
            [this] { openOnlineHelp(QStringLiteral("C06_Setup_Konfiguration.html")); });
    row->addWidget(help);
    row->addWidget(addButton(buttons, QStringLiteral("Neues Kennwort"), QStringLiteral("newPassword"),
                             &C06SetupCfgScreen::showPasswordPanel));
    row->addStretch(1);
    row->addWidget(addButton(buttons, QStringLiteral("Abbruch"), QStringLiteral("cancel"),
                             &C06SetupCfgScreen::cancel));
    row->addWidget(addButton(buttons, QStringLiteral("OK"), QStringLiteral("ok"),
                             &C06SetupCfgScreen::accept));
    return buttons;
}

// Creates a button whose click calls the given member function of this screen. The panel and the
// bottom row both use it, and the object name tells apart buttons with the same caption, such as
// the two "Abbruch" buttons.
QPushButton *C06SetupCfgScreen::addButton(QWidget *parent, const QString &caption, const QString &name,
                                          void (C06SetupCfgScreen::*action)())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // An auto-default button in a dialog reacts to the Enter key; here a button has to be pressed
    // on purpose.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void C06SetupCfgScreen::showPasswordPanel()
{
    m_panel->show();
}

// Serves as the panel's "Abbruch", as the last step of a successful change and as the initial
// state. The message is hidden on its own as well: a child that was hidden explicitly stays hidden
// when its parent is shown again, so the panel does not reopen with an old message.
void C06SetupCfgScreen::hidePasswordPanel()
{
    m_panel->hide();
    m_message->hide();
}

// Checks the old password first, then the new one, and changes the entry only when both pass. The
// comparison uses the entry in memory, so after a successful change a second one in the same visit
// needs the password just set, not the one from opening.
void C06SetupCfgScreen::changePassword()
{
    m_message->hide();
    // A reference into the session, so the assignment below changes the password table in memory
    // directly. No file is written here; that is left to writeFiles.
    QString &entry70 = session().passwords.Entry[70];
    const QString typed = m_newPassword->text();
    if (m_oldPassword->text() != entry70) {
        showMessage(QStringLiteral("Altes Kennwort: Falsch"));
        m_oldPassword->clear();
    } else if (const QString problem = newPasswordMessage(typed); !problem.isEmpty()) {
        // The old password stays in its box here, so after a refused new password only the two new
        // entries have to be typed again.
        showMessage(problem);
    } else {
        entry70 = typed;
        hidePasswordPanel();
        m_oldPassword->clear();
    }
    // Cleared on every outcome, but only at the end, because newPasswordMessage still reads the
    // repetition box.
    m_newPassword->clear();
    m_repetition->clear();
}

// Besides length and repetition, every character must be one the password table
// can store: a character it drops would leave a password other than the one typed.
QString C06SetupCfgScreen::newPasswordMessage(const QString &password) const
{
    if (password.size() <= 3)
        return QStringLiteral("Neues Kennwort: Zu wenig Zeichen: %1").arg(password.size());
    if (password != m_repetition->text())
        return QStringLiteral("Neues Kennwort: Falsche Wiederholung");
    // Only whether a problem exists counts here; the text that NewPasswordProblem returns is not
    // shown.
    if (!NewPasswordProblem(session().installation, password).isEmpty())
        return QStringLiteral("Neues Kennwort: Unzul\u00E4ssiges Zeichen");
    return {};
}

void C06SetupCfgScreen::showMessage(const QString &text)
{
    m_message->setText(text);
    m_message->show();
}

// The flag must be set before leaving, because saveOnLeave decides by it.
void C06SetupCfgScreen::accept()
{
    m_accepted = true;
    leaveTo(QStringLiteral("C01"));
}

void C06SetupCfgScreen::cancel()
{
    // Set again although it starts as false: an earlier OK whose write failed has left it true,
    // and the values would otherwise be taken instead of restored.
    m_accepted = false;
    leaveTo(QStringLiteral("C01"));
}

// The session has to hold the final values before writeFiles runs, since the files are written
// from it. After a plain cancel neither "written" flag is set, so no file is touched.
void C06SetupCfgScreen::saveOnLeave()
{
    if (m_accepted)
        takeValues();
    else
        restoreValuesAtOpen();
    writeFiles(!m_accepted);
}

// Copies font size and path from the widgets into the session. The password is missing here
// because changePassword has already stored it.
void C06SetupCfgScreen::takeValues()
{
    Session &s = session();
    const int fontSize = int(std::find_if(m_fontSizes.begin(), m_fontSizes.end(),
                                          [](const QRadioButton *option) { return option->isChecked(); })
                             - m_fontSizes.begin());
    // If no button were checked, find_if would return the end and the index would be 3; the limit
    // turns that into 2.
    s.state.GridFontSize = std::min(fontSize, 2);
    // The size is held in both the program state and the module settings, and the two must agree
    // when WriteConfigModuleSettings receives them.
    s.moduleSettings.GridFontSize = s.state.GridFontSize;
    s.moduleSettings.PdfProgramPath = m_pathBox->toPlainText().trimmed();
}

// Undoes changePassword and an earlier takeValues in memory. The font size in the program state
// has its own copy, because restoring the module settings does not reach it.
void C06SetupCfgScreen::restoreValuesAtOpen()
{
    Session &s = session();
    s.passwords.Entry[70] = m_entry70AtOpen;
    s.state.GridFontSize = m_gridFontSizeAtOpen;
    s.moduleSettings = m_settingsAtOpen;
}

// Example: OK writes the settings but fails on the password table, so only m_settingsWritten is
// true. A cancel after that writes the settings file again with the restored values and leaves the
// password file alone.
void C06SetupCfgScreen::writeFiles(bool onlyThoseWritten)
{
    Session &s = session();
    if (!onlyThoseWritten || m_settingsWritten) {
        if (!reportWriteFailure(WriteConfigModuleSettings(s.state, s.moduleSettings)))
            return;
        // Set only after a successful write and not reset, so that a cancel which fails can be
        // repeated and still covers this file.
        m_settingsWritten = true;
    }
    if (!onlyThoseWritten || m_passwordsWritten) {
        if (!reportWriteFailure(WritePasswordTable(s.state, TextScrambler(s.installation), s.passwords)))
            return;
        m_passwordsWritten = true;
    }
}

} // namespace tarvin
