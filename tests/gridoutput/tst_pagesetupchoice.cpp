/*
 * Tests how page setup fields travel between a print request and a grid's settings. fromRequest
 * turns the request's twip margins into inch texts in the locale's notation; the tests edit those
 * texts, and apply writes the zoom into the request and, for certain screen keys, the layout into
 * both the settings and the request. Most tests therefore build the settings first, derive the
 * request from them with forGrid, and hand the same two objects to apply, because the results are
 * compared with what that pair held before. Margins count 1440 twips to the inch.
 */
#include "gridoutput/gridprintsettings.h"
#include "gridoutput/pagesetupchoice.h"
#include "gridoutput/printrequest.h"

#include <QtTest>

using namespace tarvin;

namespace {

// Decimal comma here and decimal point in kEnglish: the locale decides both how a margin is shown
// and which typed texts count as numbers.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The master-data editor's grid as its print button leaves it.
GridPrintSettings masterDataGrid()
{
    // marginBottom is left at its default of 350 twips. That is 0.243 inch, not a whole hundredth,
    // and unchangedFieldsKeepTheirMargins depends on this loss when the value is shown with two
    // decimals.
    GridPrintSettings settings;
    settings.marginTop = 288;
    settings.marginLeft = 288;
    settings.marginRight = 288;
    settings.orientation = GridPrintSettings::kLandscape;
    return settings;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs before its namesake and
// fills the table; the namesake is then called once per row and reads the columns with QFETCH, by
// the names given to addColumn.
class TestPageSetupChoice : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAsTheSetupOpens_data();
    void fieldsAsTheSetupOpens();
    void orientationShown_data();
    void orientationShown();
    void marginTwips_data();
    void marginTwips();
    void layoutPerScreenKey_data();
    void layoutPerScreenKey();
    void landscapeAndOneInchForTheMachineList();
    void unchangedFieldsKeepTheirMargins();
    void fieldsWithoutAMarginKeepIt();
    void withoutGridOnlyTheZoom();
};

void TestPageSetupChoice::fieldsAsTheSetupOpens_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("fields"); // top, bottom, left, right

    // 288 / 1440 is 0.20 and 350 / 1440 is 0.243, cut to two decimals as 0.24. The trailing zero
    // stays.
    QTest::newRow("German") << kGerman << QStringList{"0,20", "0,24", "0,20", "0,20"};
    QTest::newRow("English") << kEnglish << QStringList{"0.20", "0.24", "0.20", "0.20"};
}

void TestPageSetupChoice::fieldsAsTheSetupOpens()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, fields);
    PrintRequest request = PrintRequest::forGrid(QStringLiteral("Stammdaten"), masterDataGrid(), 3);
    // Any value other than 4, which forGrid puts in, proves that the zoom is taken from the
    // request.
    request.PreviewZoomChoice = 11;
    const PageSetupChoice choice = PageSetupChoice::fromRequest(request, locale);
    QCOMPARE((QStringList{choice.marginTop, choice.marginBottom, choice.marginLeft, choice.marginRight}),
             fields);
    QCOMPARE(choice.zoomChoice, 11);
    QCOMPARE(choice.orientation, GridPrintSettings::kLandscape);
}

void TestPageSetupChoice::orientationShown_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("shown");
    QTest::newRow("portrait") << 1 << 1;
    QTest::newRow("landscape") << 2 << 2;
    // 0 is neither kPortrait (1) nor kLandscape (2), so the setup must fall back to a value it can
    // show.
    QTest::newRow("anything else: portrait") << 0 << 1;
}

void TestPageSetupChoice::orientationShown()
{
    QFETCH(int, requested);
    QFETCH(int, shown);
    PrintRequest request;
    request.PrintOrientation = qint16(requested);
    QCOMPARE(PageSetupChoice::fromRequest(request, kGerman).orientation, shown);
}

void TestPageSetupChoice::marginTwips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("twips"); // -1: no margin

    QTest::newRow("one inch") << "1,00" << 1440;
    QTest::newRow("one and a half") << "1,5" << 2160;
    // 0.24 * 1440 is 345.6, rounded up to 346 rather than cut to 345.
    QTest::newRow("rounded") << "0,24" << 346;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("blanks around") << " 0,5 " << 720;
    // 22.75 * 1440 is 32760 and still fits a qint16, whose limit is 32767; one hundredth more
    // gives 32774.4 and must be refused instead of wrapping to a negative margin.
    QTest::newRow("largest") << "22,75" << 32760;
    QTest::newRow("beyond a 16-bit margin") << "22,76" << -1;
    QTest::newRow("negative") << "-0,5" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    // The point is the German group separator, so this text must neither be read as half an inch
    // nor as 5.
    QTest::newRow("point in German is no decimal") << "0.5" << -1;
}

void TestPageSetupChoice::marginTwips()
{
    QFETCH(QString, text);
    QFETCH(int, twips);
    // The result is an optional. -1 can stand for "no margin" because negative texts yield none
    // either, while a typed 0 is a real margin and must stay distinct from it.
    QCOMPARE(PageSetupChoice::marginTwips(text, kGerman).value_or(-1), twips);
}

void TestPageSetupChoice::layoutPerScreenKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("setsLayout");

    // Page setup may change the layout for these six keys. The same split is expected of
    // pageSetupSetsLayout in the screen profile tests, so a change to one table needs the other.
    for (const char *key : {"userlist", "AuftragsDB", "C200_FTConfig_CFG", "Stammdaten",
                            "Stammdaten_Maschinen", "Stammdaten_Maschinen_Detail"})
        QTest::newRow(key) << QString::fromLatin1(key) << true;
    // "unknown" has no profile at all and must act like a key whose layout is fixed, not fail.
    for (const char *key : {"BaugruppenDB", "Grunddaten", "Maschinenauswahl", "Sonderkosten",
                            "Entwicklung", "Werkzeug", "Dialogtexte", "unknown"})
        QTest::newRow(key) << QString::fromLatin1(key) << false;
}

void TestPageSetupChoice::layoutPerScreenKey()
{
    QFETCH(QString, key);
    QFETCH(bool, setsLayout);

    GridPrintSettings settings = masterDataGrid();
    PrintRequest request = PrintRequest::forGrid(key, settings, 3);
    PageSetupChoice choice = PageSetupChoice::fromRequest(request, kGerman);
    // Each value set here differs from what the grid holds, so a field that was wrongly written or
    // wrongly skipped shows up below.
    choice.zoomChoice = 12;
    choice.orientation = GridPrintSettings::kPortrait;
    choice.marginLeft = QStringLiteral("1,00");
    choice.marginBottom = QStringLiteral("0,5");

    // The return value tells whether the layout changed. The zoom is stored in either case, so
    // false does not mean that nothing happened.
    QCOMPARE(choice.apply(request, &settings, kGerman), setsLayout);
    QCOMPARE(request.PreviewZoomChoice, qint16(12));
    // 1,00 inch is 1440 twips and 0,5 inch is 720. For a key with a fixed layout the grid keeps
    // 288 and 350.
    QCOMPARE(settings.marginLeft, setsLayout ? 1440 : 288);
    QCOMPARE(settings.marginBottom, setsLayout ? 720 : 350);
    QCOMPARE(settings.orientation, setsLayout ? 1 : 2);
    // The request shows what the grid holds.
    QCOMPARE(request.PrintMarginLeft, qint16(settings.marginLeft));
    QCOMPARE(request.PrintMarginBottom, qint16(settings.marginBottom));
    QCOMPARE(request.PrintOrientation, qint16(settings.orientation));
}

void TestPageSetupChoice::landscapeAndOneInchForTheMachineList()
{
    GridPrintSettings settings = masterDataGrid();
    // Start from portrait, so that landscape is a real change and not the value masterDataGrid()
    // already has.
    settings.orientation = GridPrintSettings::kPortrait;
    PrintRequest request = PrintRequest::forGrid(QStringLiteral("Stammdaten_Maschinen"), settings, 2);
    PageSetupChoice choice = PageSetupChoice::fromRequest(request, kGerman);
    choice.orientation = GridPrintSettings::kLandscape;
    choice.marginLeft = QStringLiteral("1,00");

    QVERIFY(choice.apply(request, &settings, kGerman));
    QCOMPARE(settings.orientation, GridPrintSettings::kLandscape);
    QCOMPARE(settings.marginLeft, 1440);
    QCOMPARE(settings.marginTop, 288);
    QCOMPARE(settings.marginRight, 288);
    // The untouched bottom margin stays at 350; converting its shown text 0,24 back would make it
    // 346.
    QCOMPARE(settings.marginBottom, 350);
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
}

void TestPageSetupChoice::unchangedFieldsKeepTheirMargins()
{
    GridPrintSettings settings = masterDataGrid();
    PrintRequest request = PrintRequest::forGrid(QStringLiteral("Stammdaten"), settings, 1);
    PageSetupChoice choice = PageSetupChoice::fromRequest(request, kGerman);
    QCOMPARE(choice.marginBottom, QStringLiteral("0,24"));

    // 0,24 inch is 345.6 twips: shown and left alone, the field keeps 350.
    QVERIFY(!choice.apply(request, &settings, kGerman));
    QCOMPARE(settings.marginBottom, 350);
    QCOMPARE(request.PrintMarginBottom, qint16(350));

    // Typed anew, it takes what is typed.
    choice.marginBottom = QStringLiteral("0,240");
    // 0,240 is the same number as 0,24 but a different text, and it is taken. The comparison must
    // therefore be made on the text, not on the value.
    QVERIFY(choice.apply(request, &settings, kGerman));
    QCOMPARE(settings.marginBottom, 346);
}

void TestPageSetupChoice::fieldsWithoutAMarginKeepIt()
{
    GridPrintSettings settings = masterDataGrid();
    PrintRequest request = PrintRequest::forGrid(QStringLiteral("userlist"), settings, 1);
    PageSetupChoice choice = PageSetupChoice::fromRequest(request, kGerman);
    // Four ways to give no margin: empty, not a number, negative, and 99 inches, which is 142560
    // twips and too much for 16 bits. Each field must keep its old margin on its own.
    choice.marginTop = QString();
    choice.marginBottom = QStringLiteral("x");
    choice.marginLeft = QStringLiteral("-1");
    choice.marginRight = QStringLiteral("99");
    QVERIFY(!choice.apply(request, &settings, kGerman));
    QCOMPARE(settings.marginTop, 288);
    QCOMPARE(settings.marginBottom, 350);
    QCOMPARE(settings.marginLeft, 288);
    QCOMPARE(settings.marginRight, 288);
}

void TestPageSetupChoice::withoutGridOnlyTheZoom()
{
    PrintRequest request = PrintRequest::forGrid(QStringLiteral("userlist"), masterDataGrid(), 1);
    PageSetupChoice choice = PageSetupChoice::fromRequest(request, kGerman);
    choice.zoomChoice = 0;
    choice.marginTop = QStringLiteral("2");
    // The key userlist may set the layout, so it is the null grid that makes this false. The
    // request's margin has to stay at 288 too, or it would show a margin that no grid holds.
    QVERIFY(!choice.apply(request, nullptr, kGerman));
    QCOMPARE(request.PreviewZoomChoice, qint16(0));
    QCOMPARE(request.PrintMarginTop, qint16(288));
}

// None of these tests creates a widget, so a core application is enough. The include below is
// needed because the Q_OBJECT class is defined in this source file itself.
QTEST_GUILESS_MAIN(TestPageSetupChoice)
#include "tst_pagesetupchoice.moc"
