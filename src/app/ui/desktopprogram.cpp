/*
 * Builds the main window and the start-up sequence and joins them by signals before anything is
 * shown.
 */
#include "desktopprogram.h"

#include "app/ui/screenregistry.h"

namespace tarvin {

// The sequence receives a reference to the window, so m_mainWindow must stay declared first.
DesktopProgram::DesktopProgram(Session &session, Prompter &prompter)
    : m_mainWindow(session, prompter), m_startup(session, m_mainWindow, prompter)
{
    RegisterScreens(m_mainWindow.navigator(), session, m_mainWindow.host());
    connect(&m_mainWindow, &StartForm::exitDeclined, &m_startup, &StartupSequence::exitDeclined);
    connect(&m_startup, &StartupSequence::programEnds, this, &DesktopProgram::programEnds);
}

void DesktopProgram::start()
{
    m_mainWindow.showMaximized();
    m_startup.begin();
}

} // namespace tarvin
