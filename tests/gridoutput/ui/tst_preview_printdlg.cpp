/*
 * Drives the print dialog as a user would, by clicking buttons found through their German captions
 * and typing into the page boxes, then compares the widgets, the emitted signals and the result of
 * choice(). initTestCase fills the shared m_texts from a freshly installed data tree, and the
 * other tests need it for their captions. Every test builds its own dialog and so starts from the
 * opening state: all options on, the range "alle" and "1" in both page boxes. Tests that depend on
 * keyboard focus also show the dialog and wait until its window is active.
 */
#include "common/programstate.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtextfiles.h"
#include "gridoutput/ui/preview_printdlg.h"
#include "session/datatreeinstaller.h"

#include "widgetlookup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

} // namespace

class TestPreviewPrintDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsFromTheLayoutBlock();
    void opensWithEverythingOn();
    void pageBoxesOnlyForPageRange();
    void pageBoxKeepsNumbersOnly_data();
    void pageBoxKeepsNumbersOnly();
    void eachBoxSetsItsOption_data();
    void eachBoxSetsItsOption();
    void rangeChoice_data();
    void rangeChoice();
    void buttons();

private:
    QTemporaryDir m_dir;
    DialogTextCatalogue m_texts;
};

void TestPreviewPrintDlg::initTestCase()
{
    // InstallDataTree returns an error text, so an empty result means success. If this or the
    // reading below fails, Qt Test does not run the remaining test functions.
    QVERIFY(InstallDataTree(m_dir.filePath(QStringLiteral("root"))).isEmpty());
    ProgramState state;
    state.DataRoot = m_dir.filePath(QStringLiteral("root")) + QLatin1Char('\\');
    state.LanguageSuffix = QStringLiteral(".GER");
    QVERIFY(ReadDialogBlocks(state, m_texts).isEmpty());
}

void TestPreviewPrintDlg::captionsFromTheLayoutBlock()
{
    const Preview_PrintDlg dialog(nullptr, m_texts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Drucken"));
    QCOMPARE(textsOf<QGroupBox>(dialog), (QStringList{"Druck Optionen", "Seitenbreiche"}));
    QCOMPARE(textsOf<QCheckBox>(dialog),
             (QStringList{"Spaltenk\u00F6pfe", "Zeilenk\u00F6pfe", "Gitterlinien", "Rand",
                          "Nur Datenzellen", "farbig", "mit Schatten"}));
    QCOMPARE(textsOf<QRadioButton>(dialog),
             (QStringList{"alle", "ausgew\u00E4hlte Zellen", "aktuelle Seite", "Seiten"}));
    QCOMPARE(textsOf<QPushButton>(dialog),
             (QStringList{"drucken", "Setup", "Drucker Setup", "Cancel"}));
    QVERIFY(static_cast<QPushButton *>(findButton(dialog, QStringLiteral("drucken")))->isDefault());
}

void TestPreviewPrintDlg::opensWithEverythingOn()
{
    const Preview_PrintDlg dialog(nullptr, m_texts);
    for (const QCheckBox *box : dialog.findChildren<QCheckBox *>())
        QVERIFY(box->isChecked());
    QVERIFY(static_cast<QRadioButton *>(findButton(dialog, QStringLiteral("alle")))->isChecked());
    const PrintChoice choice = dialog.choice();
    QCOMPARE(choice.options, PrintOptions::allOn());
    QCOMPARE(choice.range, PrintRange::All);
    // Both page boxes hold "1" from the start, although they can only be edited once "Seiten" is
    // chosen.
    QCOMPARE(textsOf<QLineEdit>(dialog), (QStringList{"1", "1"}));
}

void TestPreviewPrintDlg::pageBoxesOnlyForPageRange()
{
    Preview_PrintDlg dialog(nullptr, m_texts);
    dialog.show();
    // QApplication::focusWidget() only names a widget of the active window, so the focus check
    // below would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QList<QLineEdit *> boxes = dialog.findChildren<QLineEdit *>();
    QCOMPARE(boxes.size(), 2);
    QVERIFY(!boxes[0]->isEnabled() && !boxes[1]->isEnabled());

    findButton(dialog, QStringLiteral("Seiten"))->click();
    QVERIFY(boxes[0]->isEnabled() && boxes[1]->isEnabled());
    // Choosing "Seiten" also moves the focus to the first page box, so that the user can type at
    // once.
    QCOMPARE(QApplication::focusWidget(), boxes[0]);

    findButton(dialog, QStringLiteral("aktuelle Seite"))->click();
    QVERIFY(!boxes[0]->isEnabled() && !boxes[1]->isEnabled());
}

void TestPreviewPrintDlg::pageBoxKeepsNumbersOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a number") << "3" << "3";
    QTest::newRow("two digits") << "12" << "12";
    QTest::newRow("a letter") << "a" << "1";
    // The letter discards the whole content and not just itself: "2" is accepted, then "b" sets
    // the box back to "1" instead of leaving "2".
    QTest::newRow("a letter after a number") << "2b" << "1";
}

void TestPreviewPrintDlg::pageBoxKeepsNumbersOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Preview_PrintDlg dialog(nullptr, m_texts);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The page boxes are disabled until this option is chosen, and a disabled box takes no key
    // presses.
    findButton(dialog, QStringLiteral("Seiten"))->click();
    QLineEdit *last = dialog.findChildren<QLineEdit *>().at(1);
    // Clearing from code must not bring the "1" back, unlike emptying by key: otherwise typing "3"
    // could end as "13" and the first rows would fail.
    last->clear();
    QTest::keyClicks(last, typed);
    QCOMPARE(last->text(), shown);
    QCOMPARE(dialog.choice().lastPageBox, shown);

    // Emptied with the backspace key, the box goes back to 1 as well.
    QTest::keyClick(last, Qt::Key_End);
    // The number of key presses is taken from the expected text, because the box fills itself
    // again as soon as it is empty. For "12" two presses lead from "12" over "1" to empty, and the
    // box then shows "1"; a loop waiting for an empty box would not end.
    for (qsizetype i = 0; i < shown.size(); ++i)
        QTest::keyClick(last, Qt::Key_Backspace);
    QCOMPARE(last->text(), QStringLiteral("1"));
}

void TestPreviewPrintDlg::eachBoxSetsItsOption_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<PrintOptions>("options");

    // Builds the expected result for one click: all options on except the one the member pointer
    // selects. The row for "Rand", for example, differs from allOn() in border alone, so a box
    // wired to the wrong option is noticed.
    const auto without = [](bool PrintOptions::*option) {
        PrintOptions options = PrintOptions::allOn();
        options.*option = false;
        return options;
    };
    QTest::newRow("0") << "Spaltenk\u00F6pfe" << without(&PrintOptions::columnHeadings);
    QTest::newRow("1") << "Zeilenk\u00F6pfe" << without(&PrintOptions::rowHeadings);
    QTest::newRow("2") << "Gitterlinien" << without(&PrintOptions::gridLines);
    QTest::newRow("3") << "Rand" << without(&PrintOptions::border);
    QTest::newRow("4") << "Nur Datenzellen" << without(&PrintOptions::onlyCellsWithData);
    QTest::newRow("5") << "farbig" << without(&PrintOptions::colour);
    QTest::newRow("6") << "mit Schatten" << without(&PrintOptions::shadow);
}

void TestPreviewPrintDlg::eachBoxSetsItsOption()
{
    QFETCH(QString, box);
    QFETCH(PrintOptions, options);
    Preview_PrintDlg dialog(nullptr, m_texts);
    // The box starts out checked, so a single click turns its option off.
    findButton(dialog, box)->click();
    QCOMPARE(dialog.choice().options, options);
}

void TestPreviewPrintDlg::rangeChoice_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<PrintRange>("range");

    QTest::newRow("0") << "alle" << PrintRange::All;
    QTest::newRow("1") << "ausgew\u00E4hlte Zellen" << PrintRange::CellBlock;
    QTest::newRow("2") << "aktuelle Seite" << PrintRange::CurrentPage;
    QTest::newRow("3") << "Seiten" << PrintRange::PageRange;
}

void TestPreviewPrintDlg::rangeChoice()
{
    QFETCH(QString, option);
    QFETCH(PrintRange, range);
    Preview_PrintDlg dialog(nullptr, m_texts);
    // "Seiten" is chosen first so that the boxes are filled while enabled; the option of the row
    // is clicked afterwards and, except in the last row, disables them again.
    findButton(dialog, QStringLiteral("Seiten"))->click();
    const QList<QLineEdit *> boxes = dialog.findChildren<QLineEdit *>();
    boxes[0]->setText(QStringLiteral("2"));
    boxes[1]->setText(QStringLiteral("3"));
    findButton(dialog, option)->click();
    const PrintChoice choice = dialog.choice();
    QCOMPARE(choice.range, range);
    // The page texts are handed over for every range, not only for PageRange, so it is range that
    // tells whether they count.
    QCOMPARE(choice.firstPageBox, QStringLiteral("2"));
    QCOMPARE(choice.lastPageBox, QStringLiteral("3"));
}

void TestPreviewPrintDlg::buttons()
{
    Preview_PrintDlg dialog(nullptr, m_texts);
    // The spies have to exist before the first click, since a QSignalSpy records only what is
    // emitted after its construction.
    QSignalSpy setup(&dialog, &Preview_PrintDlg::pageSetupRequested);
    QSignalSpy printer(&dialog, &Preview_PrintDlg::printerSetupRequested);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    findButton(dialog, QStringLiteral("Setup"))->click();
    findButton(dialog, QStringLiteral("Drucker Setup"))->click();
    QCOMPARE(setup.size(), 1);
    QCOMPARE(printer.size(), 1);
    // Both setup buttons leave the dialog undecided: neither may accept or reject it.
    QCOMPARE(accepted.size() + rejected.size(), 0);

    findButton(dialog, QStringLiteral("Cancel"))->click();
    QCOMPARE(rejected.size(), 1);
    // The same dialog can still be accepted after the rejection, because reject() only hides it
    // and a click from code also works on a hidden button.
    findButton(dialog, QStringLiteral("drucken"))->click();
    QCOMPARE(accepted.size(), 1);
}

QTEST_MAIN(TestPreviewPrintDlg)
#include "tst_preview_printdlg.moc"
