// The desktop program: the main window finds its data root in TARVIN-Path.cfg of
// the start directory, then start-up leads through the terms notice and the access
// password to the start menu.
#include "app/ui/desktopprogram.h"
#include "common/programstate.h"
#include "common/ui/messageboxprompter.h"
#include "session/session.h"

#include <QApplication>
#include <QDir>

using namespace tarvin;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Session session;
    session.state.DataRoot = ReadDataRoot(QDir::currentPath());

    MessageBoxPrompter prompter;
    DesktopProgram program(session, prompter);
    QObject::connect(&program, &DesktopProgram::programEnds, &application, &QCoreApplication::exit);
    program.start();
    return application.exec();
}
