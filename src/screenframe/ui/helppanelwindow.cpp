/*
 * Keeps one help panel in an MDI area and fills it with a screen's page. The panel is looked up by
 * its type among the area's windows and not held in a variable, so showing reuses the open one,
 * while clearing and closing do nothing when there is none. ShowHelpPanel places the panel each
 * time; ShowHelpPage does so only when it has to open it.
 */
#include "helppanelwindow.h"

#include "common/ui/twips.h"
#include "settings/helppanel.h"

#include <QMdiArea>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarvin {
namespace {

constexpr int kViewMarginTwips = 50;
// Help pages set no tab stops of their own; RTF's default stops are half an inch apart.
constexpr int kDefaultTabTwips = 720;

HelpPanelWindow *openHelpPanel(QMdiArea *area)
{
    HelpPanelWindow *panel = FindHelpPanel(area);
    if (!panel) {
        panel = new HelpPanelWindow;
        area->addSubWindow(panel);
    }
    // The MDI area activates a window that it shows; the screen that asks for its
    // help page keeps the keyboard.
    QMdiSubWindow *active = area->activeSubWindow();
    // The active window has to be read before show(), which may make the panel the active one.
    panel->show();
    if (active)
        area->setActiveSubWindow(active);
    return panel;
}

} // namespace

HelpPanelWindow::HelpPanelWindow(QWidget *parent) : QMdiSubWindow(parent), m_view(new QTextBrowser)
{
    setObjectName(QStringLiteral("TARVIN_INFO"));
    setWindowTitle(QStringLiteral("TARVIN-Info"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_view->setAccessibleName(windowTitle());
    m_view->setTabStopDistance(Twips::toPixelsX(*this, kDefaultTabTwips));

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    const int margin = Twips::toPixelsX(*this, kViewMarginTwips);
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->addWidget(m_view);
    setWidget(content);
}

void HelpPanelWindow::showPage(const QString &html)
{
    m_view->setHtml(html);
}

void HelpPanelWindow::clearPage()
{
    m_view->clear();
}

void HelpPanelWindow::placeBesideScreen()
{
    // mdiArea() is null until the panel has been added to an area, so this may run only after
    // addSubWindow.
    const QWidget *inner = mdiArea()->viewport();
    const int left = Twips::toPixelsX(*inner, kScreenWidthTwips);
    // At 96 dpi a pixel is 15 twips, so the screen takes 700 pixels: an area 1000 wide leaves 300
    // for the panel. An area 600 wide gives -100, and the panel keeps the width it has.
    const int width = inner->width() - left;
    move(left, 0);
    resize(width > 0 ? width : this->width(), inner->height());
}

HelpPanelWindow *FindHelpPanel(const QMdiArea *area)
{
    for (QMdiSubWindow *window : area->subWindowList()) {
        if (auto *panel = qobject_cast<HelpPanelWindow *>(window))
            return panel;
    }
    return nullptr;
}

void ShowHelpPanel(QMdiArea *area, const ProgramState &state, const QString &screenCode, int page)
{
    HelpPanelWindow *panel = openHelpPanel(area);
    panel->placeBesideScreen();
    panel->showPage(HelpPanel::pageHtml(state, screenCode, page));
}

void ShowHelpPage(QMdiArea *area, const ProgramState &state, const QString &screenCode, int page)
{
    HelpPanelWindow *panel = FindHelpPanel(area);
    if (panel)
        panel->showPage(HelpPanel::pageHtml(state, screenCode, page));
    else
        ShowHelpPanel(area, state, screenCode, page);
}

void ClearHelpPanel(const QMdiArea *area)
{
    if (HelpPanelWindow *panel = FindHelpPanel(area))
        panel->clearPage();
}

void CloseHelpPanel(const QMdiArea *area)
{
    if (HelpPanelWindow *panel = FindHelpPanel(area))
        panel->close();
}

} // namespace tarvin
