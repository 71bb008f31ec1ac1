/*
 * Checks two operations on a CalcConfig: turning it into a JSON object, and assigning one member
 * from a "name=value" text. Config arrays begin at their own first index, such as 0, 1 or 3, while
 * JSON positions begin at 0, so much of the data pairs a config index with a shifted position. The
 * assignment tests read their result back through CalcConfigJson(), so a fault in the JSON layout
 * makes them fail too. Every test builds its own CalcConfig; no state passes between them and
 * their order does not matter.
 */
#include "calcconfig/calcconfig.h"
#include "calcconfig/calcconfigmembers.h"
#include "cli/calcconfigjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace tarvin;

// Lets the enum be a column type in a test table, where values travel as QVariant. The macro has
// to stand at global scope, hence the fully qualified name.
Q_DECLARE_METATYPE(tarvin::AssignmentStatus)

class TestCalcConfigJson : public QObject
{
    Q_OBJECT

private slots:
    void everyMemberIsAKey();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once per
    // row. The pairing is by name alone, so both must be renamed together.
    void arraysStartAtTheFirstIndex_data();
    void arraysStartAtTheFirstIndex();
    void nestedArraysAndRecords();
    void singlesReadBackAsTheSameSingle_data();
    void singlesReadBackAsTheSameSingle();
    void valuesByType();
    void assignment_data();
    void assignment();
    void failedAssignmentChangesNothing_data();
    void failedAssignmentChangesNothing();
};

void TestCalcConfigJson::everyMemberIsAKey()
{
    const QJsonObject json = CalcConfigJson(CalcConfig());
    // A JSON object holds a key once, so two entries of the same name in the member table would
    // make the object smaller than the table and fail here.
    QCOMPARE(json.size(), CalcConfigMembers().size());
    for (const char *name : {"Kalkulationsbasis", "WaehrungsEinheit", "ProjektFeld", "ZuschlagMatrix",
                             "IndividualDialogZeile", "ImportSpalteEnde", "VariantenBeschreibung",
                             "WaehrungsKuerzel"})
        QVERIFY2(json.contains(QLatin1String(name)), name);
}

// Each row gives the member, its element count and the assignment target that must land at JSON
// position 0. With first index 1 and size 3, AngebotsNummerTeil covers 1..3; with first index 0
// and size 5, E101Eingabezeilen covers 0..4. For arrays of records, the field names the part of
// the element to compare.
void TestCalcConfigJson::arraysStartAtTheFirstIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first"); // the array's first element, addressed by its own index
    QTest::addColumn<QString>("field");
    QTest::newRow("AngebotsNummerTeil") << "AngebotsNummerTeil" << 3 << "AngebotsNummerTeil[1]" << "";
    QTest::newRow("E101Eingabezeilen") << "E101Eingabezeilen" << 5 << "E101Eingabezeilen[0]" << "";
    QTest::newRow("IndividualDialogName") << "IndividualDialogName" << 16 << "IndividualDialogName[0]" << "";
    QTest::newRow("IndividualDialogAnzahl") << "IndividualDialogAnzahl" << 23 << "IndividualDialogAnzahl[0]" << "";
    QTest::newRow("ImportSpalteStart") << "ImportSpalteStart" << 10 << "ImportSpalteStart[1]" << "";
    QTest::newRow("ImportSpalteEnde") << "ImportSpalteEnde" << 10 << "ImportSpalteEnde[1]" << "";
    QTest::newRow("IndividualErgebnisText") << "IndividualErgebnisText" << 10 << "IndividualErgebnisText[1]" << "";
    QTest::newRow("Waehrungsumrechnung") << "Waehrungsumrechnung" << 10 << "Waehrungsumrechnung[1].ZielWaehrung" << "ZielWaehrung";
    QTest::newRow("FertigungKlasse") << "FertigungKlasse" << 40 << "FertigungKlasse[1].Text" << "Text";
}

void TestCalcConfigJson::arraysStartAtTheFirstIndex()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, first);
    QFETCH(QString, field);
    CalcConfig config;
    // The value 7 is valid for number and text members alike, so one assignment serves all rows.
    QCOMPARE(AssignCalcConfigValue(config, first + "=7").status, AssignmentStatus::Ok);
    const QJsonArray array = CalcConfigJson(config).value(name).toArray();
    QCOMPARE(array.size(), size);
    // Going through QVariant to a string makes the number 7 and the text "7" compare alike, as the
    // rows mix both kinds.
    const QJsonValue value = field.isEmpty() ? array.first() : array.first().toObject().value(field);
    QCOMPARE(value.toVariant().toString(), QStringLiteral("7"));
    // The neighbour must not hold 7 as well, which rules out an assignment or a conversion that
    // spreads one value over several elements.
    const QJsonValue second = field.isEmpty() ? array[1] : array[1].toObject().value(field);
    QVERIFY(second.toVariant().toString() != QStringLiteral("7"));
}

// The elements set here lie at or near the ends of their index ranges, so a wrong first index or
// swapped dimensions moves a value away from the position checked below.
void TestCalcConfigJson::nestedArraysAndRecords()
{
    CalcConfig config;
    // The config index order is [i][k], but the JSON has k outside and i inside. So [0][3] is
    // found at tables[2][0], as k starts at 1, and [41][14] is the very last entry,
    // tables[13][41].
    config.IndividualDialogZeile[0][3] = "Titel 3";
    config.IndividualDialogZeile[41][14] = "Letztes";
    // Here the order of the dimensions is kept and only the offsets go: [3][5] becomes
    // matrix[0][3] and [6][2] becomes matrix[3][0]. The values repeat the indexes, so a mix-up
    // shows in the failure message.
    config.ZuschlagMatrix[3][5] = 35;
    config.ZuschlagMatrix[6][2] = 62;
    config.Waehrungsumrechnung[3].IstWaehrung = "USD";
    // 1.5 is exact in binary, so the comparison with the double 1.5 below does not depend on how
    // singles are converted.
    config.Waehrungsumrechnung[3].Faktor = 1.5f;
    config.Waehrungsumrechnung[3].ZielWaehrung = "EUR";
    config.BaugruppenFeld[19].Anzeigen = 4;
    const QJsonObject json = CalcConfigJson(config);

    // IndividualDialogZeile: over k = 1..14, each over i = 0..41.
    const QJsonArray tables = json.value("IndividualDialogZeile").toArray();
    QCOMPARE(tables.size(), 14);
    QCOMPARE(tables[0].toArray().size(), 42);
    QCOMPARE(tables[2].toArray()[0].toString(), QStringLiteral("Titel 3"));
    QCOMPARE(tables[13].toArray()[41].toString(), QStringLiteral("Letztes"));

    // ZuschlagMatrix: over a = 3..6, each over b = 2..5.
    const QJsonArray matrix = json.value("ZuschlagMatrix").toArray();
    QCOMPARE(matrix.size(), 4);
    QCOMPARE(matrix[0].toArray().size(), 4);
    QCOMPARE(matrix[0].toArray()[3].toInt(), 35);
    QCOMPARE(matrix[3].toArray()[0].toInt(), 62);

    const QJsonObject pair = json.value("Waehrungsumrechnung").toArray()[2].toObject();
    QCOMPARE(pair, (QJsonObject{{"IstWaehrung", "USD"}, {"Faktor", 1.5}, {"ZielWaehrung", "EUR"}}));
    // keys() returns the names sorted, so the expected list has to be alphabetical, whatever the
    // order of the fields in the record.
    QCOMPARE(json.value("BaugruppenFeld").toArray()[18].toObject().keys(),
             (QStringList{"Anzeigen", "Flag", "Text1", "Text2"}));
    QCOMPARE(json.value("BaugruppenFeld").toArray()[18].toObject().value("Anzeigen").toInt(), 4);
}

// The values are chosen where widening a float to double would show. 0.09f widened directly is
// about 0.0900000036, yet "0.09" must be printed. 3.1415927f needs all eight digits, and 16777216
// is 2 to the power 24, the end of the range in which a single holds every whole number.
void TestCalcConfigJson::singlesReadBackAsTheSameSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("printed");
    QTest::newRow("eight digits") << 3.1415927f << "3.1415927";
    QTest::newRow("short decimal") << 0.09f << "0.09";
    QTest::newRow("factor") << 25.185f << "25.185";
    QTest::newRow("small") << 1.0e-5f << "1e-05";
    QTest::newRow("large") << 16777216.0f << "16777216";
    QTest::newRow("negative") << -0.1f << "-0.1";
}

// The printed number is the shortest that reads back as the single held.
void TestCalcConfigJson::singlesReadBackAsTheSameSingle()
{
    QFETCH(float, value);
    QFETCH(QString, printed);
    CalcConfig config;
    config.MaterialkostenVorgabe2 = value;
    const QJsonObject json = CalcConfigJson(config);
    // Narrowing back to float must give the identical single, not merely a close one. This alone
    // would also pass for a plainly widened value; the text check below is what demands the short
    // form.
    QCOMPARE(float(json.value("MaterialkostenVorgabe2").toDouble()), value);
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    // The comma ends the match, so extra digits after the expected ones fail. It also requires
    // another key to follow; keys are written in sorted order, and names such as WaehrungsEinheit
    // come later.
    QVERIFY2(text.contains("\"MaterialkostenVorgabe2\":" + printed.toUtf8() + ","), text.constData());
}

void TestCalcConfigJson::valuesByType()
{
    CalcConfig config;
    config.Kalkulationsbasis = 0.7;
    config.MaterialkostenVorgabe2 = 0.09f;
    config.GewichtsEinheit = -2;
    // Too large for 16 bits but within the 32-bit limit of 2147483647, so a narrower conversion on
    // the way would change it.
    config.Maschine[1].Wert3 = 2000000000;
    config.WaehrungsEinheit = QStringLiteral("€");
    config.EinBlattLinienFarbe = 255.0;
    config.WaehrungsKuerzel = QStringLiteral("EUR");
    const QJsonObject json = CalcConfigJson(config);
    QCOMPARE(json.value("Kalkulationsbasis"), QJsonValue(0.7));
    QCOMPARE(json.value("MaterialkostenVorgabe2"), QJsonValue(0.09)); // as the file shows it
    QCOMPARE(json.value("GewichtsEinheit"), QJsonValue(-2));
    QCOMPARE(json.value("Maschine").toArray()[0].toObject().value("Wert3"), QJsonValue(2000000000));
    QCOMPARE(json.value("WaehrungsEinheit"), QJsonValue(QStringLiteral("€")));
    QCOMPARE(json.value("EinBlattLinienFarbe"), QJsonValue(255));
    // This member was not set. It has to appear as an empty string; a null value or a missing key
    // would not compare equal.
    QCOMPARE(json.value("Dezimaltrennung"), QJsonValue(QString()));
    QCOMPARE(json.value("WaehrungsKuerzel"), QJsonValue("EUR"));
}

void TestCalcConfigJson::assignment_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("key");   // JSON key
    QTest::addColumn<QList<int>>("at"); // JSON array positions
    QTest::addColumn<QString>("field");
    // Comparing as QJsonValue checks the type as well: the text "5" and the number 5 are different
    // values.
    QTest::addColumn<QJsonValue>("expected");

    QTest::newRow("number") << "Kalkulationsbasis=100" << "Kalkulationsbasis" << QList<int>{} << "" << QJsonValue(100);
    QTest::newRow("number with blanks around") << "Kalkulationsbasis= 12.5 " << "Kalkulationsbasis" << QList<int>{} << "" << QJsonValue(12.5);
    QTest::newRow("signed number") << "Kalkulationsbasis=+3" << "Kalkulationsbasis" << QList<int>{} << "" << QJsonValue(3);
    // The exponent may carry a sign and a capital E: -1.5 times 100 gives -150.
    QTest::newRow("number with exponent") << "Kalkulationsbasis=-1.5E+2" << "Kalkulationsbasis" << QList<int>{} << "" << QJsonValue(-150);
    QTest::newRow("fraction without leading zero") << "Kalkulationsbasis=.25" << "Kalkulationsbasis" << QList<int>{} << "" << QJsonValue(0.25);
    QTest::newRow("empty number is 0") << "Kalkulationsbasis=" << "Kalkulationsbasis" << QList<int>{} << "" << QJsonValue(0);
    QTest::newRow("blank number is 0") << "GewichtsEinheit=  " << "GewichtsEinheit" << QList<int>{} << "" << QJsonValue(0);
    // 2.5 lies midway between 2 and 3 and goes to the even 2; rounding half up would give 3.
    QTest::newRow("integer rounds half to even") << "GewichtsEinheit=2.5" << "GewichtsEinheit" << QList<int>{} << "" << QJsonValue(2);
    // -70000 is below the 16-bit minimum of -32768, so the member needs the full 32 bits.
    QTest::newRow("int32") << "BegleitdatenReihenfolge[28]=-70000" << "BegleitdatenReihenfolge" << QList<int>{27} << "" << QJsonValue(-70000);
    QTest::newRow("text") << "AngebotsNummerTeil[2]=ABC" << "AngebotsNummerTeil" << QList<int>{1} << "" << QJsonValue("ABC");
    QTest::newRow("empty text") << "AngebotsNummerTeil[3]=" << "AngebotsNummerTeil" << QList<int>{2} << "" << QJsonValue("");
    // Only the first "=" separates name and value. Blanks are kept in a text, while around a
    // number they are ignored.
    QTest::newRow("value keeps blanks and =") << "GewinnArt= a=b " << "GewinnArt" << QList<int>{} << "" << QJsonValue(" a=b ");
    QTest::newRow("number or text takes text") << "WaehrungsEinheit=5" << "WaehrungsEinheit" << QList<int>{} << "" << QJsonValue("5");
    QTest::newRow("record field") << "Waehrungsumrechnung[3].Faktor=1.5" << "Waehrungsumrechnung" << QList<int>{2} << "Faktor" << QJsonValue(1.5);
    // The JSON positions are swapped against the typed indexes: [0][3] is reached by 2 for k, then
    // 0 for i.
    QTest::newRow("field text [i][k]") << "IndividualDialogZeile[0][3]=Titel" << "IndividualDialogZeile" << QList<int>{2, 0} << "" << QJsonValue("Titel");
    QTest::newRow("field text [41][14]") << "IndividualDialogZeile[41][14]=x" << "IndividualDialogZeile" << QList<int>{13, 41} << "" << QJsonValue("x");
    // Each index loses its own lower bound: 6 - 3 = 3 and 2 - 2 = 0.
    QTest::newRow("matrix [a][b]") << "ZuschlagMatrix[6][2]=7" << "ZuschlagMatrix" << QList<int>{3, 0} << "" << QJsonValue(7);
    QTest::newRow("count 22") << "IndividualDialogAnzahl[22]=4" << "IndividualDialogAnzahl" << QList<int>{22} << "" << QJsonValue(4);
    QTest::newRow("tenth import column") << "ImportSpalteEnde[10]=80" << "ImportSpalteEnde" << QList<int>{9} << "" << QJsonValue(80);
}

void TestCalcConfigJson::assignment()
{
    QFETCH(QString, assignment);
    QFETCH(QString, key);
    QFETCH(QList<int>, at);
    QFETCH(QString, field);
    QFETCH(QJsonValue, expected);
    CalcConfig config;
    // Gives the "empty text" row something to clear; if the empty value were ignored, "vorher"
    // would still be there.
    config.AngebotsNummerTeil[3] = "vorher";
    const AssignmentResult result = AssignCalcConfigValue(config, assignment);
    QCOMPARE(result.status, AssignmentStatus::Ok);
    QJsonValue value = CalcConfigJson(config).value(key);
    // Descends one array level per position, so an empty list leaves a plain member as it is and
    // {2, 0} reads value[2][0].
    for (int position : at)
        value = value.toArray()[position];
    if (!field.isEmpty())
        value = value.toObject().value(field);
    QCOMPARE(value, expected);
}

// UsageError stands for a target that cannot be resolved: a missing "=", an unknown name, or a
// wrong index or field. ValueError means that the target was found but the text is no number or
// does not fit the member's type.
void TestCalcConfigJson::failedAssignmentChangesNothing_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<AssignmentStatus>("status");

    const auto usage = AssignmentStatus::UsageError;
    const auto value = AssignmentStatus::ValueError;
    QTest::newRow("no =") << "Kalkulationsbasis" << usage;
    QTest::newRow("unknown member") << "Kalkulationsbasi=1" << usage;
    QTest::newRow("empty name") << "=1" << usage;
    QTest::newRow("index above") << "AngebotsNummerTeil[4]=x" << usage;
    QTest::newRow("index below") << "AngebotsNummerTeil[0]=x" << usage;
    QTest::newRow("index missing") << "AngebotsNummerTeil=x" << usage;
    QTest::newRow("index on a plain member") << "Kalkulationsbasis[1]=1" << usage;
    QTest::newRow("one index of two") << "IndividualDialogZeile[3]=x" << usage;
    // The second index runs 1..14, so its 0 is refused, although 3 would be valid in either place.
    QTest::newRow("indexes swapped") << "IndividualDialogZeile[3][0]=x" << usage;
    QTest::newRow("record without field") << "Waehrungsumrechnung[3]=1" << usage;
    QTest::newRow("unknown field") << "Waehrungsumrechnung[3].Kurs=1" << usage;
    QTest::newRow("field on a plain member") << "Kalkulationsbasis.Wert=1" << usage;
    // Blanks are accepted around a number but not in the name.
    QTest::newRow("blank in the name") << "Kalkulationsbasis =1" << usage;
    QTest::newRow("index too large for int") << "AngebotsNummerTeil[99999999999]=x" << usage;
    // A well-formed number can still fail by range: 40000 exceeds the 16-bit maximum of 32767, 3e9
    // the 32-bit one of 2147483647, 1e39 the largest single of about 3.4e38, and 1e400 the largest
    // double of about 1.8e308.
    QTest::newRow("int16 out of range") << "GewichtsEinheit=40000" << value;
    QTest::newRow("int32 out of range") << "BegleitdatenReihenfolge[1]=3e9" << value;
    QTest::newRow("single out of range") << "Waehrungsumrechnung[1].Faktor=1e39" << value;
    QTest::newRow("number too large") << "Kalkulationsbasis=1e400" << value;
    // Only the point is a decimal separator. The text is refused as a whole rather than read as 12
    // up to the comma.
    QTest::newRow("regional decimal comma") << "Kalkulationsbasis=12,5" << value;
    QTest::newRow("letters") << "ZuschlagWert1=abc" << value;
    QTest::newRow("number with a unit") << "StundenProTag=7.5 h" << value;
    QTest::newRow("two points") << "Kalkulationsbasis=1.2.3" << value;
    QTest::newRow("sign only") << "Kalkulationsbasis=-" << value;
    QTest::newRow("exponent without digits") << "Kalkulationsbasis=1E" << value;
    QTest::newRow("blank inside") << "GewichtsEinheit=1 2" << value;
    QTest::newRow("integer from a text") << "GewichtsEinheit=zwei" << value;
}

void TestCalcConfigJson::failedAssignmentChangesNothing()
{
    QFETCH(QString, assignment);
    QFETCH(AssignmentStatus, status);
    CalcConfig config;
    // Many rows aim at these two members. Nonzero starting values expose a failed assignment that
    // resets its target to 0.
    config.GewichtsEinheit = 2;
    config.Kalkulationsbasis = 100;
    const QJsonObject before = CalcConfigJson(config);
    const AssignmentResult result = AssignCalcConfigValue(config, assignment);
    QCOMPARE(result.status, status);
    QVERIFY(!result.message.isEmpty());
    // Compares the whole config, so a change to a member other than the target is noticed too.
    QCOMPARE(CalcConfigJson(config), before);
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCalcConfigJson)
#include "tst_calcconfigjson.moc"
