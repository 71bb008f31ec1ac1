// The written files line by line against their line tables: every heading character
// for character, every value in its line and form.

#include "calcconfig/calcconfigfiles.h"
#include "calcconfigsample.h"
#include "common/programstate.h"
#include "testdataroot.h"

#include <QTest>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// The written text of one member, "Name", "Name[1]" or "Name[1].Field".
QString v(const CalcConfig &config, const QString &name)
{
    // The name goes through MemberPath and then FindCalcConfigMember, so a member misspelt in one
    // of the tables below stops a debug build at one of the two assertions instead of quietly
    // giving an empty expected line.
    const auto path = MemberPath::fromString(name);
    Q_ASSERT(path);
    const MemberLookup found = FindCalcConfigMember(*path);
    Q_ASSERT(found.error.isEmpty());
    return MemberText(found.access.cref(config));
}

// Quotes inside the text are neither doubled nor escaped: a"b becomes "a"b" with three quote
// characters, the form the inner-quotes row of valueForms_data spells out.
QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Lines of one file with its values taken from the record by name.
class Lines
{
public:
    // Only a reference is kept, so the record must outlive this object. The tables return Lines by
    // value, and the copy still refers to the caller's record.
    explicit Lines(const CalcConfig &config) : m_config(config) {}

    // Returning the object lets a table be written as one chain in file order. One call adds one
    // line, so the size of m_lines is also the number of the last line added.
    Lines &p(const QString &literal) { m_lines << literal; return *this; }
    Lines &p(int count, const QString &literal)
    {
        for (int i = 0; i < count; ++i)
            m_lines << literal;
        return *this;
    }
    // The value is read when the call is made. A member changed afterwards does not alter a line
    // already in the list.
    Lines &pv(const QString &name) { m_lines << v(m_config, name); return *this; }   // P of a member
    Lines &q(const QString &name) { m_lines << quoted(v(m_config, name)); return *this; } // Q and T
    Lines &n(const QString &name) { return pv(name); }                              // N
    Lines &f(const QString &name) { return pv(name); }                              // F

    // The next line is line `number` of the table.
    Lines &line(int number)
    {
        if (m_lines.size() + 1 != number)
            m_misplaced << QStringLiteral("line %1 comes as line %2").arg(number).arg(m_lines.size() + 1);
        return *this;
    }

    QStringList lines() const { return m_lines; }
    QStringList misplaced() const { return m_misplaced; }

private:
    // A reference member rules out assignment, so a Lines object can be initialised from a table
    // but not overwritten with another one.
    const CalcConfig &m_config;
    QStringList m_lines;
    QStringList m_misplaced;
};

// Element of a plain array: at("E101Eingabezeilen", 0) gives E101Eingabezeilen[0].
QString at(const QString &name, int i) { return QStringLiteral("%1[%2]").arg(name).arg(i); }
QString at(const QString &name, int i, const QString &field)
{
    // Field of an array of records: at("Maschine", 2, "Wert1") gives Maschine[2].Wert1, the
    // spelling that v() looks up.
    return QStringLiteral("%1[%2].%3").arg(name).arg(i).arg(field);
}

// Fixed length of 134 lines, whatever the record holds. Headings and values alternate at the
// start, so values sit on even lines: Kalkulationsbasis on 6, the three offer number parts on 12,
// 14 and 16, MaxVariantenNummer on 28. valueForms_data uses these numbers.
Lines file1(const CalcConfig &c)
{
    Lines l(c);
    l.p("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 1")
        .p("Version 04_01_2023")
        .p("---------------- TMP")
        .p("-")
        .p("---------------- Kalkulationsbasis (z.B. EUR/100Teile)")
        .q("Kalkulationsbasis")
        .p("---------------- WaehrungsEinheit (z.B. EUR)")
        .pv("WaehrungsEinheit")
        .p("---------------- Fertigungskosten nach statischer Tabelle (=0) oder flexibel aus DB (=1)")
        .q("FertigungskostenFlexibel")
        .p("---------------- AngebotsNummer: Teil  1")
        .pv("AngebotsNummerTeil[1]")
        .p("---------------- AngebotsNummer: Teil  2")
        .pv("AngebotsNummerTeil[2]")
        .p("---------------- AngebotsNummer: Teil  3")
        .pv("AngebotsNummerTeil[3]")
        .p("---------------- Flag für Angebotsnummer")
        .q("AngebotsNummerFlag")
        .p("---------------- Flag für Gewicht (1=[kg], 2=[g]  -----------")
        .q("GewichtsEinheit")
        .p("---------------- Flag für Lokales Laufwerk  -----------")
        .q("LokalesLaufwerk")
        .p("---------------- Flag automatische Vergabe der Angebotsnummer (1=ja / 2=manuel / 3=halbautomatisch)  -----------")
        .q("AngebotsNummerVergabe")
        .p("-------- Einstellung: Variantenverwaltung autolisten=1")
        .q("VariantenAutolisten")
        .p("-------- Einstellung: Maximale Variantennummer zum Listen")
        .n("MaxVariantenNummer")
        .p("---------------- Flag für Sperren =0 und Freigabe =1 der Datenbanktabellen im Hauptprogramm -----------")
        .q("FreigabeDatenbanktabellen")
        .p("---------------- Flag für Sperren =0 und Freigabe =1 der Datenaktualisierung im Hauptprogramm -----------")
        .q("FreigabeDatenaktualisierung")
        .p("---------------- Laendereinstellungen : Dezimaltrennung -----------")
        .pv("Dezimaltrennung")
        .p("---------------- Laendereinstellungen : 1000er-Trennung -----------")
        .pv("TausenderTrennung");
    for (int i = 1; i <= 10; ++i) {
        l.p(QStringLiteral("---------------- Laendereinstellungen : Ist-Waehrung, Faktor, Ziel-Waehrung  %1 (10) -----------").arg(i))
            .pv(at("Waehrungsumrechnung", i, "IstWaehrung"))
            .q(at("Waehrungsumrechnung", i, "Faktor"))
            .pv(at("Waehrungsumrechnung", i, "ZielWaehrung"));
    }
    l.line(77).p("---------------- TabellenLayout lesen/speichern (ein=1)-----------")
        .q("TabellenLayoutSpeichern")
        .p("---------------- Spezielle Vorgaben für Grids (ein=1)-----------")
        .q("SpezielleGridVorgaben")
        .p("---------------- Gibt Eurokonvertierung frei (ein=1) -----------")
        .q("Eurokonvertierung")
        .p("---------------- tmp")
        .p(10, "-")
        .line(94)
        .p("---- E101: Standard-Layout nach Konfiguration (1=ein) ----")
        .p("\"1\"")
        .p("--- E101: Anzahl der Eingabezeilen ----");
    for (int i = 0; i <= 4; ++i)
        l.q(at("E101Eingabezeilen", i));
    l.p("--------  1page-layout -------");
    for (int i = 1; i <= 25; ++i)
        l.q(at("EinBlattLayout", i));
    for (int i = 1; i <= 4; ++i)
        l.q(at("EinBlattText", i));
    l.p("--------  1Blatt-Line-Color -------")
        .q("EinBlattLinienFarbe")
        .p("----------------------- File END ------------------");
    return l;
}

// Fixed length of 224 lines. Two field lists with four lines per entry are followed by the 28
// print positions.
Lines file2(const CalcConfig &c)
{
    Lines l(c);
    l.p("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 2")
        .p("Version 24_11_2006")
        .p("---------------- Flags + Texte für Kalkulationsverwaltung");
    for (int i = 1; i <= 28; ++i) {
        l.p("\"1\"")
            .pv(at("ProjektFeld", i, "Text1"))
            .pv(at("ProjektFeld", i, "Text2"))
            .q(at("ProjektFeld", i, "Anzeigen"));
    }
    // 3 + 28 * 4 = 115 lines come before this heading.
    l.line(116).p("-------- Flags + Texte für Baugruppenverwaltung (1-19) -----------");
    for (int i = 1; i <= 19; ++i) {
        l.pv(at("BaugruppenFeld", i, "Text1"))
            .pv(at("BaugruppenFeld", i, "Text2"))
            .p("\"1\"")
            .q(at("BaugruppenFeld", i, "Anzeigen"));
    }
    // 116 + 19 * 4 = 192 lines come before this heading.
    l.line(193).p("-------- Reihenfolge für Ausdruck der Auftragsbegleitdaten -----------");
    for (int i = 1; i <= 28; ++i)
        l.n(at("BegleitdatenReihenfolge", i));
    l.p("-------- Flag für individuelle Reihenfolge der Begleitdaten -----------")
        .n("BegleitdatenIndividuell")
        .p("----------------------- File END ------------------");
    return l;
}

void maschine(Lines &l, int i)
{
    l.q(at("Maschine", i, "Wert1")).pv(at("Maschine", i, "Text")).q(at("Maschine", i, "Wert2")).q(at("Maschine", i, "Wert3"));
}

// Fixed length of 458 lines. The lists are written to their full array size; the counts that
// precede them, such as FertigungAnzahl, do not shorten them. That keeps the later line numbers
// constant.
Lines file3(const CalcConfig &c)
{
    Lines l(c);
    l.p("----------------TARVIN® / BRESOL-FT - part calculation - basic configuration 3 ")
        .p("-- Version 07_12_2017 --")
        .p("---------------- Materialkosten: Vorgaben")
        .q("MaterialkostenVorgabe1")
        .q("MaterialkostenVorgabe2")
        .p("---------------- Flag für GK-Kaufteile/Zusatzmaterialien 1=Individuell -----------")
        .q("GKKaufteileIndividuell")
        .p("---------------- Maschine 1: Rüsten & Spritzen: Lohnklassen und Vorgaben");
    maschine(l, 1);
    for (int i = 1; i <= 3; ++i)
        l.pv(at("RuestSpritzText", i)).q(at("RuestSpritzWert", i));
    for (int i = 1; i <= 5; ++i)
        l.f(at("RuestSpritzReihe", i));
    l.q("RuestSpritzVorgabe")
        .q("RuestSpritzZusatzwert")
        .p("-------- Einstellung: Tabelle Spritzgiessmaschinen3 einblenden[ein=1]")
        .n("Spritzgiessmaschinen3Einblenden")
        .p("----------------Flag für Sperren = 0 und Freigabe = 1 des Maschinenstundensatzes -----------")
        .n("FreigabeMaschinenstundensatz")
        .p("---------------- Fertigung: Maschinen- und Lohnklassen")
        .q("FertigungAnzahl")
        .q("FertigungVorgabe");
    for (int i = 1; i <= 40; ++i)
        l.pv(at("FertigungKlasse", i, "Text")).q(at("FertigungKlasse", i, "Wert1")).q(at("FertigungKlasse", i, "Wert2"));
    l.line(153).p("-------- Flag für Eingabe der Fertigungszeit in Sekunden=0 oder Stück/Monat=1 oder Stk/Stunde =2  ----------")
        .q("FertigungszeitEingabe")
        .p("-------- Bei Fertigung in Stk/Monat: Stunden/Tag  ----------")
        .q("StundenProTag")
        .p("-------- Bei Fertigung in Stk/Monat: Tage/Monat  ----------")
        .q("TageProMonat")
        .p("---------------- Nacharbeit: Maschinen- und Lohnklassen")
        .q("NacharbeitAnzahl")
        .q("NacharbeitVorgabe");
    for (int i = 1; i <= 35; ++i)
        l.pv(at("NacharbeitKlasse", i, "Text")).q(at("NacharbeitKlasse", i, "Wert1")).q(at("NacharbeitKlasse", i, "Wert2"));
    l.line(267).p("---------------- Sonderkosten: Maschinen- und Lohnklassen")
        .q("SonderkostenAnzahl")
        .q("SonderkostenVorgabe");
    for (int i = 1; i <= 10; ++i) {
        l.pv(at("SonderkostenKlasse", i, "Text"))
            .q(at("SonderkostenKlasse", i, "Wert1"))
            .q(at("SonderkostenKlasse", i, "Wert2"))
            .q(at("SonderkostenKlasse", i, "Wert3"));
    }
    l.line(310).p("---------------- Entwicklungskosten: Text und Prozentvorschlag")
        .q("EntwicklungskostenAnzahl")
        .q("EntwicklungskostenVorgabe");
    for (int i = 1; i <= 15; ++i)
        l.pv(at("EntwicklungskostenPosten", i, "Text")).q(at("EntwicklungskostenPosten", i, "Prozent"));
    l.line(343).p("---------------- Versandkosten: Text und Prozentvorschlag").p("\"15\"").q("VersandkostenVorgabe");
    for (int i = 1; i <= 15; ++i)
        l.pv(at("VersandkostenText", i));
    // In contrast to the shipping costs, this count does come from the record, yet 15 texts are
    // written whatever it says.
    l.p("---------------- Werkzeugkosten: Text und Prozentvorschlag").q("WerkzeugkostenAnzahl").q("WerkzeugkostenVorgabe");
    for (int i = 1; i <= 15; ++i)
        l.pv(at("WerkzeugkostenText", i));
    l.p("---------------- Vorgabe, Skonto, Provision, Gewinn/DB, Allg. Zuschlag")
        .q("ZuschlagWert1")
        .q("ZuschlagWert2")
        .q("ZuschlagWert3")
        .q("ZuschlagWert4");
    l.line(384);
    for (int a = 3; a <= 6; ++a) {
        for (int b = 2; b <= 5; ++b)
            l.q(QStringLiteral("ZuschlagMatrix[%1][%2]").arg(a).arg(b));
    }
    for (int i = 1; i <= 8; ++i)
        l.q(at("ZuschlagVorgabe", i));
    l.pv("GewinnArt");
    for (int i = 1; i <= 4; ++i)
        l.pv(at("ZuschlagText", i));
    l.q("OptionDBin100")
        .p("---------------- Vorgabe, ProduktionsStunden / -Tage")
        .q("ProduktionsStunden")
        .q("ProduktionsTage")
        .q("ProduktionsVorgabeFlag")
        .line(418)
        .p("-------- Flag für Eingabe der Fertigungszeit in Sekunden=0 | Stück/Monat=1 | Stk/Stunde =2 | h/100=3  | h/1000=4 ----------")
        .q("FertigungszeitEingabe")
        .p("-------- Flag für Rüstkosten (0=alt, 1=neu = Pauschal)")
        .q("RuestkostenPauschal")
        .p("-------- Flag für Prozenteingabe bei Wartungskosten (0=Absolut/Stunde, 1=%auf Invest  ----------")
        .q("WartungskostenProzent")
        .p("---------------- Maschine 2: Rüsten & Spritzen: Lohnklassen und Vorgaben");
    maschine(l, 2);
    l.p("---------------- Special: plant component  (1=on)")
        .q("PlantComponent")
        .p("---------------- Special: ZRN-Link  (1=on)")
        .q("ZrnLink")
        .pv("GewinnBezeichnung")
        .p("---------------- Rüsten: Personenanteil in Minuten  (1=on)")
        .q("RuestenPersonenanteilMinuten")
        .p("---------------- Rüsten: Aktivierung von Zusatzkosten (Material)  (1=on)")
        .q("RuestenZusatzkosten")
        .p("---------------- Rüsten: vorgabewerte für Zusatzkosten (Material)");
    for (int i = 1; i <= 4; ++i)
        l.pv(at("RuestZusatzkosten", i, "Text")).q(at("RuestZusatzkosten", i, "Wert1")).q(at("RuestZusatzkosten", i, "Wert2"));
    l.line(451).p("---------------- Spritzgiessen: Gemeinkostenvorgabe für Personalanteil")
        .q("GemeinkostenPersonalanteil")
        .p("---------------- Spritzgiessen: Vorgabe für Maschinenauslastung in Prozent (1-100)")
        .q("Maschinenauslastung[1]")
        .q("Maschinenauslastung[2]")
        .p("---------------- Spritzgiessen: RGK auf Zusatzmaterial 1=aus")
        .q("RgkZusatzmaterialAus")
        .p("----------------------- File END ------------------");
    return l;
}

// One table of the individual dialog: a heading, the quoted count and the rows. Row 0 is the title
// of the table; it appears inside the heading and again as the first row.
void fieldTable(Lines &l, const CalcConfig &c, int k)
{
    // The number is filled in before the free text, so a percent sign in the title cannot be taken
    // for a place marker.
    l.p(QStringLiteral("--%1-------------- %2 -----------").arg(k).arg(c.IndividualDialogZeile[0][k]))
        .q(at("IndividualDialogAnzahl", k));
    // The loop includes both 0 and the count, which gives count + 1 rows. A count of 2 makes five
    // lines in total: heading, count and rows 0, 1 and 2. A count of 0 still writes the title row.
    for (int i = 0; i <= c.IndividualDialogAnzahl[k]; ++i)
        l.pv(QStringLiteral("IndividualDialogZeile[%1][%2]").arg(i).arg(k));
}

// The length depends on the counts in the record, so there are no line() checkpoints and
// writtenLines_data gives no fixed length.
Lines file4(const CalcConfig &c)
{
    Lines l(c);
    l.p("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 4")
        .p("Version 24_11_2006")
        .p("---------------- Individual dialog -----------")
        .p("-");
    // Starts at element 1. The line before it is a fixed dash, even though writtenLines puts a
    // text into element 0.
    for (int i = 1; i <= 15; ++i)
        l.pv(at("IndividualDialogName", i));
    for (int k = 1; k <= 10; ++k)
        fieldTable(l, c, k);
    // The count of the result texts is element 22 of the array that also holds the table counts.
    // These rows start at 1, so exactly as many texts as the count are written.
    l.p("--22-------------- individual result text -----------").q("IndividualDialogAnzahl[22]");
    for (int i = 1; i <= c.IndividualDialogAnzahl[22]; ++i)
        l.pv(at("IndividualErgebnisText", i));
    l.p("---------------- add. times (cooling time) - (1 / 20)  -----------").p(20, "-");
    // Tables 11 to 14 have the same form as 1 to 10 but come after the result texts and the 20
    // fixed dashes. The file ends with the last row, without a closing heading.
    for (int k = 11; k <= 14; ++k)
        fieldTable(l, c, k);
    return l;
}

Lines file5(const CalcConfig &c)
{
    Lines l(c);
    l.p("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 5")
        .p("Version 24_11_2006")
        .p("---------------- SchnittstellenDefinition  -----------")
        .p("---------------- DatenFormat  -----------")
        .pv("ImportDatenFormat")
        .p("---------------- Zuordnung  -----------");
    // Six separate members with the number in their names, not an array, so the name is built
    // without brackets.
    for (int i = 1; i <= 6; ++i)
        l.pv(QStringLiteral("ImportZuordnung%1").arg(i));
    l.p("---------------- Fixed Width: Col. borders ----");
    for (int i = 1; i <= 9; ++i)
        l.q(at("ImportSpalteStart", i)).q(at("ImportSpalteEnde", i));
    l.p("---------------- SchnittstellenDefinition_Ende  -----------")
        .p("---------------- Sondereinstellung  -----------")
        .pv("ImportSondereinstellung")
        .p("---------------- Dateiende  -----------");
    return l;
}

Lines file7(const CalcConfig &c)
{
    Lines l(c);
    l.p("---------------- TARVIN®/BRESOL-FT - Formteilkalkulation - Grundkonfiguration 7")
        .p("Version 24_11_2006")
        .p("---------------- Sonderoption für Brakwel (sonst immer = 0 !) -----------")
        .q("SonderoptionBrakwel")
        .p("-------- Variantenverwaltung: Vorgabe: Dialogtext für Selektion");
    for (int i = 1; i <= 3; ++i)
        l.pv(at("VariantenSelektionText", i));
    l.p("-------- Variantenverwaltung: Vorgabe: 3 Sonderfelder");
    for (int i = 1; i <= 3; ++i)
        l.pv(at("VariantenSonderfeld", i));
    l.p("-------- Datum der letzten Neurechnung selektierter Datensätze -----------")
        .pv("LetzteNeurechnung")
        .p("---------------- Sonderoption (sonst immer = 0 !) -----------")
        .p("\"0\"")
        .p("---------------- Varianten: Vorgabe der Beschreibung (1-4)");
    for (int i = 1; i <= 4; ++i)
        l.pv(at("VariantenBeschreibung", i));
    l.p("----------------------- File END ------------------");
    return l;
}

} // namespace

// Two data-driven tests: writtenLines compares whole files with the tables above, and valueForms
// checks single lines against text spelled out by hand. The second is needed because the tables
// get their values from MemberText, so a wrong number format there could go unnoticed in the
// first.
class TestCalcConfigLines : public QObject
{
    Q_OBJECT

private slots:
    void writtenLines_data();
    void writtenLines();
    void valueForms_data();
    void valueForms();
};

void TestCalcConfigLines::writtenLines_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("lineCount");
    // The lengths are counted independently of the tables, so a table that loses a line is caught
    // even if the writer lost the same one. The 0 for file 4 switches the check off.
    QTest::newRow("file 1") << 1 << 134;
    QTest::newRow("file 2") << 2 << 224;
    QTest::newRow("file 3") << 3 << 458;
    QTest::newRow("file 4") << 4 << 0;
    QTest::newRow("file 5") << 5 << 35;
    QTest::newRow("file 7") << 7 << 22;
}

void TestCalcConfigLines::writtenLines()
{
    QFETCH(int, file);
    QFETCH(int, lineCount);
    TestDataRoot root;
    // Nothing here reads this empty file; it is there for its folder, into which the configuration
    // files are written.
    root.writeBytes("QZ_FIRM01/firmdata/keep", {});
    ProgramState state;
    state.FirmFolderPath = root.dataRoot() + "QZ_FIRM01";
    CalcConfig config = ReadableSample("T%1");
    // Forced by the writer: they must be written as the file demands, whatever the record held.
    config.E101StandardLayout = 7;
    // Each of these values differs from the literal in the tables, so a writer that copied the
    // record would fail on a known line: 95 in file 1, 20 and 191 in file 2, 344 in file 3, 4 in
    // file 4.
    config.ProjektFeld[5].Flag = 0;
    config.BaugruppenFeld[19].Flag = 3;
    config.VersandkostenAnzahl = 4;
    config.IndividualDialogName[0] = "Start";
    QCOMPARE(FailureText(WriteCalcConfig(state, config)), QString());

    // The file number is padded to two digits: 1 gives BRESOL20_CFG_01.cfg.
    const QString name = QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_%1.cfg").arg(file, 2, 10, QLatin1Char('0'));
    const QByteArray bytes = root.readBytes(name);
    const QStringList actual = root.readLines(name);
    // The last branch takes every number that is not 1 to 5, so a row for a further file needs a
    // branch of its own.
    const Lines table = file == 1 ? file1(config) : file == 2 ? file2(config) : file == 3 ? file3(config)
                      : file == 4 ? file4(config) : file == 5 ? file5(config) : file7(config);
    // Checked before the contents, because a table that is out of step would blame the written
    // file for its own mistake.
    QCOMPARE(table.misplaced(), QStringList());
    const QStringList expected = table.lines();
    if (lineCount > 0)
        QCOMPARE(expected.size(), lineCount);
    // Runs over the common length only, so the first differing line is named with its text.
    // Missing or extra lines at the end are caught by the size comparison after the loop.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"").arg(i + 1).arg(actual[i], expected[i])));
    }
    QCOMPARE(actual.size(), expected.size());
    // Every line, the last one included, ends with CR LF; no other line break, no byte order mark.
    QCOMPARE(bytes.count("\r\n"), expected.size());
    // With the count above being equal too, every LF belongs to a CR LF pair; a single bare LF
    // would make this count one higher.
    QCOMPARE(bytes.count('\n'), expected.size());
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
}

// The textual forms of single values, spelled out.
void TestCalcConfigLines::valueForms_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    // The line numbers hold because the rows use files 1 and 3, whose length does not depend on
    // values. Each number can be looked up in file1() or file3().
    QTest::newRow("Q number") << "FertigungKlasse[1].Wert1=12.5" << 3 << 34 << "\"12.5\"";
    QTest::newRow("Q fraction without leading zero") << "Kalkulationsbasis=0.7" << 1 << 6 << "\".7\"";
    QTest::newRow("Q negative fraction") << "AngebotsNummerFlag=-0.5" << 1 << 18 << "\"-.5\"";
    QTest::newRow("Q zero") << "AngebotsNummerFlag=0" << 1 << 18 << "\"0\"";
    QTest::newRow("Q exponent") << "AngebotsNummerFlag=1E16" << 1 << 18 << "\"1E+16\"";
    // 0.09 in single precision is about 0.0900000036. The row demands the short form, so the
    // digits beyond single precision must not reach the file.
    QTest::newRow("Q single keeps 7 digits") << "MaterialkostenVorgabe2=0.09" << 3 << 5 << "\".09\"";
    QTest::newRow("Q single factor") << "Waehrungsumrechnung[1].Faktor=1.1" << 1 << 39 << "\"1.1\"";
    QTest::newRow("Q int16") << "GewichtsEinheit=-3" << 1 << 20 << "\"-3\"";
    QTest::newRow("Q int32") << "Maschine[1].Wert3=123456" << 3 << 12 << "\"123456\"";
    QTest::newRow("F bare") << "RuestSpritzReihe[1]=12.5" << 3 << 19 << "12.5";
    QTest::newRow("N bare") << "MaxVariantenNummer=-3" << 1 << 28 << "-3";
    QTest::newRow("T text") << "LokalesLaufwerk=C:\\a, b" << 1 << 22 << "\"C:\\a, b\"";
    QTest::newRow("T inner quotes not doubled") << "EinBlattText[1]=a\"b" << 1 << 128 << "\"a\"b\"";
    QTest::newRow("T without outer blanks") << "EinBlattText[2]=  mitte  " << 1 << 129 << "\"mitte\"";
    QTest::newRow("colour text without outer blanks") << "EinBlattLinienFarbe= 255 " << 1 << 133 << "\"255\"";
    // The blank after the equals sign belongs to the value; this form keeps outer blanks and inner
    // quotes, where the T rows above lose their blanks.
    QTest::newRow("P text as it is") << "AngebotsNummerTeil[1]= \"A\", B " << 1 << 12 << " \"A\", B ";
    QTest::newRow("line break becomes a blank") << "AngebotsNummerTeil[2]=A\r\nB" << 1 << 14 << "A B";
    QTest::newRow("Kalkulationsbasis 0 written as 100") << "Kalkulationsbasis=0" << 1 << 6 << "\"100\"";
}

void TestCalcConfigLines::valueForms()
{
    QFETCH(QString, assignment);
    QFETCH(int, file);
    QFETCH(int, line);
    QFETCH(QString, expected);
    TestDataRoot root;
    root.writeBytes("QZ_FIRM01/firmdata/keep", {});
    ProgramState state;
    state.FirmFolderPath = root.dataRoot() + "QZ_FIRM01";
    CalcConfig config;
    // Splits at the first equals sign, so the value part may itself contain one. Blanks are kept
    // on both sides of the value, which the rows about outer blanks depend on.
    const qsizetype equals = assignment.indexOf('=');
    const MemberLookup found = FindCalcConfigMember(*MemberPath::fromString(assignment.left(equals)));
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    // Fails here if the text does not fit the member's type, before anything is written.
    QVERIFY(AssignMemberText(found.access.ref(config), assignment.mid(equals + 1)));
    QCOMPARE(FailureText(WriteCalcConfig(state, config)), QString());
    const QStringList lines = root.readLines(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_%1.cfg").arg(file, 2, 10, QLatin1Char('0')));
    // value() gives an empty string for a line beyond the end, so a file that is too short fails
    // the comparison instead of stopping the program.
    QCOMPARE(lines.value(line - 1), expected);
}

QTEST_GUILESS_MAIN(TestCalcConfigLines)
#include "tst_calcconfiglines.moc"
