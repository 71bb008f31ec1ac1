#pragma once

#include "common/programstate.h"

#include <QMdiSubWindow>

class QMdiArea;
class QTextBrowser;

namespace tarvin {

// The side help panel (TARVIN_INFO): a child window of the main window's MDI area
// that shows a screen's rich-text help page beside the screen. A missing page
// leaves it empty; nothing is reported.
class HelpPanelWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    // The width of the screen the panel stands beside.
    static constexpr int kScreenWidthTwips = 10500;

    explicit HelpPanelWindow(QWidget *parent = nullptr);

    QTextBrowser *view() const { return m_view; }
    void showPage(const QString &html);
    void clearPage();
    // Right of the screen: at the top, as high as the MDI area and,
    // when the area is wider than the screen, as wide as the rest of it.
    void placeBesideScreen();

private:
    QTextBrowser *m_view;
};

// The panel of the area, or nullptr when none is open.
HelpPanelWindow *FindHelpPanel(const QMdiArea *area);

// Opens the panel when needed, places it beside the screen and loads the page.
void ShowHelpPanel(QMdiArea *area, const ProgramState &state, const QString &screenCode,
                   int page = 1);
// Loads a row's page into the open panel, which stays where the user left it; opens
// and places the panel only when none is open.
void ShowHelpPage(QMdiArea *area, const ProgramState &state, const QString &screenCode, int page);
void ClearHelpPanel(const QMdiArea *area);
void CloseHelpPanel(const QMdiArea *area);

} // namespace tarvin
