#pragma once

#include "app/ui/startform.h"
#include "app/ui/startupsequence.h"

#include <QObject>

namespace tarvin {

class Prompter;
struct Session;

// The desktop program as a whole: the main window with every screen registered and
// the start-up sequence joined to its exit question.
class DesktopProgram : public QObject
{
    Q_OBJECT

public:
    DesktopProgram(Session &session, Prompter &prompter);

    StartForm &mainWindow() { return m_mainWindow; }
    // Shows the main window maximised and begins the start-up.
    void start();

signals:
    // The program must end at once with the exit code (see StartupSequence).
    void programEnds(int exitCode);

private:
    StartForm m_mainWindow;
    StartupSequence m_startup;
};

} // namespace tarvin
