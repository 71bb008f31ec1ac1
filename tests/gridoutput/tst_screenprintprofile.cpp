/*
 * Tests the table of print profiles, one for each screen key that can print. find returns a
 * profile or null; the profile gives the job name, the page setup flag and a header text, which
 * PageHeader then splits into lines with a left and a right side. The tests compare the parsed
 * sides rather than the raw header, so its markup can change as long as the printed text does not.
 */
#include "gridoutput/pageheader.h"
#include "gridoutput/screenprintprofile.h"

#include <QtTest>

using namespace tarvin;

class TestScreenPrintProfile : public QObject
{
    Q_OBJECT

private slots:
    void profiles_data();
    void profiles();
    void otherKeysHaveNone_data();
    void otherKeysHaveNone();
};

void TestScreenPrintProfile::profiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QString>("headerStart"); // line 1 on 5 March 2024 at 14:07:09, German
    QTest::addColumn<bool>("pageSetupSetsLayout");

    // The header's first line varies in three ways: slashes or bars as separators, a fixed or a
    // locale date, and with or without three extra blanks before the date. The names below combine
    // these.
    const QString slashes = QStringLiteral(" TARVIN\u00AE/BRESOL/CFG 2.99.13/ ");
    // The fixed form puts the month first and shows seconds, whatever the locale.
    const QString fixedA = slashes + QStringLiteral("   03-05-2024 / 14:07:09");
    // The locale form follows the German short format: day first, two-digit year, no seconds.
    const QString localeA = slashes + QStringLiteral("   05.03.24 / 14:07");
    // The screens for master data lack the three extra blanks; one blank from the common start
    // remains.
    const QString fixedAWithout = slashes + QStringLiteral("03-05-2024 / 14:07:09");
    const QString localeAWithout = slashes + QStringLiteral("05.03.24 / 14:07");
    const QString localeB = QStringLiteral(" TARVIN\u00AE|BRESOL-CFG 2.99.13 | 05.03.24 | 14:07");

    // The column is a QString, and a plain literal streamed into it is read as UTF-8. The
    // registered sign arrives intact just if the compiler also encodes literals that way.
    QTest::newRow("userlist") << "userlist" << "TARVIN\u00AE-Software" << fixedA << true;
    QTest::newRow("AuftragsDB") << "AuftragsDB" << "TARVIN_C100_Config_project_data" << localeB << true;
    QTest::newRow("BaugruppenDB") << "BaugruppenDB" << "TARVIN_C101_Config_structural_units"
                                  << localeB << false;
    QTest::newRow("C200") << "C200_FTConfig_CFG" << "TARVIN_C200_Main_Config" << localeB << true;
    QTest::newRow("Grunddaten") << "Grunddaten" << "TARVIN\u00AE-BRESOL-FT_SETUP_Variant_description"
                                << localeA << false;
    QTest::newRow("Maschinenauswahl") << "Maschinenauswahl" << "TARVIN_Config_injection_molding"
                                      << localeB << false;
    QTest::newRow("Sonderkosten") << "Sonderkosten" << "TARVIN\u00AE-Software" << fixedA << false;
    QTest::newRow("Entwicklung") << "Entwicklung" << "TARVIN\u00AE-Software" << fixedA << false;
    QTest::newRow("Werkzeug") << "Werkzeug" << "TARVIN\u00AE-Software" << fixedA << false;
    // The table name is part of the job name here. The two keys below do the same but use the
    // locale date.
    QTest::newRow("Stammdaten, table Farben") << "Stammdaten" << "TARVIN\u00AE-Software_Setup_Farben"
                                              << fixedAWithout << true;
    QTest::newRow("Stammdaten_Maschinen") << "Stammdaten_Maschinen"
                                          << "TARVIN\u00AE-Software_Setup_Farben" << localeAWithout
                                          << true;
    QTest::newRow("Stammdaten_Maschinen_Detail") << "Stammdaten_Maschinen_Detail"
                                                 << "TARVIN\u00AE-Software_Setup_Farben"
                                                 << localeAWithout << true;
    QTest::newRow("Dialogtexte") << "Dialogtexte" << "TARVIN\u00AE-Software-Individual-Dialog"
                                 << localeA << false;
}

void TestScreenPrintProfile::profiles()
{
    QFETCH(QString, key);
    QFETCH(QString, jobName);
    QFETCH(QString, headerStart);
    QFETCH(bool, pageSetupSetsLayout);

    const ScreenPrintProfile *profile = ScreenPrintProfile::find(key);
    // Stop here on a missing profile, since the following lines go through the pointer.
    QVERIFY(profile);
    // The table name is passed for each key. Profiles whose job name is fixed must ignore it.
    QCOMPARE(profile->jobNameFor(QStringLiteral("Farben")), jobName);
    QCOMPARE(profile->pageSetupSetsLayout, pageSetupSetsLayout);

    // Day, month and second have one digit, so missing padding would show, and day and month
    // differ, so a swap would too.
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9));
    const PageHeader header = PageHeader::parse(
        profile->header(QStringLiteral("CFG 2.99.13"), QStringLiteral("Setup: Farben"), now,
                        QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(header.lines().size(), 4);
    // The 3 is the page number. It is filled in when a side's text is asked for, so one parsed
    // header serves all pages.
    QCOMPARE(PageHeader::sideText(header.lines()[0], HeaderAlignment::Left, 3), headerStart);
    QCOMPARE(PageHeader::sideText(header.lines()[0], HeaderAlignment::Right, 3),
             QStringLiteral("Seite 3"));
    // The title stands on the third of the four lines.
    QCOMPARE(PageHeader::sideText(header.lines()[2], HeaderAlignment::Left, 3),
             QStringLiteral("Setup: Farben"));
}

void TestScreenPrintProfile::otherKeysHaveNone_data()
{
    QTest::addColumn<QString>("key");
    // Keys are matched exactly: neither case nor blanks are evened out, and a screen's short code
    // is not a key.
    QTest::newRow("other case") << "stammdaten";
    QTest::newRow("screen code") << "C210";
    QTest::newRow("trailing blank") << "userlist ";
    QTest::newRow("empty") << "";
}

void TestScreenPrintProfile::otherKeysHaveNone()
{
    QFETCH(QString, key);
    // Null is the normal answer for a key without a profile, so callers have to check for it.
    QCOMPARE(ScreenPrintProfile::find(key), nullptr);
}

QTEST_GUILESS_MAIN(TestScreenPrintProfile)
#include "tst_screenprintprofile.moc"
