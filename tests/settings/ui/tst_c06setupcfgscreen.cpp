/*
 * Works the C06 screen through its buttons and boxes and checks memory, files and messages at the
 * two levels where input can be confirmed. The password panel has its own OK, which changes the
 * password table in memory at once; only the OK of the screen writes config.cfi and then
 * tarvin_01.cfg. The screen's cancel has to undo both, including a file that a failed OK had
 * already written. A test sets up the session first, opens the screen and then uses the lookup
 * helpers, which search the opened screen.
 */
#include "settings/configmodulesettings.h"
#include "settings/passwordtable.h"
#include "settings/textscrambler.h"
#include "settings/ui/c06setupcfgscreen.h"

#include "../testinstallation.h"
#include "screenbench.h"
#include "widgetlookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// These captions are the keys by which findLineEdit finds the three password boxes, so they have
// to match the texts on the screen exactly.
const QString kOldCaption = QStringLiteral("Bisheriges Kennwort eingeben");
const QString kNewCaption = QStringLiteral("Neues Kennwort f\u00FCr dieses Konfigurationsprogramm");
const QString kRepeatCaption = QStringLiteral("Bitte neues Kennwort wiederholen");

} // namespace

class TestC06SetupCfgScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadShowsTheSettings();
    void passwordChange_data();
    void passwordChange();
    void passwordBoxesAreMaskedAndHoldEightCharacters();
    void panelCancelHidesPanelAndMessage();
    void cancelAfterAChangeRestoresThePassword();
    void okWritesSettingsAndPasswordTable();
    void writeFailureKeepsTheScreenOpen();
    void cancelAfterAFailedOkRestoresMemoryAndFiles_data();
    void cancelAfterAFailedOkRestoresMemoryAndFiles();

private:
    C06SetupCfgScreen *openScreen();
    QPushButton *button(const QString &name) const;
    QWidget *panel() const;
    QLabel *message() const;
    void typePasswords(const QString &oldPassword, const QString &newPassword, const QString &repetition);

    std::unique_ptr<ScreenBench> m_bench;
    // Set by openScreen; the helpers below use it without a check and work only after that call.
    C06SetupCfgScreen *m_screen = nullptr;
};

// The installation's passwords, and a folder for config.cfi.
void TestC06SetupCfgScreen::init()
{
    m_bench = std::make_unique<ScreenBench>(QSize(1200, 800));
    QVERIFY(m_bench->exposed());
    QVERIFY(QDir().mkpath(m_bench->root.path(QStringLiteral("QZ_INIT/USER"))));
    Session &session = m_bench->session;
    // Entry 70 is the password that the panel asks for and replaces. Entries 50 and 1 are there to
    // show that a change leaves the rest of the table alone.
    session.installation = TestInstallation::settings();
    session.passwords.Entry[50] = TestInstallation::password50();
    session.passwords.Entry[70] = TestInstallation::password70();
    session.passwords.Entry[1] = QStringLiteral("417_fx@Q");
}

void TestC06SetupCfgScreen::cleanup()
{
    m_bench.reset();
}

C06SetupCfgScreen *TestC06SetupCfgScreen::openScreen()
{
    m_screen = new C06SetupCfgScreen(m_bench->session, m_bench->host);
    m_screen->open();
    return m_screen;
}

QPushButton *TestC06SetupCfgScreen::button(const QString &name) const
{
    return m_screen->findChild<QPushButton *>(name);
}

// The panel is reached as the parent of the box for the old password, so that box has to stay a
// direct child of the panel widget.
QWidget *TestC06SetupCfgScreen::panel() const
{
    return findLineEdit(*m_screen, kOldCaption)->parentWidget();
}

QLabel *TestC06SetupCfgScreen::message() const
{
    return m_screen->findChild<QLabel *>(QStringLiteral("message"));
}

// Opens the panel, fills the three boxes and confirms with the panel's own OK, not with the
// screen's. Typing adds to what a box already holds, so the result is as given only if the boxes
// are empty, as on a newly opened screen.
void TestC06SetupCfgScreen::typePasswords(const QString &oldPassword, const QString &newPassword,
                                          const QString &repetition)
{
    button(QStringLiteral("newPassword"))->click();
    QVERIFY(panel()->isVisible());
    QTest::keyClicks(findLineEdit(*m_screen, kOldCaption), oldPassword);
    QTest::keyClicks(findLineEdit(*m_screen, kNewCaption), newPassword);
    QTest::keyClicks(findLineEdit(*m_screen, kRepeatCaption), repetition);
    button(QStringLiteral("panelOk"))->click();
}

void TestC06SetupCfgScreen::loadShowsTheSettings()
{
    m_bench->session.state.GridFontSize = 1;
    // The outer blanks must be gone when the path is shown, but the quotes belong to the value and
    // stay.
    m_bench->session.moduleSettings.PdfProgramPath = QStringLiteral("  \"/opt/pdf/viewer\"  ");
    openScreen();

    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C06: Grundkonfiguration f\u00FCr das Konfigurationsprogramm"));
    // Size value 1 stands for 10 PT. The 8 PT button stands for 0, as the test of OK shows.
    QCOMPARE(findButton<QRadioButton>(*m_screen, QStringLiteral("Arial, 10 PT"))->isChecked(), true);
    QCOMPARE(findButton<QRadioButton>(*m_screen, QStringLiteral("Arial, 8 PT"))->isChecked(), false);
    QCOMPARE(m_screen->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("\"/opt/pdf/viewer\""));
    QVERIFY(!panel()->isVisible());
    QVERIFY(!message()->isVisible());
    // Opening this screen must leave the menus alone: no call to disable them may be recorded.
    QVERIFY(m_bench->menus.calls.isEmpty());

    // Centred in the main window's inner area.
    const QRect window = m_screen->subWindow()->geometry();
    // Integer arithmetic drops halves both in QRect::center() and in the division by 2, so exact
    // centring can still differ by a pixel; two are allowed.
    QVERIFY(qAbs(window.center().x() - m_bench->area.viewport()->width() / 2) <= 2);
    QVERIFY(qAbs(window.center().y() - m_bench->area.viewport()->height() / 2) <= 2);
}

void TestC06SetupCfgScreen::passwordChange_data()
{
    // The first three columns are typed into the panel. The column entry70 is what the table must
    // hold afterwards: the new password if it was accepted, otherwise the unchanged old one.
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("repetition");
    QTest::addColumn<QString>("entry70");
    QTest::addColumn<QString>("shown"); // empty: no message, the panel closed

    const QString admin = TestInstallation::password70();
    // This row and the next mark the ends of the accepted length, 4 and 8 characters. Longer input
    // cannot occur, because the boxes stop at eight.
    QTest::newRow("four characters are accepted") << admin << "neu4" << "neu4" << "neu4" << "";
    QTest::newRow("eight characters are accepted") << admin << "Werk-Sd8" << "Werk-Sd8" << "Werk-Sd8" << "";
    // One character below the limit. The message ends with the number of characters typed, here 3,
    // and in the next row 0.
    QTest::newRow("three characters are too few")
        << admin << "abc" << "abc" << admin << "Neues Kennwort: Zu wenig Zeichen: 3";
    QTest::newRow("nothing typed") << admin << "" << "" << admin << "Neues Kennwort: Zu wenig Zeichen: 0";
    // Both texts have six characters and so pass the length check; only the difference in the last
    // one can cause the refusal.
    QTest::newRow("repetition differs")
        << admin << "neu-12" << "neu-13" << admin << "Neues Kennwort: Falsche Wiederholung";
    // This row tests letter case only as long as password70() contains a capital letter; without
    // one, toLower() would return the right password.
    QTest::newRow("old password in other letter case")
        << admin.toLower() << "neu4" << "neu4" << admin << "Altes Kennwort: Falsch";
    // The password of entry 50 is in the table too, but it does not count as the old password
    // here.
    QTest::newRow("entry 50 does not allow a change")
        << TestInstallation::password50() << "neu4" << "neu4" << admin << "Altes Kennwort: Falsch";
    // Five characters and a matching repetition satisfy the other checks, so the comma alone must
    // lead to the refusal.
    QTest::newRow("a character the table cannot store")
        << admin << "ab,cd" << "ab,cd" << admin << "Neues Kennwort: Unzul\u00E4ssiges Zeichen";
}

void TestC06SetupCfgScreen::passwordChange()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, repetition);
    QFETCH(QString, entry70);
    QFETCH(QString, shown);

    openScreen();
    typePasswords(oldPassword, newPassword, repetition);

    QCOMPARE(m_bench->session.passwords.Entry[70], entry70);
    QCOMPARE(m_bench->session.passwords.Entry[50], TestInstallation::password50());
    // Panel and message go together: a refusal leaves both visible, an accepted change hides both.
    QCOMPARE(panel()->isVisible(), !shown.isEmpty());
    QCOMPARE(message()->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(message()->text(), shown);
    // The two boxes for the new password are emptied whether it was accepted or refused, so a
    // second attempt starts with a fresh entry.
    QVERIFY(findLineEdit(*m_screen, kNewCaption)->text().isEmpty());
    QVERIFY(findLineEdit(*m_screen, kRepeatCaption)->text().isEmpty());
    // The old password is kept only while it was right and the new one was refused.
    const bool oldKept = oldPassword == TestInstallation::password70() && !shown.isEmpty();
    // QString() is a null string, but Qt treats it as equal to the empty text of a cleared box.
    QCOMPARE(findLineEdit(*m_screen, kOldCaption)->text(), oldKept ? oldPassword : QString());
    // Nothing is written before the screen's OK.
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_01.cfg"))));
}

void TestC06SetupCfgScreen::passwordBoxesAreMaskedAndHoldEightCharacters()
{
    openScreen();
    button(QStringLiteral("newPassword"))->click();
    for (const QString &caption : {kOldCaption, kNewCaption, kRepeatCaption}) {
        QLineEdit *box = findLineEdit(*m_screen, caption);
        QVERIFY2(box, qPrintable(caption));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        // The style is asked with the box itself as argument, since a style may answer differently
        // for each widget. The hint is the character's Unicode value, hence the conversion to
        // QChar.
        QCOMPARE(QChar(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box)),
                 QLatin1Char('*'));
        // Ten characters are typed and the first eight must remain; the surplus is dropped at the
        // end.
        QTest::keyClicks(box, QStringLiteral("1234567890"));
        QCOMPARE(box->text(), QStringLiteral("12345678"));
    }
}

void TestC06SetupCfgScreen::panelCancelHidesPanelAndMessage()
{
    openScreen();
    // A wrong old password is the way to get the message and the open panel that the cancel button
    // then has to remove.
    typePasswords(QStringLiteral("falsch"), QStringLiteral("neu4"), QStringLiteral("neu4"));
    QVERIFY(message()->isVisible());
    button(QStringLiteral("panelCancel"))->click();
    QVERIFY(!panel()->isVisible());
    QVERIFY(!message()->isVisible());
    QVERIFY(m_screen->isVisible());
    QCOMPARE(m_bench->session.passwords.Entry[70], TestInstallation::password70());
}

void TestC06SetupCfgScreen::cancelAfterAChangeRestoresThePassword()
{
    m_bench->session.moduleSettings.PdfProgramPath = QStringLiteral("/usr/bin/alt");
    openScreen();
    typePasswords(TestInstallation::password70(), QStringLiteral("neu4"), QStringLiteral("neu4"));
    // The panel's OK has already changed the table in memory. Without this check, the restored
    // password below could also mean that the change never took place.
    QCOMPARE(m_bench->session.passwords.Entry[70], QStringLiteral("neu4"));
    findButton<QRadioButton>(*m_screen, QStringLiteral("Arial, 8 PT"))->click();

    button(QStringLiteral("cancel"))->click();

    QCOMPARE(m_bench->session.passwords.Entry[70], TestInstallation::password70());
    QVERIFY(PasswordOpensProgram(m_bench->session.passwords, TestInstallation::password70()));
    QVERIFY(!PasswordOpensProgram(m_bench->session.passwords, QStringLiteral("neu4")));
    // The value 2 was there before the click on 8 PT; had that choice been kept, it would be 0.
    QCOMPARE(m_bench->session.state.GridFontSize, 2);
    QCOMPARE(m_bench->session.moduleSettings.PdfProgramPath, QStringLiteral("/usr/bin/alt"));
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_01.cfg"))));
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/USER/config.cfi"))));
    QCOMPARE(m_bench->startMenus, 1);
    // The closed screen may leave the list only when the event loop runs, so the comparison is
    // repeated until C01 is the only screen left.
    QTRY_COMPARE(m_bench->openScreens(), QStringList{QStringLiteral("C01")});
    QVERIFY(m_bench->menus.calls.isEmpty());
}

void TestC06SetupCfgScreen::okWritesSettingsAndPasswordTable()
{
    openScreen();
    typePasswords(TestInstallation::password70(), QStringLiteral("Neu-77"), QStringLiteral("Neu-77"));
    findButton<QRadioButton>(*m_screen, QStringLiteral("Arial, 8 PT"))->click();
    const QString source = QStringLiteral("Quelle f\u00FCr alternatives PDF-Programm");
    QToolButton *take = nullptr;
    // The button is recognised by its accessible name. If none matches, the pointer stays null and
    // the check after the loop fails before the click.
    for (QToolButton *candidate : m_screen->findChildren<QToolButton *>())
        if (candidate->accessibleName() == source)
            take = candidate;
    QVERIFY(take);
    take->click();
    const QString path = m_screen->findChild<QPlainTextEdit *>()->toPlainText();
    // A lone pair of quotes has size 2, so more than 2 means that there is a path between them.
    QVERIFY(path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')) && path.size() > 2);

    button(QStringLiteral("ok"))->click();

    QVERIFY(m_bench->prompter.asked().isEmpty());
    QCOMPARE(m_bench->session.state.GridFontSize, 0);
    const QStringList lines = m_bench->root.readLines(QStringLiteral("QZ_INIT/USER/config.cfi"));
    QCOMPARE(lines.size(), 1022);
    // Indexes count from 0: the font size is on the fourth line, in quotes, and the path on the
    // twelfth, with the quotes it already carries in the box.
    QCOMPARE(lines[3], QStringLiteral("\"0\""));
    QCOMPARE(lines[11], path);

    // A fresh read, as at the next start, accepts the new password and keeps the others.
    PasswordTable fresh;
    // The scrambler is built from the same installation settings as the session uses, so that the
    // stored table can be read back. An empty result means success.
    QVERIFY(ReadPasswordTable(m_bench->session.state, m_bench->session.installation, TextScrambler(m_bench->session.installation),
                              fresh)
                .isEmpty());
    QVERIFY(PasswordOpensProgram(fresh, QStringLiteral("Neu-77")));
    QVERIFY(!PasswordOpensProgram(fresh, TestInstallation::password70()));
    QCOMPARE(fresh.Entry[50], TestInstallation::password50());
    QCOMPARE(fresh.Entry[1], QStringLiteral("417_fx@Q"));

    QCOMPARE(m_bench->startMenus, 1);
    QTRY_COMPARE(m_bench->openScreens(), QStringList{QStringLiteral("C01")});
    QVERIFY(m_bench->menus.calls.isEmpty());
}

void TestC06SetupCfgScreen::writeFailureKeepsTheScreenOpen()
{
    // Without its folder, config.cfi cannot be written, and OK is expected to report this instead
    // of creating the folder.
    QVERIFY(QDir(m_bench->root.path(QStringLiteral("QZ_INIT/USER"))).removeRecursively());
    openScreen();
    typePasswords(TestInstallation::password70(), QStringLiteral("Neu-77"), QStringLiteral("Neu-77"));

    button(QStringLiteral("ok"))->click();

    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QVERIFY(m_bench->prompter.asked().first().text.contains(QStringLiteral("config.cfi")));
    QCOMPARE(m_bench->startMenus, 0);
    QVERIFY(m_screen->isVisible());

    // Once the folder is there again, OK saves and leaves.
    QVERIFY(QDir().mkpath(m_bench->root.path(QStringLiteral("QZ_INIT/USER"))));
    button(QStringLiteral("ok"))->click();
    // The list of messages keeps growing over the test, so a count that is still 1 means that the
    // second OK raised no message.
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QCOMPARE(m_bench->startMenus, 1);
    QVERIFY(QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/USER/config.cfi"))));
}

void TestC06SetupCfgScreen::cancelAfterAFailedOkRestoresMemoryAndFiles_data()
{
    QTest::addColumn<QString>("blocked"); // a folder in this file's place
    // The settings are written first. With config.cfi blocked, OK stops before the password table,
    // which must stay as it was.
    QTest::newRow("program settings") << "QZ_INIT/USER/config.cfi";
    // Here the settings have already been replaced when the password table fails, so cancel has to
    // write the old settings back.
    QTest::newRow("password table") << "QZ_INIT/tarvin_01.cfg";
}

// OK stops at the first file it cannot write; "Abbruch" then gives back what the
// screen opened with, also in a file the failed OK had written: at the next start
// only the passwords that opened the program before open it.
void TestC06SetupCfgScreen::cancelAfterAFailedOkRestoresMemoryAndFiles()
{
    QFETCH(QString, blocked);
    Session &session = m_bench->session;
    session.moduleSettings.PdfProgramPath = QStringLiteral("/usr/bin/alt");
    const TextScrambler scrambler(session.installation);
    // Both files are first written from the opening values, which gives the later byte comparisons
    // something to compare with. The results test as false when the write succeeded.
    QVERIFY(!WriteConfigModuleSettings(session.state, session.moduleSettings));
    QVERIFY(!WritePasswordTable(session.state, scrambler, session.passwords));
    const QString settingsFile = QStringLiteral("QZ_INIT/USER/config.cfi");
    const QString passwordFile = QStringLiteral("QZ_INIT/tarvin_01.cfg");
    const QByteArray settingsBefore = m_bench->root.readBytes(settingsFile);
    const QByteArray passwordsBefore = m_bench->root.readBytes(passwordFile);
    // The file has to go first, because mkpath fails if a file already has that name.
    QVERIFY(QFile::remove(m_bench->root.path(blocked)));
    QVERIFY(QDir().mkpath(m_bench->root.path(blocked)));

    openScreen();
    typePasswords(TestInstallation::password70(), QStringLiteral("Neu-77"), QStringLiteral("Neu-77"));
    findButton<QRadioButton>(*m_screen, QStringLiteral("Arial, 8 PT"))->click();
    // Font size and path both differ from the opening values, so a settings file written by OK
    // cannot match the bytes saved above.
    m_screen->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("/opt/pdf"));
    button(QStringLiteral("ok"))->click();
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QVERIFY(m_screen->isVisible());
    if (blocked == passwordFile)
        QVERIFY(m_bench->root.readBytes(settingsFile) != settingsBefore); // the OK wrote it
    else
        QCOMPARE(m_bench->root.readBytes(passwordFile), passwordsBefore); // stopped before it

    button(QStringLiteral("cancel"))->click();
    // The blocking folder is still in place during cancel, yet no second message may appear: the
    // count stays at the one from the failed OK.
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QCOMPARE(m_bench->startMenus, 1);
    QCOMPARE(session.passwords.Entry[70], TestInstallation::password70());
    QCOMPARE(session.state.GridFontSize, 2);
    // The font size is held in the program state as well as in the module settings, and both
    // copies have to return to 2.
    QCOMPARE(session.moduleSettings.GridFontSize, 2);
    QCOMPARE(session.moduleSettings.PdfProgramPath, QStringLiteral("/usr/bin/alt"));
    if (blocked == passwordFile)
        QCOMPARE(m_bench->root.readBytes(settingsFile), settingsBefore);
    else
        QCOMPARE(m_bench->root.readBytes(passwordFile), passwordsBefore);
}

QTEST_MAIN(TestC06SetupCfgScreen)
#include "tst_c06setupcfgscreen.moc"
