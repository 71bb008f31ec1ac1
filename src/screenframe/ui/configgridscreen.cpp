#include "configgridscreen.h"

#include "common/ui/grid.h"
#include "screenframe/ui/helppanelwindow.h"
#include "screenframe/ui/opendocument.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace tarvin {

namespace {

// The side help panel stands right of a screen of this width.
constexpr int kScreenWidthTwips = 10500;

} // namespace

ConfigGridScreen::ConfigGridScreen(const QString &code, Session &session, ScreenHost &host,
                                   const QString &printKey, const QString &helpPage)
    : Screen(code, session, host), m_grid(createGrid(QStringLiteral("grid1"))), m_printout(printKey),
      m_helpPage(helpPage)
{
    setPlacement(ScreenPlacement::topLeft(kScreenWidthTwips));
    contentLayout()->addWidget(m_grid);
    ShowHelpPanel(&host.area, session.state, code);
}

void ConfigGridScreen::setPrintTitle(const QString &title)
{
    m_printout.setUp(session().state.VersionText, title);
}

void ConfigGridScreen::toolbarKeyPressed(const QString &key)
{
    if (key == u"print") {
        m_grid->finishEditing();
        m_printout.preview(this, *m_grid, session().texts, session().state);
    } else if (key == u"help") {
        OpenDocument(this, session().state.HelpBaseAddress + m_helpPage);
    }
}

// The panel stays while a failed save keeps the screen open.
void ConfigGridScreen::closeEvent(QCloseEvent *event)
{
    Screen::closeEvent(event);
    if (event->isAccepted())
        CloseHelpPanel(&host().area);
}

} // namespace tarvin
