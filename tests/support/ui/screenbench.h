#pragma once

#include "common/scriptedprompter.h"
#include "screenframe/ui/mainmenus.h"
#include "screenframe/ui/screen.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "session/session.h"
#include "testdataroot.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTest>
#include <QUrl>

namespace tarvin::test {

// Main menus that record how they were switched: "disable", "enable", and
// "captions" for each refresh of the captions.
class RecordingMenus : public MainMenus
{
public:
    void disableMainMenus() override { calls << QStringLiteral("disable"); }
    void enableMainMenus() override { calls << QStringLiteral("enable"); }
    void setMenuCaptions() override { calls << QStringLiteral("captions"); }
    QStringList calls;
};

// Stands in for the start menu, which the screens' "up" returns to; it
// leaves the menus alone, so that they show what the screen itself switched.
class StartMenuStandIn : public Screen
{
public:
    StartMenuStandIn(Session &session, ScreenHost &host) : Screen(QStringLiteral("C01"), session, host)
    {
        setMenuRule(MenuRule::Untouched);
    }
};

// What a screen needs around it: a main window's area with the host of menus that
// record their switches, a scripted prompter and a navigator whose "C01" counts how
// often the start menu was shown, and a session on an empty data root with its
// QZ_INIT folder.
struct ScreenBench
{
    explicit ScreenBench(QSize areaSize)
    {
        session.state.DataRoot = root.dataRoot();
        QDir().mkpath(root.path(QStringLiteral("QZ_INIT")));
        navigator.add(QStringLiteral("C01"), [this] {
            ++startMenus;
            return new StartMenuStandIn(session, host);
        });
        area.resize(areaSize);
        area.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&area); }

    // The codes of the screens shown (closed ones linger hidden until deleted).
    QStringList openScreens() const
    {
        QStringList codes;
        for (QMdiSubWindow *window : area.subWindowList())
            if (window->isVisible() && window->widget())
                codes << window->widget()->objectName();
        return codes;
    }

    TestDataRoot root;
    Session session;
    RecordingMenus menus;
    ScreenNavigator navigator;
    ScriptedPrompter prompter;
    QMdiArea area;
    ScreenHost host{area, menus, navigator, prompter};
    int startMenus = 0;
};

// Stands in for the desktop's registered programs (QDesktopServices::setUrlHandler):
// records what it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace tarvin::test
