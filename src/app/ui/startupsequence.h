#pragma once

#include <QObject>
#include <QPointer>

namespace tarvin {

class Lizenzhinweis;
class Programmanmeldung;
class Prompter;
class StartupHost;
struct Session;

// Start-up from the moment the main window has its data root until the start
// menu: the terms notice with the language choice, the reading of the protected
// files, the access password, then the configuration of QZ_FIRM01. Each step is
// chained by a button of these windows.
class StartupSequence : public QObject
{
    Q_OBJECT

public:
    StartupSequence(Session &session, StartupHost &host, Prompter &prompter, QObject *parent = nullptr);

    // Disables the main menus and shows the terms notice.
    void begin();

public slots:
    // The user declined to end the program; after STOP on the notice the notice
    // comes back.
    void exitDeclined();

signals:
    // The program must end at once, without the exit question: the access
    // password was cancelled (exit code 0), or the files it cannot start without
    // are unusable (1). Connect it to QCoreApplication::exit: quit() would close
    // the main window, which asks the exit question.
    void programEnds(int exitCode);

private:
    void noticeLoad();
    void noticeLanguageChosen(const QString &languageSuffix);
    void noticeConfirm();
    void noticeStop();
    bool readProtectedFiles();
    void loginLoad();
    void loginAccepted();
    void end(int exitCode);

    // Takes the clock into StartTimes[step] and the time since the step before
    // into StartDurations[step - 1].
    void takeTime(int step);
    QString progressLines(int durations, const QString &reading) const;

    Session &m_session;
    StartupHost &m_host;
    Prompter &m_prompter;
    QPointer<Lizenzhinweis> m_notice;
    QPointer<Programmanmeldung> m_login;
};

} // namespace tarvin
