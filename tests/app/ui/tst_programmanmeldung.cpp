/*
 * Opens a login dialog on an installed set of dialog texts and checks its captions, the path and
 * account it shows, and which passwords it accepts. initTestCase() installs the data once and
 * prepares m_installed; init() copies that into m_session, so a test can alter its session without
 * affecting the next. Changes to the session or the environment have to come before openDialog(),
 * which creates the dialog. Results arrive as signals, or as messages recorded by m_prompter,
 * which stands in for real message boxes.
 */
#include "app/ui/programmanmeldung.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextfiles.h"
#include "session/datatreeinstaller.h"
#include "session/session.h"

#include "testdataroot.h"
#include "widgetlookup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using namespace tarvin;
using tarvin::test::findButton;
using tarvin::test::findLineEdit;
using tarvin::test::textsOf;

class TestProgrammanmeldung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionsFromTheDialogTexts();
    void pathInformation_data();
    void pathInformation();
    void accountOfTheWorkstation_data();
    void accountOfTheWorkstation();
    void passwordIsMasked();
    void entriesOpenTheProgram_data();
    void entriesOpenTheProgram();
    void otherTextsAreRefused_data();
    void otherTextsAreRefused();
    void enterConfirms();
    void cancelAndEscapeReject_data();
    void cancelAndEscapeReject();

private:
    void openDialog();
    QLineEdit *passwordBox() const;
    QString text(const char *block, int entry) const;

    test::TestDataRoot m_root;
    // Filled once in initTestCase() and afterwards only copied from, so the data tree need not be
    // installed and read for every test.
    Session m_installed;
    Session m_session;
    ScriptedPrompter m_prompter;
    Programmanmeldung *m_dialog = nullptr;
};

void TestProgrammanmeldung::initTestCase()
{
    // InstallDataTree() returns a problem text, and an empty one means success.
    QCOMPARE(InstallDataTree(m_root.path(QStringLiteral("data"))), QString());
    // Has to name the folder installed above, here with a trailing backslash, since the dialog
    // texts are loaded through it in the next step.
    m_installed.state.DataRoot = m_root.dataRoot() + QStringLiteral("data\\");
    m_installed.state.LanguageSuffix = QStringLiteral(".GER");
    QCOMPARE(ProblemTexts(LoadDialogTexts(m_installed.state, m_installed.texts, m_installed.config)), QStringList());
    // The only two entries filled by the test. The rows of otherTextsAreRefused_data() are mostly
    // small variations of these two texts.
    m_installed.passwords.Entry[50] = QStringLiteral("Halle-50");
    m_installed.passwords.Entry[70] = QStringLiteral("Chef-70x");
}

void TestProgrammanmeldung::init()
{
    m_session = m_installed;
    m_prompter.clear();
}

void TestProgrammanmeldung::cleanup()
{
    delete m_dialog;
    // Clearing the pointer keeps a later cleanup() from deleting the same dialog twice when a test
    // ends before it has opened one.
    m_dialog = nullptr;
}

void TestProgrammanmeldung::openDialog()
{
    m_dialog = new Programmanmeldung(m_session, m_prompter);
    m_dialog->show();
    // Keyboard focus exists only in the active window, and the tests compare focusWidget() and
    // type into the box, so activation is awaited.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_dialog; }));
}

QLineEdit *TestProgrammanmeldung::passwordBox() const
{
    // The box is looked up by its caption from the dialog texts, so the lookup follows the loaded
    // language.
    return findLineEdit(*m_dialog, text("C00", 2));
}

QString TestProgrammanmeldung::text(const char *block, int entry) const
{
    // Reads from the session that the dialog was given, so expected captions come from the loaded
    // texts and not from copies in the test.
    return m_session.texts.text(QString::fromLatin1(block), entry);
}

void TestProgrammanmeldung::captionsFromTheDialogTexts()
{
    openDialog();
    // Without this check a missing entry would be empty on both sides of the comparison below and
    // go unnoticed.
    QVERIFY(!text("C00", 3).isEmpty());
    QCOMPARE(m_dialog->windowTitle(), text("C00", 3) + QStringLiteral(" TARVIN\u00AE/BRESOL-FT-Config"));
    const QStringList labels = textsOf<QLabel>(*m_dialog);
    QVERIFY(labels.contains(text("C00", 1)));
    QVERIFY(labels.contains(text("C00", 2)));
    QVERIFY(findButton(*m_dialog, text("C00", 4)));
    // isDefault() belongs to QPushButton, hence the explicit type. Being the default button is
    // what lets Return confirm in enterConfirms().
    QVERIFY(findButton<QPushButton>(*m_dialog, QStringLiteral("OK"))->isDefault());
    QCOMPARE(textsOf<QGroupBox>(*m_dialog),
             QStringList{text("A01", 73) + QStringLiteral(" TARVIN(R)-BRESOL-FT: ")});
}

void TestProgrammanmeldung::pathInformation_data()
{
    QTest::addColumn<QString>("dataRoot");
    QTest::addColumn<QString>("lineBefore");
    QTest::addColumn<int>("entry");
    QTest::newRow("current directory") << "" << "\r\n" << 71;
    QTest::newRow("data root") << "D:\\Kalkulation\\" << "D:\\Kalkulation\\\r\n\r\n" << 72;
}

void TestProgrammanmeldung::pathInformation()
{
    QFETCH(QString, dataRoot);
    QFETCH(QString, lineBefore);
    QFETCH(int, entry);
    // The root can name a folder that does not exist, because the texts were loaded beforehand and
    // came along with the session copy.
    m_session.state.DataRoot = dataRoot;
    openDialog();
    QVERIFY(!text("A01", entry).isEmpty());
    const QLabel *path = m_dialog->findChild<QGroupBox *>()->findChild<QLabel *>();
    QCOMPARE(path->text(), lineBefore + text("A01", entry));
}

void TestProgrammanmeldung::accountOfTheWorkstation_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("USER") << QByteArray("USER") << QByteArray("USERNAME");
    QTest::newRow("USERNAME") << QByteArray("USERNAME") << QByteArray("USER");
}

void TestProgrammanmeldung::accountOfTheWorkstation()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, other);
    const QByteArray savedUser = qgetenv("USER");
    const QByteArray savedUserName = qgetenv("USERNAME");
    // Only one of the two variables stays set, so each row proves that the account is found
    // through that variable alone.
    qunsetenv(other.constData());
    qputenv(variable.constData(), "mmustermann");
    openDialog();
    // Restored before the checks, because a failing QCOMPARE leaves the function at once. The
    // dialog must have read the name by now.
    qputenv("USER", savedUser);
    qputenv("USERNAME", savedUserName);
    QLineEdit *account = findLineEdit(*m_dialog, text("C00", 1));
    QCOMPARE(account->text(), QStringLiteral("mmustermann"));
    QVERIFY(account->isReadOnly());
}

void TestProgrammanmeldung::passwordIsMasked()
{
    openDialog();
    QLineEdit *box = passwordBox();
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    // Password mode leaves the masking character to the style, so the asterisk is checked
    // separately. The box is passed along because the style can answer differently for a
    // particular widget.
    QCOMPARE(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int('*'));
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestProgrammanmeldung::entriesOpenTheProgram_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("entry 50") << 50;
    QTest::newRow("entry 70") << 70;
}

void TestProgrammanmeldung::entriesOpenTheProgram()
{
    QFETCH(int, entry);
    openDialog();
    QSignalSpy accepted(m_dialog, &Programmanmeldung::passwordAccepted);
    QTest::keyClicks(passwordBox(), m_session.passwords.Entry[entry]);
    QTest::mouseClick(findButton(*m_dialog, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(m_prompter.asked().isEmpty());
}

void TestProgrammanmeldung::otherTextsAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    // The comparison has to be exact: letter case counts, a prefix is not enough, and a trailing
    // blank is not trimmed away.
    QTest::newRow("other letter case") << "chef-70X";
    QTest::newRow("shorter") << "Chef-70";
    QTest::newRow("trailing blank") << "Halle-50 ";
    QTest::newRow("wrong") << "falsch";
    QTest::newRow("nothing") << "";
}

void TestProgrammanmeldung::otherTextsAreRefused()
{
    QFETCH(QString, typed);
    openDialog();
    QSignalSpy accepted(m_dialog, &Programmanmeldung::passwordAccepted);
    QTest::keyClicks(passwordBox(), typed);
    QTest::mouseClick(findButton(*m_dialog, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(m_dialog->isVisible());
    // The count is checked before first() is used, since first() requires a list that is not
    // empty.
    QCOMPARE(m_prompter.asked().size(), 1);
    const PromptMessage &message = m_prompter.asked().first();
    QVERIFY(!message.text.isEmpty());
    QCOMPARE(message.title, text("C00", 6));
    QCOMPARE(message.text, text("C00", 5));
    QCOMPARE(message.buttons, PromptButtons::Ok);
    // After a refusal the typed text stays and is wholly selected with the focus in the box, so
    // the next keystroke replaces it.
    QCOMPARE(QApplication::focusWidget(), passwordBox());
    QCOMPARE(passwordBox()->text(), typed);
    QCOMPARE(passwordBox()->selectedText(), typed);
}

void TestProgrammanmeldung::enterConfirms()
{
    openDialog();
    QSignalSpy accepted(m_dialog, &Programmanmeldung::passwordAccepted);
    QTest::keyClicks(passwordBox(), QStringLiteral("Chef-70x"));
    QTest::keyClick(passwordBox(), Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
}

void TestProgrammanmeldung::cancelAndEscapeReject_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("Esc") << true;
}

void TestProgrammanmeldung::cancelAndEscapeReject()
{
    QFETCH(bool, escape);
    openDialog();
    QSignalSpy rejected(m_dialog, &QDialog::rejected);
    QSignalSpy accepted(m_dialog, &Programmanmeldung::passwordAccepted);
    // A valid password is typed first, so a missing passwordAccepted signal is due to cancelling
    // and not to a wrong entry.
    QTest::keyClicks(passwordBox(), QStringLiteral("Chef-70x"));
    if (escape)
        QTest::keyClick(passwordBox(), Qt::Key_Escape);
    else
        QTest::mouseClick(findButton(*m_dialog, text("C00", 4)), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(m_prompter.asked().isEmpty());
}

QTEST_MAIN(TestProgrammanmeldung)
#include "tst_programmanmeldung.moc"
