/*
 * Checks the page setup dialog by finding its widgets through their captions and comparing what
 * they show, and what choice() returns, with a fixed print request. initTestCase has to succeed
 * first: it installs a data tree in a temporary folder, reads the German dialog blocks into the
 * shared m_texts and makes German the default locale. Each test then builds its own dialog from
 * those texts, so edits made in one do not reach the next. Margins go in as twips and are expected
 * as inches in the number form of the locale.
 */
#include "common/programstate.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtextfiles.h"
#include "gridoutput/gridprintsettings.h"
#include "gridoutput/printrequest.h"
#include "gridoutput/ui/preview_pagesetup.h"
#include "session/datatreeinstaller.h"

#include "widgetlookup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// The master-data editor's request: top, left and right 288 twips, bottom 350.
PrintRequest masterDataRequest()
{
    // The bottom margin is not set here, so the 350 comes from GridPrintSettings or forGrid, and
    // showsTheRequest fails if that value changes noticeably.
    GridPrintSettings settings;
    settings.marginTop = 288;
    settings.marginLeft = 288;
    settings.marginRight = 288;
    settings.orientation = GridPrintSettings::kLandscape;
    return PrintRequest::forGrid(QStringLiteral("Stammdaten"), settings, 3);
}

} // namespace

class TestPreviewPageSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsFromTheLayoutBlock();
    void showsTheRequest_data();
    void showsTheRequest();
    void zoomListWithAllEntries();
    void noZoomEntryForAChoiceOutsideTheList();
    void choiceAsEdited();

private:
    QTemporaryDir m_dir;
    DialogTextCatalogue m_texts;
};

void TestPreviewPageSetup::initTestCase()
{
    QVERIFY(InstallDataTree(m_dir.filePath(QStringLiteral("root"))).isEmpty());
    ProgramState state;
    state.DataRoot = m_dir.filePath(QStringLiteral("root")) + QLatin1Char('\\');
    state.LanguageSuffix = QStringLiteral(".GER");
    QVERIFY(ReadDialogBlocks(state, m_texts).isEmpty());
    // The tests that compare or type decimal commas, such as "0,20", rely on this default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestPreviewPageSetup::captionsFromTheLayoutBlock()
{
    const Preview_PageSetup dialog(nullptr, masterDataRequest(), m_texts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Seite einrichten"));
    QCOMPARE(textsOf<QGroupBox>(dialog),
             (QStringList{"Seite einrichten", "Seitenr\u00E4nder (Zoll)", "Ansicht"}));
    QCOMPARE(textsOf<QRadioButton>(dialog), (QStringList{"lang", "quer"}));
    for (const QRadioButton *button : dialog.findChildren<QRadioButton *>())
        QVERIFY(!button->icon().isNull());
    QCOMPARE(textsOf<QLabel>(dialog),
             (QStringList{"links", "rechts", "oben", "unten", "Zoomfaktor"}));
    QCOMPARE(textsOf<QPushButton>(dialog), (QStringList{"OK", "Cancel"}));
    // The caption comparison above has already fixed the order of the buttons, so first() is the
    // OK button.
    QVERIFY(dialog.findChildren<QPushButton *>().first()->isDefault());
}

void TestPreviewPageSetup::showsTheRequest_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("margins"); // left, right, top, bottom

    // An inch has 1440 twips: 288 / 1440 gives 0.20, and 350 / 1440 gives 0.243, shown with two
    // decimals as 0.24.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"0,20", "0,20", "0,20", "0,24"};
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                             << QStringList{"0.20", "0.20", "0.20", "0.24"};
}

void TestPreviewPageSetup::showsTheRequest()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, margins);
    // The default has to change before the dialog is built, because the dialog is given no locale
    // and can only pick up the default one.
    QLocale::setDefault(locale);
    const Preview_PageSetup dialog(nullptr, masterDataRequest(), m_texts);
    // Put back before the first comparison: a failing QCOMPARE leaves the function at once and
    // would otherwise pass the English locale on to later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QCOMPARE((QStringList{findLineEdit(dialog, "links")->text(), findLineEdit(dialog, "rechts")->text(),
                          findLineEdit(dialog, "oben")->text(), findLineEdit(dialog, "unten")->text()}),
             margins);
    QVERIFY(findButton<QRadioButton>(dialog, QStringLiteral("quer"))->isChecked());
    QVERIFY(!findButton<QRadioButton>(dialog, QStringLiteral("lang"))->isChecked());
    // Counted from 0, entry 4 of the zoom list is "50%".
    QCOMPARE(dialog.findChild<QComboBox *>()->currentIndex(), 4);
}

void TestPreviewPageSetup::zoomListWithAllEntries()
{
    const Preview_PageSetup dialog(nullptr, masterDataRequest(), m_texts);
    const QComboBox *zoom = dialog.findChild<QComboBox *>();
    QStringList entries;
    for (int i = 0; i < zoom->count(); ++i)
        entries << zoom->itemText(i);
    // The order matters as much as the wording, since a zoom choice is the position in this list:
    // 0 is "200%" and 13 is "6 Seiten (3 x 2)".
    QCOMPARE(entries, (QStringList{"200%", "150%", "100%", "75%", "50%", "25%", "10%", "Ganze Seite",
                                   "Seitenbreite", "Originalgr\u00F6\u00DFe", "2 Seiten nebeneinander",
                                   "3 Seiten nebeneinander", "4 Seiten (2 x 2)", "6 Seiten (3 x 2)"}));
}

void TestPreviewPageSetup::noZoomEntryForAChoiceOutsideTheList()
{
    PrintRequest request = masterDataRequest();
    // The list has 14 entries, numbered 0 to 13, so 14 is the first number past its end.
    request.PreviewZoomChoice = 14;
    const Preview_PageSetup dialog(nullptr, request, m_texts);
    QCOMPARE(dialog.findChild<QComboBox *>()->currentIndex(), -1);
    // The dialog reports the missing selection as -1 and does not hand back the 14 it was given.
    QCOMPARE(dialog.choice().zoomChoice, -1);
}

void TestPreviewPageSetup::choiceAsEdited()
{
    Preview_PageSetup dialog(nullptr, masterDataRequest(), m_texts);
    findButton<QRadioButton>(dialog, QStringLiteral("lang"))->click();
    findLineEdit(dialog, QStringLiteral("links"))->setText(QStringLiteral("1,00"));
    // Typed without a second decimal on purpose: choice() is expected to return the text as it
    // stands, "0,5" and not "0,50". The two margins left alone keep their "0,20".
    findLineEdit(dialog, QStringLiteral("unten"))->setText(QStringLiteral("0,5"));
    // Entry 12 is "4 Seiten (2 x 2)".
    dialog.findChild<QComboBox *>()->setCurrentIndex(12);

    const PageSetupChoice choice = dialog.choice();
    QCOMPARE(choice.orientation, GridPrintSettings::kPortrait);
    QCOMPARE(choice.marginLeft, QStringLiteral("1,00"));
    QCOMPARE(choice.marginRight, QStringLiteral("0,20"));
    QCOMPARE(choice.marginTop, QStringLiteral("0,20"));
    QCOMPARE(choice.marginBottom, QStringLiteral("0,5"));
    QCOMPARE(choice.zoomChoice, 12);
}

QTEST_MAIN(TestPreviewPageSetup)
#include "tst_preview_pagesetup.moc"
