/*
 * Runs a screen from its declaration to its close. The constructor builds toolbar and printout,
 * open() wraps the screen in an MDI window, and keyPressed then sends a toolbar key to the chain,
 * the preview, the help page or the derived screen. Leaving goes through save(), closeScreen() and
 * closeEvent() before the next screen opens. The flags m_saved, m_keepOpen, m_closing and m_closed
 * tie these steps together: they keep a finished save from running twice, hold the screen open
 * after a failed write and let a screen without a close box close itself.
 */
#include "screen.h"

#include "calcconfig/calcconfigfiles.h"
#include "calcconfig/configgridseparators.h"
#include "common/prompter.h"
#include "common/ui/grid.h"
#include "common/ui/screentoolbar.h"
#include "common/ui/windowscolour.h"
#include "screenframe/ui/helppanelwindow.h"
#include "screenframe/ui/mainmenus.h"
#include "screenframe/ui/opendocument.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "session/session.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvin {

Screen::Screen(const QString &code, Session &session, ScreenHost &host, const ScreenDeclaration &declaration)
    : m_code(code), m_session(session), m_host(host), m_layout(new QVBoxLayout(this)), m_declaration(declaration),
      m_navigation(declaration.navigation()), m_printout(declaration.print.screenKey)
{
    setObjectName(code);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    buildToolbar();
    setPrintTitle(declaration.print.title);
    if (declaration.help.sidePanel) {
        // No MDI window exists yet, so this only stores the placement; open() applies it.
        setPlacement(ScreenPlacement::topLeft(HelpPanelWindow::kScreenWidthTwips));
        ShowHelpPanel(&host.area, session.state, code);
    }
}

// A screen that declares no key has no toolbar.
void Screen::buildToolbar()
{
    const QList<ToolbarEntry> entries = m_declaration.toolbarEntries();
    if (entries.isEmpty())
        return;
    m_toolbar = new ScreenToolbar(entries, m_declaration.toolbarIconSize.value_or(m_session.state.ToolbarIconSize),
                                  this);
    m_layout->addWidget(m_toolbar);
    connect(m_toolbar, &ScreenToolbar::keyPressed, this, &Screen::keyPressed);
}

void Screen::open()
{
    if (m_menuRule != MenuRule::Untouched)
        m_host.menus.disableMainMenus();
    QMdiSubWindow *window = m_host.area.addSubWindow(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Leaves out the close button hint. Changing window flags hides a widget, so this comes before
    // place(), which shows the window.
    if (!m_closable)
        window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowMinMaxButtonsHint);
    disableKeysToUnbuiltScreens();
    place();
}

// A key whose screen the program does not have yet stays visible but greyed.
void Screen::disableKeysToUnbuiltScreens()
{
    if (!m_toolbar)
        return;
    for (auto target = m_navigation.cbegin(); target != m_navigation.cend(); ++target)
        if (QAction *action = m_toolbar->action(target.key()))
            action->setEnabled(m_host.navigator.knows(target.value()));
}

QMdiSubWindow *Screen::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void Screen::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void Screen::setPlacement(const ScreenPlacement &placement)
{
    m_placement = placement;
    if (isOpen())
        place();
}

void Screen::centreInArea(int widthTwips)
{
    // sizeHint() covers only the contents, so the title bar and both frame edges are added: with
    // 24 and 4 pixels that makes 24 + 2 * 4 = 32.
    const int frame = style()->pixelMetric(QStyle::PM_TitleBarHeight)
                      + 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    setPlacement(ScreenPlacement::centredIn(*m_host.area.viewport(), widthTwips, sizeHint().height() + frame));
}

void Screen::place()
{
    QMdiSubWindow *window = subWindow();
    if (m_placement.maximised) {
        window->showMaximized();
        return;
    }
    window->showNormal();
    window->setGeometry(m_placement.geometryIn(*m_host.area.viewport(), window->height()));
}

Grid *Screen::createGrid(const QString &name, const std::array<qreal, 3> &sizes)
{
    auto *grid = new Grid(name, this);
    grid->setFontPointSize(Grid::fontPointSize(m_session.state.GridFontSize, sizes));
    grid->setSeparators(ConfigGridSeparators(m_session.config));
    return grid;
}

QColor Screen::formColour() const
{
    return windowsColour(m_session.state.FormColour);
}

void Screen::setPrintTitle(const QString &title)
{
    m_printout.setUp(m_session.state.VersionText, title);
}

void Screen::openOnlineHelp(const QString &page)
{
    OpenDocument(this, m_session.state.HelpBaseAddress + page);
}

void Screen::keyPressed(const QString &key)
{
    // Chain keys come first, and a print key that the screen lists among its own keys is still
    // answered here. A "help" key of a screen that declares no help page goes to
    // toolbarKeyPressed.
    if (m_navigation.contains(key))
        leaveTo(m_navigation.value(key));
    else if (key == m_declaration.print.key && m_declaration.hasPrintKey())
        print();
    else if (key == u"help" && m_declaration.hasHelpKey())
        openOnlineHelp(m_declaration.help.page);
    else
        toolbarKeyPressed(key);
}

// A screen widened for the preview takes its own placement again afterwards.
void Screen::print()
{
    const ScreenDeclaration::Print &print = m_declaration.print;
    QTableView *grid = findChild<QTableView *>(print.grid);
    // Puts the text of an open cell editor into the grid before it is printed; a plain QTableView
    // gives null here and is skipped.
    if (auto *cells = qobject_cast<Grid *>(grid))
        cells->finishEditing();
    const ScreenPlacement placement = m_placement;
    const bool widened = print.previewWidthTwips > 0;
    if (widened) {
        setPlacement(ScreenPlacement::topLeft(print.previewWidthTwips));
        // Lays the widgets out at once, so that the grid has its new width when the preview
        // starts.
        m_layout->activate();
    }
    m_printout.preview(this, *grid, m_session.texts, m_session.state);
    if (widened)
        setPlacement(placement);
}

void Screen::toolbarKeyPressed(const QString &) {}

void Screen::saveOnLeave() {}

void Screen::leaving(const QString &) {}

bool Screen::leaveTo(const QString &code)
{
    ScreenNavigator &navigator = m_host.navigator;
    if (!navigator.knows(code) || !save())
        return false;
    leaving(code);
    // The old screen has to close first: its closeEvent may switch the main menus on and close the
    // side help panel, which would undo what the next screen sets up. Qt deletes the window later,
    // from the event loop, so this object still exists here.
    closeScreen();
    navigator.open(code);
    return true;
}

bool Screen::save()
{
    if (m_saved)
        return true;
    // Set before the work, so that a nested call during the save returns at once. It stays true
    // after success, so the closeEvent that follows leaveTo does not save again; a call to
    // keepOpen() during the save makes it false.
    m_saved = true;
    m_keepOpen = false;
    for (Grid *grid : findChildren<Grid *>())
        grid->finishEditing();
    saveOnLeave();
    m_saved = !m_keepOpen;
    return m_saved;
}

// Takes effect only while saveOnLeave runs, since save() clears m_keepOpen before that call and
// reads it afterwards.
bool Screen::reportWriteFailure(const std::optional<FileFailure> &failure)
{
    if (!failure)
        return true;
    m_host.prompter.inform(kErrorTitle,
                           QStringLiteral("The file could not be saved; it keeps its previous content.\n%1")
                               .arg(failure->text()),
                           PromptIcon::Critical);
    keepOpen();
    return false;
}

bool Screen::writeCalcConfig()
{
    const std::optional<FileFailure> failure = WriteCalcConfig(m_session.state, m_session.config);
    if (!failure)
        return true;
    ReportCalcConfigWriteFailure(m_host.prompter, *failure);
    keepOpen();
    return false;
}

void Screen::closeScreen()
{
    m_closing = true;
    if (QMdiSubWindow *window = subWindow())
        window->close();
    else
        close();
}

bool Screen::closeForProgramEnd()
{
    // Only during this call may a failed save lead to the question in endWithoutSaving().
    m_programEnding = true;
    closeScreen();
    m_programEnding = false;
    return m_closed;
}

// The failure itself has been reported; what is lost must be the user's choice.
bool Screen::endWithoutSaving()
{
    if (!m_programEnding)
        return false;
    PromptMessage question;
    question.title = kNoticeTitle;
    question.text = QStringLiteral("%1: the values of this screen could not be saved.\n"
                                   "End the program anyway? The values that were not saved are lost.")
                        .arg(windowTitle());
    question.buttons = PromptButtons::YesNo;
    question.icon = PromptIcon::Warning;
    question.defaultAnswer = PromptAnswer::No;
    question.unattendedAnswer = PromptAnswer::No;
    return m_host.prompter.ask(question) == PromptAnswer::Yes;
}

void Screen::closeEvent(QCloseEvent *event)
{
    if (m_closed)
        return;
    // The user's own close is refused; closeScreen() sets m_closing first and gets through.
    if (!m_closable && !m_closing) {
        event->ignore();
        return;
    }
    // The order matters: the save is tried first, and the question comes only after it failed. A
    // refused close clears m_closing, so a screen without a close box is guarded again.
    if (m_savesOnEveryClose && !save() && !endWithoutSaving()) {
        m_closing = false;
        event->ignore();
        return;
    }
    m_closed = true;
    if (m_menuRule == MenuRule::DisableAndEnable)
        m_host.menus.enableMainMenus();
    if (m_declaration.help.sidePanel)
        CloseHelpPanel(&m_host.area);
    QWidget::closeEvent(event);
}

} // namespace tarvin
