/*
 * Calls the functions that turn one import row into the fields of a table with hand-made settings
 * and rows, without a file or a database. The border settings of CalcConfig count from 1 and the
 * split row from 0, so field 10 of the definition is element 9 of the row. Numbers and dates
 * follow the default locale, which some tests change for the whole process and cleanup() puts
 * back.
 */
#include "calcconfig/calcconfig.h"
#include "materialimport/importdefinition.h"
#include "materialimport/importfieldvalues.h"

#include <QtTest>

using namespace tarvin;
using namespace Qt::StringLiterals;

// The interface definition applied to one row: splitting a fixed-width line, the
// routing by prefix, the key, the numbers and the fields each table gets.
class TestImportDefinition : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void splitsByTheBorders_data();
    void splitsByTheBorders();
    void unsplittableFieldsAreEmptyEveryLine();
    void routesByPrefix_data();
    void routesByPrefix();
    void keyWithOrWithoutTheFirstCharacter();
    void readsNumbersInBothForms_data();
    void readsNumbersInBothForms();
    void costBasis_data();
    void costBasis();
    void blanksAndAdditionalFields();
    void excelDefaults();

private:
    static QString value(const QList<ImportFieldValue> &values, const QString &field);
};

void TestImportDefinition::cleanup()
{
    // Also runs after a failed test, so a German or English locale does not reach the next one.
    QLocale::setDefault(QLocale::c());
}

// A field that is not in the list gives "<absent>", which keeps it apart from a field handed on
// with an empty text.
QString TestImportDefinition::value(const QList<ImportFieldValue> &values, const QString &field)
{
    for (const ImportFieldValue &v : values)
        if (v.field == field)
            return v.text;
    return QStringLiteral("<absent>");
}

void TestImportDefinition::splitsByTheBorders_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("field");

    // Both borders count from 1 and are included: 7 to 14 takes the name and the two blanks after
    // it.
    QTest::newRow("inside the line, untrimmed") << "K4711 Moplen  " << 7.0 << 14 << "Moplen  ";
    // An end beyond the line takes what is there instead of failing.
    QTest::newRow("beyond a short line") << "K4711 Mop" << 7.0 << 14 << "Mop";
    QTest::newRow("starts just after the last character") << "K4711" << 6.0 << 9 << "";
    // The length is end - start + 1, here 3, but the text is taken from the first character:
    // "K47", not "K4".
    QTest::newRow("start 0 takes 1 to end + 1") << "K4711" << 0.0 << 2 << "K47";
    // Here the length comes to 0, and for 4 and 2 below to -1; both give an empty field.
    QTest::newRow("end one below start") << "K4711" << 3.0 << 2 << "";
    QTest::newRow("borders 0 and 0 are absent") << "K4711" << 0.0 << 0 << "";
    QTest::newRow("starts two after the last character") << "K4711" << 7.0 << 9 << "";
    QTest::newRow("end two below start") << "K4711" << 4.0 << 2 << "";
    QTest::newRow("negative start") << "K4711" << -1.0 << 3 << "";
    // The fraction is cut off, not rounded: 2.7 counts as 2 and gives characters 2 to 3, where 3
    // would give only "7".
    QTest::newRow("fractional start counts whole") << "K4711" << 2.7 << 3 << "47";
    QTest::newRow("not a number") << "K4711" << qQNaN() << 3 << "";
}

void TestImportDefinition::splitsByTheBorders()
{
    QFETCH(QString, line);
    QFETCH(double, start);
    QFETCH(int, end);
    QFETCH(QString, field);
    CalcConfig config;
    config.ImportSpalteStart[10] = start;
    config.ImportSpalteEnde[10] = qint16(end);
    const QStringList fields = SplitFixedWidthLine(line, config);
    // The row has its full length whatever the borders are, so later steps can use an index
    // without checking it.
    QCOMPARE(fields.size(), kImportFields);
    QCOMPARE(fields[9], field);
}

void TestImportDefinition::unsplittableFieldsAreEmptyEveryLine()
{
    // The same settings serve both lines, so a value kept from the first would show up in the
    // second.
    CalcConfig config;
    config.ImportSpalteStart[1] = 1;
    config.ImportSpalteEnde[1] = 5;
    config.ImportSpalteStart[2] = 7;
    config.ImportSpalteEnde[2] = 12;
    QCOMPARE(SplitFixedWidthLine(u"K4711 Moplen", config).mid(0, 2), (QStringList{"K4711", "Moplen"}));
    // The next line is too short for field 2: it is empty, not "Moplen" again.
    QCOMPARE(SplitFixedWidthLine(u"K12", config).mid(0, 2), (QStringList{"K12", ""}));
}

void TestImportDefinition::routesByPrefix_data()
{
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QString>("compared");
    QTest::addColumn<int>("target"); // -1: none

    // The first three prefixes lead to the plastics table, the fourth to colours, the fifth to
    // packaging and the sixth to additional parts.
    const QStringList standard{"K", "", "", "F", "V", "Z"};
    QTest::newRow("plastic") << standard << "K4711" << int(ImportTarget::Kunststoffstammdaten);
    QTest::newRow("colour") << standard << "F100" << int(ImportTarget::Farben);
    QTest::newRow("packaging") << standard << "V1" << int(ImportTarget::Verpackungskosten);
    QTest::newRow("additional part") << standard << "Z9" << int(ImportTarget::ZusatzTeile);
    // With three empty prefixes in the list, this also shows that an empty one does not match
    // everything.
    QTest::newRow("no prefix matches") << standard << "X1" << -1;
    // "KS12" starts with "K", the first prefix, and with "KS", the fourth. The fourth is the later
    // one, so the row goes to the colours.
    QTest::newRow("a later match wins") << QStringList{"K", "", "", "KS", "", ""} << "KS12"
                                        << int(ImportTarget::Farben);
    QTest::newRow("two empty plastic prefixes") << QStringList{"", "", "P", "", "", ""} << "P7"
                                                << int(ImportTarget::Kunststoffstammdaten);
    // The text does begin with the two blanks of the prefix and still is not routed.
    QTest::newRow("all-blank prefix routes nothing") << QStringList{"  ", "", "", "", "", ""} << "  x" << -1;
    // The stored blank counts: "K " does not fit "K4". The text "K" alone does fit it, as the next
    // row shows.
    QTest::newRow("stored blanks: longer text") << QStringList{"K ", "", "", "", "", ""} << "K4" << -1;
    QTest::newRow("stored blanks: exactly the prefix") << QStringList{"K ", "", "", "", "", ""} << "K"
                                                       << int(ImportTarget::Kunststoffstammdaten);
    QTest::newRow("case counts") << standard << "k4711" << -1;
}

void TestImportDefinition::routesByPrefix()
{
    QFETCH(QStringList, prefixes);
    QFETCH(QString, compared);
    QFETCH(int, target);
    CalcConfig config;
    // The six settings are separate members; the pointers let the loop fill them in order.
    QString *settings[] = {&config.ImportZuordnung1, &config.ImportZuordnung2, &config.ImportZuordnung3,
                           &config.ImportZuordnung4, &config.ImportZuordnung5, &config.ImportZuordnung6};
    for (int i = 0; i < 6; ++i)
        *settings[i] = prefixes[i];
    const std::optional<ImportTarget> routed = RouteImportRow(config, compared);
    // Tables are compared as numbers, so a row without a table needs the -1, which no table here
    // uses.
    QCOMPARE(routed ? int(*routed) : -1, target);
}

void TestImportDefinition::keyWithOrWithoutTheFirstCharacter()
{
    QCOMPARE(ImportKey(u"K4711"_s, true), u"4711"_s);
    QCOMPARE(ImportKey(u"K4711"_s, false), u"K4711"_s);
    // Blanks around the rest go as well: without the "K" there remains " 4711  ", which gives
    // "4711".
    QCOMPARE(ImportKey(u"K 4711  "_s, true), u"4711"_s);
    // A single character leaves an empty key.
    QCOMPARE(ImportKey(u"K"_s, true), QString());
}

void TestImportDefinition::readsNumbersInBothForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number"); // NaN: no number

    QTest::newRow("German, regional") << "de_DE" << "12,50" << 12.5;
    // The point is the grouping sign in German, yet "12.50" must give 12.5 and not 1250.
    QTest::newRow("German, point") << "de_DE" << "12.50" << 12.5;
    QTest::newRow("German, grouped") << "de_DE" << "1.250,5" << 1250.5;
    QTest::newRow("German, padded") << "de_DE" << "  3,5 " << 3.5;
    QTest::newRow("German, exponent") << "de_DE" << "1E+3" << 1000.0;
    QTest::newRow("English, point") << "en_US" << "12.50" << 12.5;
    // The second form is the one with a point, not one with a comma, so English settings refuse
    // "12,50".
    QTest::newRow("English, comma") << "en_US" << "12,50" << qQNaN();
    QTest::newRow("German, words") << "de_DE" << "abc" << qQNaN();
    QTest::newRow("German, blank") << "de_DE" << " " << qQNaN();
    // The whole text has to be a number; the 7,5 before the unit is not taken.
    QTest::newRow("German, with unit") << "de_DE" << "7,5 kg" << qQNaN();
}

void TestImportDefinition::readsNumbersInBothForms()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, number);
    // The reader is given no locale, so the default must be set before it is made.
    QLocale::setDefault(QLocale(locale));
    const std::optional<double> read = ImportNumberReader().read(text);
    // NaN is not equal to itself, so it is asked for here; such a row expects no value at all.
    if (qIsNaN(number))
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
    else
        QCOMPARE(read.value_or(qQNaN()), number);
}

void TestImportDefinition::costBasis_data()
{
    QTest::addColumn<bool>("basisGiven");
    QTest::addColumn<QString>("field5");
    QTest::addColumn<QString>("basis");

    QTest::newRow("quantity of the row") << false << "50" << "50";
    // An empty or blank quantity gives 1 and not 0.
    QTest::newRow("empty quantity") << false << "" << "1";
    QTest::newRow("blank quantity") << false << "   " << "1";
    // With the box checked the basis is 100 whatever the row says.
    QTest::newRow("box checked") << true << "50" << "100";
    QTest::newRow("box checked, empty quantity") << true << "" << "100";
}

void TestImportDefinition::costBasis()
{
    QFETCH(bool, basisGiven);
    QFETCH(QString, field5);
    QFETCH(QString, basis);
    ImportOptions options;
    options.basisGiven = basisGiven;
    // Field 5 is element 4 of the row. The price is left empty and has to come out as "0".
    const QStringList row{"V1", "Karton", "", "", field5, "", "", "", "", ""};
    for (ImportTarget target : {ImportTarget::Verpackungskosten, ImportTarget::ZusatzTeile}) {
        const QList<ImportFieldValue> values = ImportFieldValues(target, row, options);
        QCOMPARE(value(values, "Kosten_Basis"), basis);
        QCOMPARE(value(values, "Kosten"), u"0"_s);
    }
}

void TestImportDefinition::blanksAndAdditionalFields()
{
    const QStringList row{"K1", "  Moplen  ", " 02.01.2025 ", " Lyondell ", "25", "", " ", "", "", "1,5"};
    const QList<ImportFieldValue> plain = ImportFieldValues(ImportTarget::Kunststoffstammdaten, row, {});
    QCOMPARE(value(plain, "Handelsname"), u"Moplen"_s);
    QCOMPARE(value(plain, "Mat_Datum"), u"02.01.2025"_s);
    QCOMPARE(value(plain, "Lieferant"), u" Lyondell "_s); // as it is
    // Number fields that are empty or blank become "0". A filled one such as "1,5" is handed on as
    // text, with its comma.
    QCOMPARE(value(plain, "Staffel1"), u"0"_s);
    QCOMPARE(value(plain, "Menge2"), u"0"_s);
    QCOMPARE(value(plain, "Staffel3"), u"1,5"_s);
    const QStringList keptWhereHeld{"Typ", "Fuellstoff", "Dichte", "Schuettfaktor", "Lieferform"};
    // Goes through every value: the mark must be set for exactly these fields and the Farbe ones,
    // so that an import without the additional fields does not overwrite what a record holds
    // there.
    for (const ImportFieldValue &v : plain)
        QCOMPARE(v.onlyWhenNull, v.field.startsWith(u"Farbe") || keptWhereHeld.contains(v.field));

    ImportOptions additional;
    additional.additionalFields = true;
    // The additional fields come from the columns after the first ten, so the row is filled up to
    // the long form before they are used.
    QStringList longRow = row;
    while (longRow.size() < kImportColumnsLong)
        longRow << QString();
    longRow[10] = "PP-H";
    longRow[13] = " "; // a blank Schuettfaktor is handed on as it is
    const QList<ImportFieldValue> withAdditional = ImportFieldValues(ImportTarget::Kunststoffstammdaten, longRow, additional);
    QCOMPARE(value(withAdditional, "Typ"), u"PP-H"_s);
    // An empty filler becomes "-" and an empty density "0": the default depends on the field.
    QCOMPARE(value(withAdditional, "Fuellstoff"), u"-"_s);
    QCOMPARE(value(withAdditional, "Dichte"), u"0"_s);
    QCOMPARE(value(withAdditional, "Schuettfaktor"), u" "_s);
    // Only a truly empty Schuettfaktor becomes "0"; the blank above was kept, unlike in the price
    // fields.
    longRow[13] = "";
    QCOMPARE(value(ImportFieldValues(ImportTarget::Kunststoffstammdaten, longRow, additional), "Schuettfaktor"), u"0"_s);

    // One row serves three tables, as the same column means something else in each: element 16 is
    // the length of a packaging and the share of a colour, element 23 a packaging's greatest
    // weight and an additional part's weight.
    longRow[16] = "40";
    longRow[23] = "12";
    const QList<ImportFieldValue> packaging = ImportFieldValues(ImportTarget::Verpackungskosten, longRow, additional);
    QCOMPARE(value(packaging, "Laenge"), u"40"_s);
    QCOMPARE(value(packaging, "Max_Gewicht"), u"12"_s);
    QCOMPARE(value(ImportFieldValues(ImportTarget::ZusatzTeile, longRow, additional), "Gewicht"), u"12"_s);
    QCOMPARE(value(ImportFieldValues(ImportTarget::Farben, longRow, additional), "Farbe_Anteil_%"), u"40"_s);
    QCOMPARE(value(ImportFieldValues(ImportTarget::Farben, longRow, additional), "Farbe_Lieferant"), u" Lyondell "_s);
}

void TestImportDefinition::excelDefaults()
{
    // The date is filled in as text in the regional form, so the locale decides that it reads
    // 18.12.2026.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList fields{"K1", " ", "", "", "25"};
    // Changes the list in place. Name and supplier become "-" when empty or blank and the date
    // becomes the given day; the key and the quantity stay.
    ApplyExcelDefaults(fields, QDate(2026, 12, 18));
    QCOMPARE(fields.mid(0, 5), (QStringList{"K1", "-", "18.12.2026", "-", "25"}));
    QStringList given{"K1", "Moplen", "01.01.2026", "Lyondell"};
    ApplyExcelDefaults(given, QDate(2026, 12, 18));
    // Filled fields are left alone, and a list of four is not made longer.
    QCOMPARE(given, (QStringList{"K1", "Moplen", "01.01.2026", "Lyondell"}));
}

QTEST_GUILESS_MAIN(TestImportDefinition)
#include "tst_importdefinition.moc"
