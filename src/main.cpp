// The desktop program: the main window finds its data root in TARVIN-Path.cfg of
// the start directory, then start-up leads through the terms notice and the access
// password to the start menu.
#include "app/programstate.h"
#include "app/session.h"
#include "app/ui/screenregistry.h"
#include "app/ui/startform.h"
#include "app/ui/startupsequence.h"
#include "common/ui/messageboxprompter.h"

#include <QApplication>
#include <QDir>

using namespace tarvin;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Session session;
    session.state.DataRoot = ReadDataRoot(QDir::currentPath());

    MessageBoxPrompter prompter;
    StartForm mainWindow(session, prompter);
    RegisterScreens(mainWindow.navigator(), session, mainWindow.host());
    mainWindow.showMaximized();

    StartupSequence startup(session, mainWindow, prompter);
    QObject::connect(&mainWindow, &StartForm::exitDeclined, &startup, &StartupSequence::exitDeclined);
    QObject::connect(&startup, &StartupSequence::programEnds, &application, &QCoreApplication::exit);
    startup.begin();
    return application.exec();
}
