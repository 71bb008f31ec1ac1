/*
 * Tests the Ja/Nein dialog behind OptionDBin100: which button a stored value selects, how the
 * dialog looks, that it refuses to close without OK, and what OK writes. Each test works on a new
 * ConfigScreenBench from init(), sets the option first where it needs a certain value, then calls
 * openDialog(), which fills m_dialog for pressOk() and the checks. The outcome of OK is checked in
 * the configuration in memory, in the lines of file 3 and in the values read back from disk.
 */
#include "calcconfig/ui/optostreldialog.h"

#include "configscreenbench.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// OptionDBin100 in file 3, line 413.
constexpr int kOptionLine = 412;
// The numbers have a gap, 06 is not among them, so the six names cannot be had by counting from 1
// to 6.
const QStringList kFiles = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                            QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("07")};

// The result is relative to the installed root, so callers pass it through root.path() or
// root.readLines(). "03" gives QZ_FIRM01/firmdata/BRESOL20_CFG_03.cfg; the number is a string to
// keep its leading zero.
QString configFile(const QString &number)
{
    return QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_%1.cfg").arg(number);
}

} // namespace

class TestOptOstrelDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheStoredChoice_data();
    void showsTheStoredChoice();
    void looksAsTheSuiteShowsIt();
    void cannotBeClosedOtherwise();
    void okWritesTheChoiceAndOpensTheStartMenu_data();
    void okWritesTheChoiceAndOpensTheStartMenu();
    void okWritesAllSixFiles();
    void writeFailureKeepsTheDialogOpen();

private:
    // Has to run before pressOk() and before a check through m_dialog, as nothing else sets that
    // pointer.
    OptOstrelDialog *openDialog();
    void pressOk() const;

    // Made by init() and destroyed by cleanup() around each data row, so no row works on the bench
    // of another.
    std::unique_ptr<ConfigScreenBench> m_bench;
    OptOstrelDialog *m_dialog = nullptr;
};

void TestOptOstrelDialog::init()
{
    m_bench = std::make_unique<ConfigScreenBench>(QStringList{});
    QVERIFY(m_bench->bench.exposed());
}

void TestOptOstrelDialog::cleanup()
{
    m_bench.reset();
}

OptOstrelDialog *TestOptOstrelDialog::openDialog()
{
    m_dialog = m_bench->open<OptOstrelDialog>();
    return m_dialog;
}

void TestOptOstrelDialog::pressOk() const
{
    // Found by object name and not by caption, so a changed caption fails only in the test of the
    // looks.
    auto *ok = m_dialog->findChild<QPushButton *>(QStringLiteral("Com2"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Exactly 1 counts as Ja. The rows with 2 and -1 rule out a plain test for "not zero", which would
// show both as Ja.
void TestOptOstrelDialog::showsTheStoredChoice_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("ja");
    QTest::newRow("1 is Ja") << 1.0 << true;
    QTest::newRow("0 is Nein") << 0.0 << false;
    QTest::newRow("2 is Nein") << 2.0 << false;
    QTest::newRow("-1 is Nein") << -1.0 << false;
}

void TestOptOstrelDialog::showsTheStoredChoice()
{
    QFETCH(double, stored);
    QFETCH(bool, ja);
    // Set before opening, because the test is about the value the dialog finds when it opens.
    m_bench->config().OptionDBin100 = stored;
    openDialog();
    QCOMPARE(m_dialog->ja()->isChecked(), ja);
    // Both buttons are compared, so a dialog with neither of them checked fails too.
    QCOMPARE(m_dialog->nein()->isChecked(), !ja);
}

void TestOptOstrelDialog::looksAsTheSuiteShowsIt()
{
    openDialog();
    QCOMPARE(m_dialog->objectName(), QStringLiteral("Opt_Ostrel"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Option 'DB in 100'"));
    auto *frame = m_dialog->findChild<QGroupBox *>();
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Option 'DB in 100' einschalten"));
    QCOMPARE(m_dialog->ja()->text(), QStringLiteral("Ja"));
    QCOMPARE(m_dialog->nein()->text(), QStringLiteral("Nein"));

    auto *warning = m_dialog->findChild<QLabel *>(QStringLiteral("warning"));
    QVERIFY(warning);
    QCOMPARE(warning->text(),
             QStringLiteral("Achtung: Diese Option = \"Ja\" berechnet den DB bezogen auf den Angebotspreis!"));
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(warning->font().bold());
    QCOMPARE(warning->font().pointSize(), 12);
    QVERIFY(warning->frameShape() == QFrame::Box);

    auto *ok = m_dialog->findChild<QPushButton *>(QStringLiteral("Com2"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(192, 255, 192));
    QCOMPARE(m_dialog->palette().color(QPalette::Window), QColor(255, 224, 192));

    // Centred in the area, and of a size the user cannot change.
    const QMdiSubWindow *window = m_dialog->subWindow();
    // A subwindow's geometry is relative to the viewport, whose own rect starts at 0,0, so the two
    // centres can be subtracted directly. Two pixels are allowed because centres are whole
    // numbers.
    const QPoint offset = window->geometry().center() - m_bench->bench.area.viewport()->rect().center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The menus are left as they were.
    QVERIFY(m_bench->bench.menus.calls.isEmpty());
}

// Only OK leaves the dialog.
void TestOptOstrelDialog::cannotBeClosedOtherwise()
{
    const auto before = m_bench->installed.fingerprint();
    openDialog();
    // close() returns false when the window ignores the close event.
    QVERIFY(!m_dialog->subWindow()->close());
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_bench->installed.fingerprint(), before);
}

void TestOptOstrelDialog::okWritesTheChoiceAndOpensTheStartMenu_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("chosen"); // nothing chosen when empty
    QTest::addColumn<double>("saved");
    // OK writes the button that is shown, not the number that was stored: 2 appears as Nein and
    // becomes 0 although nothing was clicked.
    QTest::newRow("2 unchanged is written as 0") << 2.0 << "" << 0.0;
    QTest::newRow("1 unchanged") << 1.0 << "" << 1.0;
    QTest::newRow("0 switched on") << 0.0 << "Ja" << 1.0;
    QTest::newRow("1 switched off") << 1.0 << "Nein" << 0.0;
}

void TestOptOstrelDialog::okWritesTheChoiceAndOpensTheStartMenu()
{
    QFETCH(double, stored);
    QFETCH(QString, chosen);
    QFETCH(double, saved);
    m_bench->config().OptionDBin100 = stored;
    openDialog();
    if (chosen == u"Ja")
        m_dialog->ja()->click();
    else if (chosen == u"Nein")
        m_dialog->nein()->click();
    pressOk();

    QCOMPARE(m_bench->bench.openScreens(), QStringList{QStringLiteral("C01")});
    QCOMPARE(m_bench->bench.startMenus, 1);
    QCOMPARE(m_bench->config().OptionDBin100, saved);
    // arg() writes a whole double without decimals, so 1.0 is expected as "1", with the quotes
    // being part of the line.
    QCOMPARE(m_bench->file(3)[kOptionLine], QStringLiteral("\"%1\"").arg(saved));
    QCOMPARE(m_bench->readBack().OptionDBin100, saved);
}

void TestOptOstrelDialog::okWritesAllSixFiles()
{
    // remove() fails on a missing file, so this also shows that all six were there. With them
    // gone, whatever is found later was written by OK.
    for (const QString &number : kFiles)
        QVERIFY(QFile::remove(m_bench->installed.root.path(configFile(number))));
    openDialog();
    pressOk();

    for (const QString &number : kFiles)
        QVERIFY2(!m_bench->installed.root.readLines(configFile(number)).isEmpty(), qPrintable(number));
    QCOMPARE(m_bench->bench.prompter.asked().size(), 0);
    // Checks a value other than the option, so files with lines but without the configuration's
    // content would fail.
    QCOMPARE(m_bench->readBack().Kalkulationsbasis, m_bench->config().Kalkulationsbasis);
}

void TestOptOstrelDialog::writeFailureKeepsTheDialogOpen()
{
    // A folder in the file's place cannot be replaced.
    const QString path = m_bench->installed.root.path(configFile(QStringLiteral("03")));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    openDialog();
    m_dialog->ja()->click();
    pressOk();

    QCOMPARE(m_bench->bench.prompter.asked().size(), 1);
    QVERIFY(m_bench->bench.prompter.asked().first().text.contains(QStringLiteral("BRESOL20_CFG_03.cfg")));
    QCOMPARE(m_bench->bench.startMenus, 0);
    QVERIFY(m_dialog->isVisible());

    QVERIFY(QDir(path).removeRecursively());
    // This is still the dialog opened above with Ja chosen, so the second OK has to write 1
    // without another click on the button.
    pressOk();
    QCOMPARE(m_bench->bench.startMenus, 1);
    QCOMPARE(m_bench->file(3)[kOptionLine], QStringLiteral("\"1\""));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the class.
QTEST_MAIN(TestOptOstrelDialog)
#include "tst_optostreldialog.moc"
