/*
 * Takes the program's start from the licence notice through the login to the start menu, with a
 * real StartupSequence and session, a prompter that follows a script and a window that records
 * what is asked of it. The data tree is installed once; init then copies the files and builds
 * session, window, sequence and signal spy in that order. A test prepares files or state first,
 * then calls begin, confirm and typePassword in turn, since each step needs the widget that the
 * one before brings up. Results are read from the recorded calls, the prompter's messages, the
 * programEnds signal and the session.
 */
#include "app/exitconfirmation.h"
#include "app/ui/lizenzhinweis.h"
#include "app/ui/programmanmeldung.h"
#include "app/ui/startuphost.h"
#include "app/ui/startupsequence.h"
#include "calcconfig/calcconfigfiles.h"
#include "common/foldertable.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"
#include "session/datatreeinstaller.h"
#include "session/session.h"

#include "testdataroot.h"
#include "widgetlookup.h"

#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tarvin;
using tarvin::test::findButton;
using tarvin::test::findLineEdit;
using tarvin::test::TestDataRoot;

namespace {

// The main window as far as start-up sees it: it records what start-up asks of it
// and, like the real one, asks the exit question when it is about to close.
class RecordingMainWindow : public QMainWindow, public StartupHost
{
public:
    RecordingMainWindow(Session &session, Prompter &prompter)
        : m_session(session), m_prompter(prompter), m_area(new QMdiArea)
    {
        setCentralWidget(m_area);
        resize(1400, 900);
    }

    QMdiArea &area() override { return *m_area; }
    void disableMainMenus() override { calls << QStringLiteral("disableMainMenus"); }
    void enableMainMenus() override { calls << QStringLiteral("enableMainMenus"); }
    void setMenuCaptions() override
    {
        calls << QStringLiteral("setMenuCaptions");
        // Takes the text at the moment of the call. If start-up set the menu captions before it
        // had loaded the dialog texts, this would not hold the text of the chosen language and the
        // comparison with it would fail.
        loginCaptionAtMenuCaptions = m_session.texts.text(u"C00", 3);
    }
    void showFirmFolderCaption() override
    {
        calls << QStringLiteral("showFirmFolderCaption");
        setWindowTitle(m_session.state.MainWindowCaption);
    }
    void showStartMenu() override { calls << QStringLiteral("showStartMenu"); }
    void requestClose() override
    {
        // Noted before close(), which runs closeEvent and with it the exit question before it
        // returns. A call that follows a declined exit therefore lands behind this one in the
        // list.
        calls << QStringLiteral("requestClose");
        close();
    }

    // Set by init once both objects exist, because the sequence takes the window in its
    // constructor. closeEvent goes through this pointer, so it has to be set before an exit can be
    // declined.
    StartupSequence *sequence = nullptr;
    QStringList calls;
    QString loginCaptionAtMenuCaptions;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // A close event arrives accepted, so returning here lets the window close. After a no,
        // ignore() keeps the window open and makes close() return false, and the sequence is then
        // told so that it can restore the screen.
        if (ConfirmExit(m_session.texts, m_prompter))
            return;
        event->ignore();
        sequence->exitDeclined();
    }

private:
    Session &m_session;
    Prompter &m_prompter;
    QMdiArea *m_area;
};

using Snapshot = QMap<QString, QByteArray>;

// Installing takes long, so each test works on a copy of the files that start-up
// reads: the settings of QZ_INIT, the dialog texts of both languages (without
// their help pages) and the configuration of QZ_FIRM01. A file start-up misses
// would be a problem in the problem log.
void copyStartFiles(const QString &from, const QString &to)
{
    // The first alternative takes the files directly in QZ_INIT, everything below USER and the
    // files directly in the GER and ENG folders. [^/]+ stops at the next slash, so
    // QZ_INIT/DIALOG/GER/C01.GER is copied and a file one folder deeper is not. The second
    // alternative has no end anchor and so takes the whole of firmdata with its subfolders.
    static const QRegularExpression read(QStringLiteral("^QZ_INIT/([^/]+|USER/.*|DIALOG/(GER|ENG)/[^/]+)$"
                                                        "|^QZ_FIRM01/firmdata/"));
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (!read.match(relative).hasMatch())
            continue;
        const QString target = QDir(to).filePath(relative);
        // QFile::copy does not create folders, so the target's parents are made first. A failing
        // QVERIFY below leaves this helper alone: init goes on, with the test already marked as
        // failed.
        QDir().mkpath(QFileInfo(target).path());
        QVERIFY(QFile::copy(source, target));
    }
}

// Maps each path relative to the folder to the file's bytes, hidden files included. The map is
// sorted by path, so the key lists of two snapshots can be compared directly. Folders without
// files leave no trace in it, and a file that cannot be opened is left out.
Snapshot filesBelow(const QString &folder)
{
    Snapshot files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

} // namespace

class TestStartupSequence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noticeInTheLanguageOfTheFolderTable_data();
    void noticeInTheLanguageOfTheFolderTable();
    void englishChoiceLoadsEnglishDialogTexts();
    void progressLinesWithRegionalSeparator_data();
    void progressLinesWithRegionalSeparator();
    void confirmPreparesTheStart();
    void userDataFolderThatCannotBeMadeIsReported();
    void damagedPasswordTableIsReported();
    void wrongPasswordKeepsTheLogin();
    void bothEntriesOpenTheProgram_data();
    void bothEntriesOpenTheProgram();
    void loginSelectsFirm01WhateverWasUsedLast();
    void cancelOnTheLoginEndsWithoutQuestion();
    void stopThenNoShowsTheNoticeAgain();
    void stopThenYesEnds();
    void missingUserFilesEndTheProgram();
    void unusableInstallationSettingsEndTheProgram_data();
    void unusableInstallationSettingsEndTheProgram();
    void damagedSettingsNeverStopTheStart_data();
    void damagedSettingsNeverStopTheStart();
    void endingThroughTheExitQuestionWritesNothing_data();
    void endingThroughTheExitQuestionWritesNothing();
    void unshownProblemsAreLogged_data();
    void unshownProblemsAreLogged();

private:
    QString tree() const { return m_root->path(QStringLiteral("data")); }
    void setFolderTableLanguage(const QString &suffix) const;
    void begin();
    Lizenzhinweis *notice() const;
    Programmanmeldung *login() const;
    void confirm() const;
    void chooseLanguage(const QString &caption) const;
    void typePassword(const QString &password) const;
    void logIn();
    QString text(const char *block, int entry) const { return m_session.texts.text(QString::fromLatin1(block), entry); }

    TestDataRoot m_installed;
    std::unique_ptr<TestDataRoot> m_root;
    Session m_session;
    ScriptedPrompter m_prompter;
    std::unique_ptr<RecordingMainWindow> m_window;
    std::unique_ptr<StartupSequence> m_sequence;
    std::unique_ptr<QSignalSpy> m_programEnds;
};

void TestStartupSequence::initTestCase()
{
    QCOMPARE(InstallDataTree(m_installed.path(QStringLiteral("data"))), QString());
}

void TestStartupSequence::init()
{
    m_root = std::make_unique<TestDataRoot>();
    copyStartFiles(m_installed.path(QStringLiteral("data")), tree());
    // The session and the prompter are members that live through the whole run. Assigning new ones
    // keeps a language, a stop request or a queued answer of the previous test from carrying over.
    m_session = Session();
    // The path has to end in a separator, because folder names are appended to it as they are: the
    // path of QZ_FIRM01 is this text followed directly by the folder's name.
    m_session.state.DataRoot = m_root->dataRoot() + QStringLiteral("data\\");
    m_prompter = ScriptedPrompter();
    // The sequence needs the window and the window needs the sequence, so the window is built
    // first and gets its pointer afterwards. The spy is connected before begin runs and so catches
    // an end that is signalled during the start itself.
    m_window = std::make_unique<RecordingMainWindow>(m_session, m_prompter);
    m_sequence = std::make_unique<StartupSequence>(m_session, *m_window, m_prompter);
    m_window->sequence = m_sequence.get();
    m_programEnds = std::make_unique<QSignalSpy>(m_sequence.get(), &StartupSequence::programEnds);
}

// Goes in the reverse order of init: the spy and the sequence are destroyed before the window they
// work with, and the copied files go last. The default locale belongs to the whole process;
// without the reset, the separator test would pass its locale on to the tests after it.
void TestStartupSequence::cleanup()
{
    m_programEnds.reset();
    m_sequence.reset();
    m_window.reset();
    m_root.reset();
    QLocale::setDefault(QLocale::system());
}

// The suffix stands on the third line of folder.cfg, index 2. An empty suffix gives a folder table
// that names no language. The size check keeps the index inside the list.
void TestStartupSequence::setFolderTableLanguage(const QString &suffix) const
{
    QStringList lines = m_root->readLines(QStringLiteral("data/QZ_INIT/folder.cfg"));
    QVERIFY(lines.size() > 3);
    lines[2] = suffix;
    m_root->writeLines(QStringLiteral("data/QZ_INIT/folder.cfg"), lines);
}

void TestStartupSequence::begin()
{
    // A child widget counts as visible only while its window is shown, and notice() and login()
    // look for visible widgets. The window is therefore on screen before the sequence starts.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_sequence->begin();
}

// Gives the visible notice or null. The search goes through all levels below the window, so a
// notice inside an MDI subwindow is found too, while one that is hidden, or whose window is
// closed, counts as gone.
Lizenzhinweis *TestStartupSequence::notice() const
{
    for (Lizenzhinweis *notice : m_window->findChildren<Lizenzhinweis *>()) {
        if (notice->isVisible())
            return notice;
    }
    return nullptr;
}

Programmanmeldung *TestStartupSequence::login() const
{
    for (Programmanmeldung *dialog : m_window->findChildren<Programmanmeldung *>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void TestStartupSequence::confirm() const
{
    QVERIFY(notice());
    for (QPushButton *button : notice()->findChildren<QPushButton *>()) {
        if (button->text().startsWith(QStringLiteral("Start:"))) {
            // The click is carried out before mouseClick returns and may take the notice and its
            // buttons away, so the loop has to end right after it. QFAIL is reached only when no
            // caption has the prefix.
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL("the notice has no confirm button");
}

void TestStartupSequence::chooseLanguage(const QString &caption) const
{
    QVERIFY(notice());
    QTest::mouseClick(findButton(*notice(), caption), Qt::LeftButton);
}

void TestStartupSequence::typePassword(const QString &password) const
{
    QVERIFY(login());
    // The box is looked up by entry 2 of C00, so the dialog has to show the texts the session
    // holds now. Clearing it first removes the rejected password that a failed attempt leaves
    // behind.
    QLineEdit *box = findLineEdit(*login(), text("C00", 2));
    QVERIFY(box);
    box->clear();
    QTest::keyClicks(box, password);
    QTest::mouseClick(findButton(*login(), QStringLiteral("OK")), Qt::LeftButton);
}

void TestStartupSequence::logIn()
{
    begin();
    confirm();
    // The entry has to be read after confirm, because the password table is filled while the start
    // is prepared; init has left the session new before that.
    typePassword(m_session.passwords.Entry[70]);
    QVERIFY(m_window->calls.contains(QStringLiteral("showStartMenu")));
}

void TestStartupSequence::noticeInTheLanguageOfTheFolderTable_data()
{
    // The word missing is a marker for removing folder.cfg and is not written to it. The last two
    // rows, an empty suffix and no file at all, both expect German, the language start-up takes
    // when the table names none.
    QTest::addColumn<QString>("folderTable");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("option");
    QTest::newRow("English") << ".ENG" << ".ENG" << "English";
    QTest::newRow("German") << ".GER" << ".GER" << "Deutsch";
    QTest::newRow("no language") << "" << ".GER" << "Deutsch";
    QTest::newRow("no folder table") << "missing" << ".GER" << "Deutsch";
}

void TestStartupSequence::noticeInTheLanguageOfTheFolderTable()
{
    QFETCH(QString, folderTable);
    QFETCH(QString, language);
    QFETCH(QString, option);
    if (folderTable == QLatin1String("missing"))
        QVERIFY(QFile::remove(m_root->path(QStringLiteral("data/QZ_INIT/folder.cfg"))));
    else
        setFolderTableLanguage(folderTable);
    m_session.state.FormColour = 0;
    begin();
    QCOMPARE(m_window->calls, QStringList{QStringLiteral("disableMainMenus")});
    QVERIFY(notice());
    QCOMPARE(m_session.state.LanguageSuffix, language);
    QCOMPARE(notice()->chosenLanguage(), language);
    QVERIFY(findButton(*notice(), option)->isChecked());
    QCOMPARE(m_session.state.FormColour, quint32(0xFFC0C0));
    QVERIFY(m_prompter.asked().isEmpty());
}

void TestStartupSequence::englishChoiceLoadsEnglishDialogTexts()
{
    // Starts from German, so that English can only come from the click. The choice changes the
    // suffix and the notice's own button at once, before confirm is pressed.
    setFolderTableLanguage(QStringLiteral(".GER"));
    begin();
    chooseLanguage(QStringLiteral("English"));
    QCOMPARE(m_session.state.LanguageSuffix, QStringLiteral(".ENG"));
    QVERIFY(findButton(*notice(), QStringLiteral("Start: I accept the licence agreements!")));
    confirm();
    QVERIFY(login());

    // A second session loads the English texts straight from the same files and serves as the
    // measure. The check for a non-empty text matters: without it, two sessions that had loaded
    // nothing would agree as well.
    Session english;
    english.state.DataRoot = m_session.state.DataRoot;
    english.state.LanguageSuffix = QStringLiteral(".ENG");
    LoadDialogTexts(english.state, english.texts, english.config);
    QVERIFY(!english.texts.text(u"C00", 4).isEmpty());
    QCOMPARE(m_session.state.LanguageSuffix, QStringLiteral(".ENG"));
    QCOMPARE(m_session.texts.text(u"C00", 4), english.texts.text(u"C00", 4));
    QVERIFY(findButton(*login(), english.texts.text(u"C00", 4)));
    QCOMPARE(m_window->loginCaptionAtMenuCaptions, english.texts.text(u"C00", 3));
}

void TestStartupSequence::progressLinesWithRegionalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
}

void TestStartupSequence::progressLinesWithRegionalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QLocale::setDefault(locale);
    begin();
    confirm();
    QVERIFY(login());
    // Digits, the separator and exactly two decimals, such as 0,03 in German and 0.03 in English.
    // Escaping matters for the point, which would otherwise match a comma too.
    const QString duration = QStringLiteral("\\d+") + QRegularExpression::escape(separator) + QStringLiteral("\\d\\d");
    // A single arg call replaces %1 in all three places and so gives three groups in the order of
    // the lines. The anchors make these lines the whole progress text, so an extra or absent line
    // fails.
    const QRegularExpression lines(QStringLiteral("^(%1) ok: read: user\n(%1) ok: read: config settings\n"
                                                  "(%1) ok: read: dialog$")
                                       .arg(duration));
    const QString progress = login()->findChild<QPlainTextEdit *>()->toPlainText();
    const QRegularExpressionMatch match = lines.match(progress);
    QVERIFY2(match.hasMatch(), qPrintable(progress));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(match.captured(i), m_session.state.StartDurations[i]);
    for (int i = 2; i <= 4; ++i)
        QVERIFY(m_session.state.StartTimes[i] >= m_session.state.StartTimes[i - 1]);
}

void TestStartupSequence::confirmPreparesTheStart()
{
    // removeRecursively also succeeds when the folder is not there. Either way the start begins
    // without it, and the folder found below was made by the start.
    QVERIFY(QDir(m_root->path(QStringLiteral("data/QZ_USERDATASAVE"))).removeRecursively());
    m_session.state.GridFontSize = 0;
    begin();
    confirm();
    QVERIFY(login());
    QVERIFY(!notice());
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("data/QZ_USERDATASAVE"))).isDir());
    QCOMPARE(m_session.state.StartDirectory, QDir::toNativeSeparators(QDir::currentPath()));
    QCOMPARE(m_session.state.GridFontSize, 2);
    QVERIFY(m_session.config.WaehrungsEinheit == NumberOrText(QStringLiteral("EUR")));
    QCOMPARE(m_session.config.TausenderTrennung, QStringLiteral("."));
    QCOMPARE(m_session.users.UserCount, qint16(1));
    QVERIFY(!m_session.installation.InitialPassword70.isEmpty());
    QCOMPARE(m_session.passwords.Entry[70], m_session.installation.InitialPassword70);
    QCOMPARE(m_session.passwords.Entry[50], m_session.installation.InitialPassword50);
    QCOMPARE(m_window->calls, (QStringList{QStringLiteral("disableMainMenus"), QStringLiteral("setMenuCaptions")}));
    QVERIFY(!m_window->loginCaptionAtMenuCaptions.isEmpty());
    QVERIFY(m_prompter.asked().isEmpty());
}

void TestStartupSequence::userDataFolderThatCannotBeMadeIsReported()
{
    // A plain file under the folder's name makes creating the folder fail. This is reported once
    // and the start goes on to the login, whereas absent user files end the program.
    m_root->writeBytes(QStringLiteral("data/QZ_USERDATASAVE"), "a file in the folder's place");
    begin();
    confirm();
    QCOMPARE(m_prompter.asked().size(), 1);
    QVERIFY2(m_prompter.asked().first().text.contains(QStringLiteral("QZ_USERDATASAVE")),
             qPrintable(m_prompter.asked().first().text));
    QVERIFY(login());
    QCOMPARE(m_programEnds->count(), 0);
}

void TestStartupSequence::damagedPasswordTableIsReported()
{
    m_root->writeBytes(QStringLiteral("data/QZ_INIT/tarvin_01.cfg"), QByteArray("\x08\x00", 2));
    begin();
    confirm();
    QCOMPARE(m_prompter.asked().size(), 1);
    QVERIFY2(m_prompter.asked().first().text.contains(QStringLiteral("tarvin_01.cfg")),
             qPrintable(m_prompter.asked().first().text));
    QVERIFY(login());
    QCOMPARE(m_programEnds->count(), 0);
}

void TestStartupSequence::wrongPasswordKeepsTheLogin()
{
    begin();
    confirm();
    QVERIFY(QTest::qWaitFor([this] { return login() && QApplication::activeWindow() == login(); }));
    // Lower case makes the password wrong only if entry 70 contains a capital letter. The row of
    // checks below then also shows that the login tells upper from lower case.
    typePassword(m_session.passwords.Entry[70].toLower());
    QVERIFY(login());
    QCOMPARE(m_prompter.asked().size(), 1);
    QCOMPARE(m_prompter.asked().first().title, text("C00", 6));
    QCOMPARE(m_prompter.asked().first().text, text("C00", 5));
    QLineEdit *box = findLineEdit(*login(), text("C00", 2));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), m_session.passwords.Entry[70].toLower());
    QVERIFY(!m_window->calls.contains(QStringLiteral("showStartMenu")));

    typePassword(m_session.passwords.Entry[70]);
    QVERIFY(!login());
    QCOMPARE(m_window->calls.last(), QStringLiteral("showStartMenu"));
}

void TestStartupSequence::bothEntriesOpenTheProgram_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("entry 50") << 50;
    QTest::newRow("entry 70") << 70;
}

void TestStartupSequence::bothEntriesOpenTheProgram()
{
    QFETCH(int, entry);
    m_session.state.EditorDocked = 1;
    begin();
    confirm();
    typePassword(m_session.passwords.Entry[entry]);
    QVERIFY(!login());
    // The master-data editor opens maximised after a login.
    QCOMPARE(m_session.state.EditorDocked, qint16(0));
    QCOMPARE(m_window->calls, (QStringList{QStringLiteral("disableMainMenus"), QStringLiteral("setMenuCaptions"),
                                           QStringLiteral("showFirmFolderCaption"), QStringLiteral("showStartMenu")}));
    QCOMPARE(m_programEnds->count(), 0);
    QVERIFY(m_prompter.asked().isEmpty());
}

void TestStartupSequence::loginSelectsFirm01WhateverWasUsedLast()
{
    m_session.state.FirmFolderIndex = 1;
    SelectFirmFolder(m_session.state);
    logIn();
    QCOMPARE(m_session.state.FirmFolderIndex, qint16(2));
    QVERIFY(m_session.state.FirmFolderPath.endsWith(QStringLiteral("QZ_FIRM01")));
    QCOMPARE(m_window->windowTitle(), m_session.state.MainWindowCaption);

    // Reads the configuration a second time from the state the login left, so it goes to the same
    // folder. Its own prompter keeps any question out of m_prompter, and the read has to come back
    // without problems.
    Session firm01;
    firm01.state = m_session.state;
    ScriptedPrompter silent;
    QVERIFY(ReadCalcConfig(firm01.state, firm01.config, MissingConfigFileQuestion(m_session.texts), silent).problems.isEmpty());
    QVERIFY(m_session.config == firm01.config);
    QCOMPARE(m_session.moduleSettings.EditMode, 2.0);
}

void TestStartupSequence::cancelOnTheLoginEndsWithoutQuestion()
{
    begin();
    confirm();
    QTest::mouseClick(findButton(*login(), text("C00", 4)), Qt::LeftButton);
    QCOMPARE(m_programEnds->count(), 1);
    QCOMPARE(m_programEnds->first().first().toInt(), 0);
    QVERIFY(!login());
    QVERIFY(m_prompter.asked().isEmpty());
    QVERIFY(!m_window->calls.contains(QStringLiteral("showStartMenu")));
}

void TestStartupSequence::stopThenNoShowsTheNoticeAgain()
{
    begin();
    // The answer is queued before the click, because the click runs straight through requestClose,
    // close() and closeEvent to the question before it returns.
    m_prompter.queue(PromptAnswer::No);
    QTest::mouseClick(findButton(*notice(), QStringLiteral("STOP")), Qt::LeftButton);
    QCOMPARE(m_window->calls.last(), QStringLiteral("requestClose"));
    QCOMPARE(m_prompter.asked().size(), 1);
    QCOMPARE(m_prompter.asked().first().buttons, PromptButtons::YesNo);
    QVERIFY(m_window->isVisible());
    QVERIFY(notice());
    QVERIFY(findButton(*notice(), QStringLiteral("STOP"))->isVisible());
    QCOMPARE(m_programEnds->count(), 0);

    // Once through the start, declining the exit question keeps the screen as it is.
    confirm();
    typePassword(m_session.passwords.Entry[70]);
    m_prompter.queue(PromptAnswer::No);
    // False because closeEvent ignored the event. asked() counts from the start of the test, so
    // the 2 below is one question for STOP and one for this close.
    QVERIFY(!m_window->close());
    QVERIFY(!notice());
    QCOMPARE(m_prompter.asked().size(), 2);
}

void TestStartupSequence::stopThenYesEnds()
{
    begin();
    m_prompter.queue(PromptAnswer::Yes);
    QTest::mouseClick(findButton(*notice(), QStringLiteral("STOP")), Qt::LeftButton);
    QCOMPARE(m_prompter.asked().size(), 1);
    QVERIFY(!m_window->isVisible());
    QVERIFY(!notice());
    QVERIFY(m_session.state.StopRequested);
}

void TestStartupSequence::missingUserFilesEndTheProgram()
{
    QVERIFY(QFile::remove(m_root->path(QStringLiteral("data/QZ_INIT/tarvin_10.cfg"))));
    // A start without user files needs both files to be absent. tarvin_10.cfg was removed above;
    // this one is expected not to be in the copy in the first place.
    QVERIFY(!QFile::exists(m_root->path(QStringLiteral("data/QZ_INIT/tarvin_00.cfg"))));
    begin();
    confirm();
    QCOMPARE(m_prompter.asked().size(), 1);
    const PromptMessage &message = m_prompter.asked().first();
    QCOMPARE(message.title, QStringLiteral("TARVIN: Hinweis "));
    QVERIFY(message.text.startsWith(QStringLiteral("Benutzerverwaltung nicht korrekt!")));
    QVERIFY2(message.text.contains(QStringLiteral("tarvin_10.cfg")), qPrintable(message.text));
    QCOMPARE(m_programEnds->count(), 1);
    QCOMPARE(m_programEnds->first().first().toInt(), 1);
    QVERIFY(!login());
    QVERIFY(!notice());
}

void TestStartupSequence::unusableInstallationSettingsEndTheProgram_data()
{
    QTest::addColumn<QString>("removedKey");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing file") << "" << "installation.cfg";
    QTest::newRow("missing key") << "InitialPassword70" << "InitialPassword70";
}

void TestStartupSequence::unusableInstallationSettingsEndTheProgram()
{
    QFETCH(QString, removedKey);
    QFETCH(QString, named);
    const QString file = QStringLiteral("data/QZ_INIT/installation.cfg");
    if (removedKey.isEmpty()) {
        QVERIFY(QFile::remove(m_root->path(file)));
    } else {
        QStringList lines = m_root->readLines(file);
        // The equals sign is part of the comparison, so a longer key that begins with the same
        // letters stays in the file.
        lines.removeIf([&](const QString &line) { return line.startsWith(removedKey + QLatin1Char('=')); });
        m_root->writeLines(file, lines);
    }
    begin();
    confirm();
    QCOMPARE(m_prompter.asked().size(), 1);
    const PromptMessage &message = m_prompter.asked().first();
    QVERIFY2(message.text.contains(QStringLiteral("installation.cfg")), qPrintable(message.text));
    QVERIFY2(message.text.contains(named), qPrintable(message.text));
    QCOMPARE(message.icon, PromptIcon::Critical);
    QCOMPARE(m_programEnds->count(), 1);
    QCOMPARE(m_programEnds->first().first().toInt(), 1);
    QVERIFY(!login());
    QVERIFY(!notice());
    // The count is 1 after a complete preparation, so 0 shows that the start ended before it took
    // over any users.
    QCOMPARE(m_session.users.UserCount, qint16(0));
}

void TestStartupSequence::damagedSettingsNeverStopTheStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("folder.cfg damaged") << "QZ_INIT/folder.cfg" << QByteArray("\xff\x00\x01garbage", 10);
    QTest::newRow("folder.cfg short") << "QZ_INIT/folder.cfg" << QByteArray("x\r\n");
    QTest::newRow("config.cfi damaged") << "QZ_INIT/USER/config.cfi" << QByteArray("\"abc\"\r\n\x00\xff\r\n", 12);
    QTest::newRow("config.cfi missing") << "QZ_INIT/USER/config.cfi" << QByteArray();
}

void TestStartupSequence::damagedSettingsNeverStopTheStart()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    const QString path = QStringLiteral("data/") + file;
    if (content.isEmpty())
        QVERIFY(QFile::remove(m_root->path(path)));
    else
        m_root->writeBytes(path, content);
    logIn();
    QCOMPARE(m_programEnds->count(), 0);
    QCOMPARE(m_session.state.LanguageSuffix, QStringLiteral(".GER"));
    QCOMPARE(m_session.state.GridFontSize, 2);
    QVERIFY(m_prompter.asked().isEmpty());
}

void TestStartupSequence::endingThroughTheExitQuestionWritesNothing_data()
{
    QTest::addColumn<bool>("throughStop");
    QTest::newRow("after login") << false;
    QTest::newRow("STOP on the notice") << true;
}

void TestStartupSequence::endingThroughTheExitQuestionWritesNothing()
{
    QFETCH(bool, throughStop);
    // The snapshots hold names and bytes, so an added, removed or rewritten file shows. The three
    // checks below make sure that these files are in the copy, since a file absent from both
    // snapshots would prove nothing.
    const Snapshot before = filesBelow(tree());
    QVERIFY(before.contains(QStringLiteral("QZ_INIT/tarvin_01.cfg")));
    QVERIFY(before.contains(QStringLiteral("QZ_INIT/USER/config.cfi")));
    QVERIFY(before.contains(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg")));
    if (throughStop) {
        begin();
        QTest::mouseClick(findButton(*notice(), QStringLiteral("STOP")), Qt::LeftButton);
    } else {
        logIn();
        QVERIFY(m_window->close());
    }
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_prompter.asked().size(), 1);
    const Snapshot after = filesBelow(tree());
    QCOMPARE(after.keys(), before.keys());
    QVERIFY(after == before);
}

void TestStartupSequence::unshownProblemsAreLogged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line"); // 0: the file is removed
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("reason");
    // The value 40000 is above 32767, the largest a 16-bit integer holds, so the line is there but
    // its value is refused. Lines are counted from 1, as in the problem texts; the test takes 17
    // to index 16.
    QTest::newRow("folder table, read before the notice")
        << "QZ_INIT/folder.cfg" << 17 << "\"40000\"" << "line 17: the value is out of range and was not taken";
    QTest::newRow("dialog texts, read before the login") << "QZ_INIT/DIALOG/GER/C01.GER" << 0 << "" << "file not found";
    QTest::newRow("configuration of QZ_FIRM01, read at the login")
        << "QZ_FIRM01/firmdata/BRESOL20_CFG_01.cfg" << 20 << "\"40000\""
        << "line 20: the value is out of range and was not taken";
    QTest::newRow("program settings, read at the login")
        << "QZ_INIT/USER/config.cfi" << 17 << "\"40000\"" << "line 17: the value is out of range and was not taken";
}

void TestStartupSequence::unshownProblemsAreLogged()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, content);
    QFETCH(QString, reason);
    const QString path = QStringLiteral("data/") + file;
    if (line == 0) {
        QVERIFY(QFile::remove(m_root->path(path)));
    } else {
        QStringList lines = m_root->readLines(path);
        lines[line - 1] = content;
        m_root->writeLines(path, lines);
    }
    const QString log = QStringLiteral("data/QZ_INIT/USER/problems.log");
    m_root->writeLines(log, {QStringLiteral("an earlier start")});
    logIn();

    QVERIFY(m_prompter.asked().isEmpty());
    // The dialog blocks are read twice, so their problems are logged twice.
    const QStringList logged = m_root->readLines(log);
    QCOMPARE(logged.first(), QStringLiteral("an earlier start"));
    QVERIFY(logged.size() > 1);
    const QString text = QDir::toNativeSeparators(m_root->path(path)) + QStringLiteral(": ") + reason;
    // An entry is the date, T, the time to the second, then Z or an offset such as +01:00, a blank
    // and the problem. The path and the reason are escaped because backslashes and dots have a
    // meaning of their own in a pattern.
    const QRegularExpression problem(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d) ")
                                     + QRegularExpression::escape(text) + QLatin1Char('$'));
    // Goes through all entries after the first, so a different problem logged by the same start
    // fails the test as well.
    for (const QString &entry : logged.mid(1))
        QVERIFY2(problem.match(entry).hasMatch(), qPrintable(entry));
}

QTEST_MAIN(TestStartupSequence)
#include "tst_startupsequence.moc"
