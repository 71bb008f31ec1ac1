#pragma once

#include "startuphost.h"

#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QMenu;

namespace tarvin {

class Prompter;
class Screen;
class StartMenue;
struct MenuCommand;
struct MenuEntry;
struct Session;

// The main window (StartForm): the area every screen lives in and the menu tree
// whose commands open the screens through the navigator. An item whose screen
// is not registered stays greyed; c250 always is. Closing the window asks the
// exit question; nothing is written when the program ends.
class StartForm : public QMainWindow, public StartupHost
{
    Q_OBJECT

public:
    StartForm(Session &session, Prompter &prompter);

    // Where the program registers its screens by code; "C01" is the start menu.
    ScreenNavigator &navigator() { return m_navigator; }
    // What the registered screens are built with.
    ScreenHost &host() { return m_host; }

    QMdiArea &area() override { return *m_area; }
    void setMenuCaptions() override;
    void showFirmFolderCaption() override;
    void showStartMenu() override;
    void requestClose() override;
    void disableMainMenus() override;
    void enableMainMenus() override;

    // Closes the window without the exit question: the user has already agreed to
    // end the program (the start menu's "END").
    void endProgram();

signals:
    // The exit question was answered No; the window stays.
    void exitDeclined();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct MenuItem
    {
        const MenuEntry *entry;
        QAction *action;
    };

    void buildMenus();
    QAction *addItem(QMenu *menu, const MenuEntry &entry);
    bool closeScreens();
    void updateItemAvailability();
    bool isAvailable(const MenuEntry &entry) const;
    void run(const MenuCommand &command);
    void openMasterDataEditor(const MenuCommand &command);
    Screen *createStartMenu();
    StartMenue *openStartMenu() const;

    Session &m_session;
    Prompter &m_prompter;
    QMdiArea *m_area;
    ScreenNavigator m_navigator;
    ScreenHost m_host;
    QList<QAction *> m_topMenus;
    QList<MenuItem> m_items;
    bool m_exitAgreed = false;
};

} // namespace tarvin
