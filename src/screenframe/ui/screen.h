#pragma once

#include "common/filefailure.h"
#include "gridoutput/ui/gridprintout.h"
#include "screenframe/ui/screendeclaration.h"
#include "screenframe/ui/screenplacement.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <optional>

class QMdiSubWindow;
class QVBoxLayout;

namespace tarvin {

class Grid;
class ScreenToolbar;
struct ScreenHost;
struct Session;

// The frame every screen shares: a child window of the main window's area with
// its caption and placement, the main menus switched off while it is open, and
// the toolbar of its declaration: leaving by the chain keys, the preview of
// "print", the online help of "help" and the side help panel. A screen builds its
// widgets in its constructor; open() shows it.
class Screen : public QWidget
{
    Q_OBJECT

public:
    // Which of the menu switches a screen makes: most switch the main menus off
    // when they open and on when they close; the ones that return to the start
    // menu leave that to it; the workstation configuration does neither.
    enum class MenuRule { DisableAndEnable, DisableOnly, Untouched };

    Screen(const QString &code, Session &session, ScreenHost &host, const ScreenDeclaration &declaration = {});

    const QString &code() const { return m_code; }
    void open();
    bool isOpen() const { return subWindow() != nullptr; }

    void setCaption(const QString &caption);
    void setPlacement(const ScreenPlacement &placement);
    // widthTwips wide, as high as its contents need, in the middle of the area.
    void centreInArea(int widthTwips);
    void setMenuRule(MenuRule rule) { m_menuRule = rule; }
    // Screens whose every close saves (not only leaving by the toolbar).
    void setSavesOnEveryClose(bool saves) { m_savesOnEveryClose = saves; }
    // A screen without a close box is left through its toolbar only.
    void setClosable(bool closable) { m_closable = closable; }

    // Saves, closes and opens the screen of the code; false, and the screen
    // stays, when no screen has that code or its values could not be written.
    bool leaveTo(const QString &code);
    // Closes the window (the save of a screen that saves on every close included).
    // A save that fails keeps the screen open.
    void closeScreen();
    // Closes the window as the program ends; when the save fails, asks whether the
    // program may end without these values. False when the screen stays open.
    bool closeForProgramEnd();

    ScreenToolbar *toolbar() const { return m_toolbar; }
    QMdiSubWindow *subWindow() const;
    // What "print" prints and what its last preview was handed.
    const GridPrintout &printout() const { return m_printout; }

protected:
    Session &session() const { return m_session; }
    ScreenHost &host() const { return m_host; }
    // A grid of the screen in Arial of the size GridFontSize chooses among the
    // screen's sizes, with the separators of the configuration.
    Grid *createGrid(const QString &name, const std::array<qreal, 3> &sizes = {8, 10, 12});
    QColor formColour() const;
    // Where the screen's widgets go, below the toolbar.
    QVBoxLayout *contentLayout() const { return m_layout; }
    // The title line of the printout's page header, for a title that changes
    // while the screen is open.
    void setPrintTitle(const QString &title);
    // The print settings where the screen's differ from every grid's.
    GridPrintSettings &printSettings() { return m_printout.settings(); }
    // The page below HelpBaseAddress, for help buttons outside the toolbar.
    void openOnlineHelp(const QString &page);

    // A key of the screen's own.
    virtual void toolbarKeyPressed(const QString &key);
    // Takes the screen's values into the records and writes them; runs once,
    // after every grid's open editor has given its text to its cell.
    virtual void saveOnLeave();
    // After the values were saved, before the screen `code` opens.
    virtual void leaving(const QString &code);
    // Called by saveOnLeave when the values could not be written: the screen
    // stays open, and the next leaving key saves again.
    void keepOpen() { m_keepOpen = true; }
    // Shows the failure a core writer returned and keeps the screen open; true when
    // there was none.
    bool reportWriteFailure(const std::optional<FileFailure> &failure);
    // Writes the session's calculation configuration; a failure is shown as the six
    // files' failure and keeps the screen open. True when all six were written.
    bool writeCalcConfig();

    void closeEvent(QCloseEvent *event) override;

private:
    bool endWithoutSaving();
    void buildToolbar();
    void keyPressed(const QString &key);
    void print();
    bool save();
    void place();
    void disableKeysToUnbuiltScreens();

    QString m_code;
    Session &m_session;
    ScreenHost &m_host;
    QVBoxLayout *m_layout;
    const ScreenDeclaration m_declaration;
    const QHash<QString, QString> m_navigation;
    GridPrintout m_printout;
    ScreenToolbar *m_toolbar = nullptr;
    ScreenPlacement m_placement;
    MenuRule m_menuRule = MenuRule::DisableAndEnable;
    bool m_savesOnEveryClose = false;
    bool m_closable = true;
    bool m_closing = false;
    bool m_programEnding = false;
    bool m_saved = false;
    bool m_keepOpen = false;
    bool m_closed = false;
};

} // namespace tarvin
