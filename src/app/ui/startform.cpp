/*
 * Builds the main window from a flat menu table and turns a chosen menu command into a screen
 * opened through the navigator. The table entries are kept beside their actions, so captions and
 * availability can be renewed later without rebuilding the menus. Commands that carry a table or
 * text block number put it into the session state first and open the screen afterwards. Closing
 * runs through closeEvent, which needs both the user's consent and the agreement of the open
 * screens. The window also tracks the start menu, of which it keeps one, and centres it again when
 * its own size changes.
 */
#include "startform.h"

#include "menutree.h"
#include "startmenue.h"

#include "app/exitconfirmation.h"
#include "app/systeminformation.h"
#include "common/ui/windowscolour.h"
#include "dialogtexts/standardtexttransfer.h"
#include "screenframe/ui/screen.h"
#include "session/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace tarvin {
namespace {

using Kind = MenuCommand::Kind;

constexpr quint32 kBackColour = 0x404040;
const QString kStartMenuCode = QStringLiteral("C01");

} // namespace

// m_host is built from the area and the navigator, so both members must stay declared before it in
// the class.
StartForm::StartForm(Session &session, Prompter &prompter)
    : m_session(session),
      m_prompter(prompter),
      m_area(new QMdiArea(this)),
      m_host{*m_area, *this, m_navigator, prompter}
{
    setObjectName(QStringLiteral("StartForm"));
    m_area->setBackground(windowsColour(kBackColour));
    setCentralWidget(m_area);
    setWindowState(Qt::WindowMaximized);
    showFirmFolderCaption();
    // Registered before buildMenus, whose last step asks the navigator which codes it knows.
    m_navigator.add(kStartMenuCode, [this] { return createStartMenu(); });
    buildMenus();
    disableMainMenus();
}

// The tree is a flat list in which a Menu entry opens a new top menu and the entries after it go
// into that menu, up to the next Menu entry. The list must therefore begin with a Menu entry.
// Addresses of its entries are kept in m_items and in the click handlers, so the list has to live
// as long as the window.
void StartForm::buildMenus()
{
    QMenu *menu = nullptr;
    for (const MenuEntry &entry : MainMenuTree()) {
        QAction *action = nullptr;
        if (entry.command.kind == Kind::Menu) {
            menu = menuBar()->addMenu(entry.design.toString());
            menu->setObjectName(entry.name.toString());
            action = menu->menuAction();
            m_topMenus << action;
        } else {
            action = addItem(menu, entry);
        }
        action->setObjectName(entry.name.toString());
        m_items << MenuItem{&entry, action};
    }
    updateItemAvailability();
}

QAction *StartForm::addItem(QMenu *menu, const MenuEntry &entry)
{
    if (entry.command.kind == Kind::Separator)
        return menu->addSeparator();
    QAction *action = menu->addAction(entry.design.toString());
    connect(action, &QAction::triggered, this, [this, &entry] { run(entry.command); });
    return action;
}

// Entries with a Design caption keep the text they got in buildMenus; the others depend on the
// loaded texts and configuration, so this is called again after either has been read.
void StartForm::setMenuCaptions()
{
    for (const MenuItem &item : std::as_const(m_items)) {
        if (item.entry->caption.source != MenuCaption::Source::Design)
            item.action->setText(MenuCaptionAfterLoad(item.entry->caption, m_session.texts, m_session.config));
    }
}

void StartForm::showFirmFolderCaption()
{
    setWindowTitle(m_session.state.MainWindowCaption);
}

void StartForm::disableMainMenus()
{
    for (QAction *menu : std::as_const(m_topMenus))
        menu->setEnabled(false);
}

// Screens may be registered after the window is built, so which items can be
// used is decided each time the menus come back.
void StartForm::enableMainMenus()
{
    updateItemAvailability();
    for (QAction *menu : std::as_const(m_topMenus))
        menu->setEnabled(true);
}

void StartForm::updateItemAvailability()
{
    for (const MenuItem &item : std::as_const(m_items)) {
        const Kind kind = item.entry->command.kind;
        // Top menus are switched as a whole by disableMainMenus and enableMainMenus; setting them
        // here would enable menus that start-up still holds back.
        if (kind != Kind::Menu && kind != Kind::Separator)
            item.action->setEnabled(isAvailable(*item.entry));
    }
}

// An empty screen code means that the command needs no screen, so the item is usable; otherwise
// the code must be registered, and a Disabled entry is refused before its code is looked at.
bool StartForm::isAvailable(const MenuEntry &entry) const
{
    if (entry.command.kind == Kind::Disabled)
        return false;
    const QString code = MenuScreenCode(entry.command);
    return code.isEmpty() || m_navigator.knows(code);
}

void StartForm::run(const MenuCommand &command)
{
    switch (command.kind) {
    case Kind::OpenScreen:
        m_navigator.open(MenuScreenCode(command));
        break;
    case Kind::MasterData:
        openMasterDataEditor(command);
        break;
    case Kind::DialogTexts:
        // Set before the screen is opened, so that the number is in place while the screen is
        // being built.
        m_session.state.TextBlockNr = command.textBlock;
        m_navigator.open(MenuScreenCode(command));
        break;
    case Kind::ChangeAllDialogTexts:
        if (ChangeAllDialogTexts(m_session.state, m_session.config, m_session.texts, m_prompter))
            setMenuCaptions();
        break;
    case Kind::StartMenu:
        showStartMenu();
        break;
    case Kind::Exit:
        close();
        break;
    case Kind::SystemInfo:
        StartSysInfo(m_prompter);
        break;
    case Kind::Menu:
    case Kind::Separator:
    case Kind::Disabled:
        break;
    }
}

// Opening a table can take a moment on a large database.
void StartForm::openMasterDataEditor(const MenuCommand &command)
{
    // Qt keeps override cursors on a stack, so this call and the restore below must stay paired on
    // every way out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_session.state.TabellenNr = command.table;
    m_session.state.TextBlockNr = command.textBlock;
    m_navigator.open(MenuScreenCode(command));
    QApplication::restoreOverrideCursor();
}

void StartForm::showStartMenu()
{
    m_navigator.open(kStartMenuCode);
}

// There is only ever one start menu: asked again, the open one comes to the front.
Screen *StartForm::createStartMenu()
{
    // This runs as the factory for "C01", so null tells the navigator that there is no new screen
    // to show.
    if (StartMenue *open = openStartMenu()) {
        m_area->setActiveSubWindow(open->subWindow());
        return nullptr;
    }
    return new StartMenue(m_session, m_host, *this);
}

// A closed start menu lingers hidden until its deletion; it does not count.
StartMenue *StartForm::openStartMenu() const
{
    for (StartMenue *menu : m_area->findChildren<StartMenue *>()) {
        if (menu->subWindow() && !menu->subWindow()->isHidden())
            return menu;
    }
    return nullptr;
}

void StartForm::requestClose()
{
    close();
}

void StartForm::endProgram()
{
    // Must be set before close(), which runs closeEvent at once and reads it there to skip the
    // question.
    m_exitAgreed = true;
    close();
}

void StartForm::closeEvent(QCloseEvent *event)
{
    // The order matters: the screens are asked to close only once the exit is agreed, so a No
    // leaves them as they are. A screen that stays open also leads to the refusal below.
    if ((m_exitAgreed || ConfirmExit(m_session.texts, m_prompter)) && closeScreens()) {
        event->accept();
        return;
    }
    event->ignore();
    emit exitDeclined();
}

// The program ends as each open screen is closed: a screen that saves on every
// close (C200) writes its configuration, and one whose values cannot be written
// keeps the program open unless the user lets them go.
bool StartForm::closeScreens()
{
    bool allClosed = true;
    for (QMdiSubWindow *window : m_area->subWindowList())
        if (auto *screen = qobject_cast<Screen *>(window->widget()))
            allClosed = screen->closeForProgramEnd() && allClosed;
    return allClosed;
}

void StartForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The start menu sets this name in its constructor and clears it on closing, so resizing with
    // no start menu open ends here.
    if (m_session.state.CentredForm != StartMenue::kFormName)
        return;
    if (StartMenue *menu = openStartMenu())
        menu->centre();
}

} // namespace tarvin
