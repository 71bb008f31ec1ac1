/*
 * Leads the program from the notice window through the password dialog to the start menu, driven
 * by the signals of those windows. Confirming the notice reads the installation settings, user
 * files and password table; then the dialog texts are loaded and the password dialog appears. An
 * accepted password selects the first firm folder, reads its configuration and opens the start
 * menu. Each step leaves its results in the session for the next, so the order of the reads is
 * fixed. A stop at the notice goes through the main window's exit question, and declining it
 * brings the notice back.
 */
#include "startupsequence.h"

#include "lizenzhinweis.h"
#include "programmanmeldung.h"
#include "startuphost.h"

#include "session/unshownproblems.h"
#include "calcconfig/calcconfigfiles.h"
#include "common/datapath.h"
#include "common/foldertable.h"
#include "common/numberform.h"
#include "common/prompter.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"
#include "session/session.h"
#include "settings/textscrambler.h"

#include <QDir>
#include <QMdiArea>
#include <QTime>

#include <array>

namespace tarvin {
namespace {

// FirmFolderIndex 1 is the sample folder, so QZ_FIRM01 has index 2.
constexpr qint16 kFirm01 = 2;
constexpr quint32 kNoticeFormColour = 0xFFC0C0;
constexpr float kSecondsPerDay = 86400;
// Exit codes handed out by programEnds: 0 when the user cancels the password dialog, 1 when the
// protected files could not be used.
constexpr int kCancelled = 0;
constexpr int kStartFailed = 1;

float secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0f;
}

// Without the option, a duration of a thousand seconds or more could be shown with a thousands
// separator.
QString durationText(float seconds)
{
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    return NumberForm::toRegional(seconds, 2, regional);
}

// The user files and the password table hold the access passwords: without the
// installation's alphabets the program cannot be opened at all.
void reportInstallationSettings(Prompter &prompter, const ReadProblems &problems)
{
    prompter.inform(kErrorTitle,
                    QStringLiteral("Program configuration was not successful - the installation settings "
                                   "cannot be used:\n")
                        + ProblemTexts(problems).join('\n'),
                    PromptIcon::Critical);
}

// The folder belongs to the calculation program, so start-up goes on without it.
void makeUserDataFolder(const ProgramState &state, Prompter &prompter)
{
    const QString folder = DataPath::toNative(state.DataRoot + QStringLiteral("QZ_USERDATASAVE"));
    // mkpath also succeeds when the folder already exists, so the warning appears only if it is
    // really unavailable.
    if (!QDir().mkpath(folder)) {
        prompter.inform(kNoticeTitle,
                        QStringLiteral("%1: the folder cannot be created").arg(QDir::toNativeSeparators(folder)),
                        PromptIcon::Warning);
    }
}

// An access password that cannot be read cannot be typed, so the administrator
// must learn why the dialog that follows refuses it.
void reportPasswordProblems(Prompter &prompter, const ReadProblems &problems)
{
    if (problems.isEmpty())
        return;
    prompter.inform(kNoticeTitle,
                    QStringLiteral("The password table could not be read or written as it should:\n")
                        + ProblemTexts(problems).join('\n'),
                    PromptIcon::Warning);
}

} // namespace

StartupSequence::StartupSequence(Session &session, StartupHost &host, Prompter &prompter, QObject *parent)
    : QObject(parent), m_session(session), m_host(host), m_prompter(prompter)
{
}

// The menus stay disabled through the whole start-up; closing the start menu enables them.
// noticeLoad stands apart because it runs again after a declined exit.
void StartupSequence::begin()
{
    m_host.disableMainMenus();
    noticeLoad();
}

void StartupSequence::noticeLoad()
{
    ProgramState &state = m_session.state;
    m_notice = new Lizenzhinweis(state.VersionText);
    state.FormColour = kNoticeFormColour;
    // The folder table is read before the language is checked, since it holds the language stored
    // by the start menu; German is taken only when there is none.
    LogUnshownProblems(state, ReadFolderTable(state));
    if (state.LanguageSuffix.isEmpty())
        state.LanguageSuffix = kGermanSuffix;
    m_notice->showLanguage(state.LanguageSuffix);
    connect(m_notice, &Lizenzhinweis::languageChosen, this, &StartupSequence::noticeLanguageChosen);
    connect(m_notice, &Lizenzhinweis::confirmed, this, &StartupSequence::noticeConfirm);
    connect(m_notice, &Lizenzhinweis::stopped, this, &StartupSequence::noticeStop);
    m_notice->showIn(m_host.area());
}

void StartupSequence::noticeLanguageChosen(const QString &languageSuffix)
{
    m_session.state.LanguageSuffix = languageSuffix;
}

void StartupSequence::noticeConfirm()
{
    ProgramState &state = m_session.state;
    // Hidden before the reading starts, so that no second confirmation or stop can come in while
    // messages are on the screen.
    m_notice->hideButtons();
    // Step 1 only starts the clock; the later steps each measure the time since the one before.
    takeTime(1);
    state.StartDirectory = QDir::toNativeSeparators(QDir::currentPath());
    state.LanguageSuffix = m_notice->chosenLanguage();
    makeUserDataFolder(state, m_prompter);
    ApplyCurrencyStartValues(m_session.config);
    state.GridFontSize = 2;
    m_notice->showProgress(progressLines(0, QStringLiteral("read: user ....")));
    if (!readProtectedFiles()) {
        end(kStartFailed);
        return;
    }
    takeTime(3);
    m_notice->showProgress(progressLines(2, QStringLiteral("read: dialog text ....")));
    m_notice->leave();
    loginLoad();
}

// The user files and the password table, with the installation's alphabets; false
// when the program must end.
bool StartupSequence::readProtectedFiles()
{
    const auto installation = ReadInstallationSettings(m_session.state.DataRoot);
    if (!installation.ok()) {
        reportInstallationSettings(m_prompter, installation.problems);
        return false;
    }
    m_session.installation = installation.settings;
    m_session.state.HelpBaseAddress = installation.settings.HelpBaseAddress;
    const TextScrambler scrambler(installation.settings);
    const ReadUserFilesResult users = ReadUserFiles(m_session.state, scrambler, m_session.users, m_prompter);
    // Logged before the check below, so that the reasons are recorded even when the program ends
    // here.
    LogUnshownProblems(m_session.state, users.problems);
    if (users.programMustEnd)
        return false;
    takeTime(2);
    m_notice->showProgress(progressLines(1, QStringLiteral("read: config settings ....")));
    reportPasswordProblems(m_prompter, ReadPasswordTable(m_session.state, installation.settings, scrambler,
                                                         m_session.passwords));
    return true;
}

void StartupSequence::noticeStop()
{
    m_notice->leave();
    // Must be set before requestClose(), because the question can be answered No within that call
    // and exitDeclined() then looks at this flag.
    m_session.state.StopRequested = true;
    m_host.requestClose();
}

void StartupSequence::exitDeclined()
{
    if (!m_session.state.StopRequested)
        return;
    // Once the notice is back, declining a later exit must not bring it again.
    m_session.state.StopRequested = false;
    noticeLoad();
}

void StartupSequence::loginLoad()
{
    // The texts must be loaded before the menu captions are set and the password dialog is built.
    LogUnshownProblems(m_session.state, LoadDialogTexts(m_session.state, m_session.texts, m_session.config));
    m_host.setMenuCaptions();
    takeTime(4);
    // The parent is the top-level window around the area, so the dialog belongs to the main window
    // and not to the area inside it.
    m_login = new Programmanmeldung(m_session, m_prompter, m_host.area().window());
    m_login->showProgress(progressLines(3, {}));
    connect(m_login, &Programmanmeldung::passwordAccepted, this, &StartupSequence::loginAccepted);
    connect(m_login, &Programmanmeldung::rejected, this, [this] { end(kCancelled); });
    m_login->show();
}

void StartupSequence::loginAccepted()
{
    ProgramState &state = m_session.state;
    // Every start begins in QZ_FIRM01; the user changes the folder in the start menu. It has to be
    // selected before the caption is shown and the firm's configuration is read.
    state.FirmFolderIndex = kFirm01;
    SelectFirmFolder(state);
    m_host.showFirmFolderCaption();
    ReadProblems problems =
        ReadCalcConfigForFirm(state, m_session.config, MissingConfigFileQuestion(m_session.texts), m_prompter).problems;
    problems += ReadDialogBlocks(state, m_session.texts);
    state.EditorDocked = 0;
    problems += ReadConfigModuleSettings(state, m_session.moduleSettings);
    LogUnshownProblems(state, problems);
    // done() is called directly because accept() is overridden to check the password: it would
    // announce the password again and lead back into this method.
    m_login->done(QDialog::Accepted);
    // This method runs inside a signal of the dialog, so the dialog may be deleted only after
    // control has returned to the event loop.
    m_login->deleteLater();
    m_host.showStartMenu();
}

// May be reached with the notice still open, after a failed read, or with the password dialog,
// after a cancel, so each is cleared away only if it is there. Ending the program is left to the
// receiver of the signal.
void StartupSequence::end(int exitCode)
{
    if (m_notice)
        m_notice->leave();
    if (m_login)
        m_login->deleteLater();
    emit programEnds(exitCode);
}

// The time of step n closes duration n - 1: with 10.00 at step 1 and 12.50 at step 2,
// StartDurations[1] becomes 2.50 seconds. The steps must be taken in order, since each needs the
// time of the one before.
void StartupSequence::takeTime(int step)
{
    ProgramState &state = m_session.state;
    state.StartTimes[step] = secondsSinceMidnight();
    if (step == 1)
        return;
    float seconds = state.StartTimes[step] - state.StartTimes[step - 1];
    // The clock starts again at 0 at midnight: from 86399.50 to 0.75 gives -86398.75, and adding a
    // day makes it 1.25 seconds.
    if (seconds < 0)
        seconds += kSecondsPerDay; // read across midnight
    state.StartDurations[step - 1] = durationText(seconds);
}

// Lists the first finished reads with their durations and then the one now running. With 1 and
// "read: config settings ....", the first line is the duration followed by " ok: read: user", the
// second the given text. The number may be at most 3, the length of the name list, and takeTime
// must already have filled those durations.
QString StartupSequence::progressLines(int durations, const QString &reading) const
{
    static const std::array<QString, 3> read{QStringLiteral("user"), QStringLiteral("config settings"),
                                             QStringLiteral("dialog")};
    QStringList lines;
    for (int i = 1; i <= durations; ++i)
        lines << m_session.state.StartDurations[i] + QStringLiteral(" ok: read: ") + read[i - 1];
    // The password dialog passes an empty text, as nothing is being read at that point, and so
    // gets no blank last line.
    if (!reading.isEmpty())
        lines << reading;
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace tarvin
