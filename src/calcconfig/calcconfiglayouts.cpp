/*
 * Describes the six configuration files line by line, in one table per file that serves both
 * reading and writing. A table row joins a write form, a reading step and, for a value, the path
 * of the CalcConfig member it belongs to; LayoutBuilder appends the rows in the order of the
 * calls, and that order is the file format. Some rows carry hooks that correct a value after
 * reading or set it before writing. CalcConfigFiles() builds the tables on its first call and
 * hands out the same list from then on, and a path or type that does not match the record ends the
 * program while they are built.
 */
#include "calcconfiglayouts.h"

#include "calcconfigmembers.h"

#include <algorithm>

namespace tarvin {
namespace {

using Line = LayoutLine<CalcConfig>;

// One-letter names keep the tables below readable as columns: first how the line is written, then
// how it is read, then the member.
constexpr WriteForm P = WriteForm::Text;
constexpr WriteForm Q = WriteForm::QuotedNumber;
constexpr WriteForm N = WriteForm::Integer;
constexpr WriteForm F = WriteForm::BareNumber;
constexpr WriteForm T = WriteForm::QuotedText;

// The reading steps by the names the files' line tables use. The number steps
// also name the member's type; building a layout checks it against the member.
enum class Read { L, LT, LQ, I, I16, I32, IN16, IN32, IT, IDropped, NotRead };
using enum Read;

// Taken from the array types of the record, here 41 and 10, so the caps on the counts in file 4
// follow when the arrays are resized.
constexpr int kLastFieldText = decltype(CalcConfig::IndividualDialogZeile)::last;
constexpr int kLastResultText = decltype(CalcConfig::IndividualErgebnisText)::last;

// Several codes share one step: I, I16, I32, IN16, IN32 and IT all become ReadStep::Item. What
// sets them apart is only the member type that fits() demands, and there I16 equals IN16 and I32
// equals IN32. A new code that is not an item needs a case of its own here, or it falls into the
// default.
ReadStep stepOf(Read code)
{
    switch (code) {
    case L:
        return ReadStep::SkipLine;
    case LT:
        return ReadStep::Line;
    case LQ:
        return ReadStep::QuotedLine;
    case IDropped:
        return ReadStep::SkipItem;
    case NotRead:
        return ReadStep::None;
    default:
        return ReadStep::Item;
    }
}

// True when the reference points to one of the listed types; the fold tests them one after the
// other, so holdsOneOf<double, float> accepts a member of either type.
template<typename... Types>
bool holdsOneOf(const MemberRef &member)
{
    return (std::holds_alternative<Types *>(member) || ...);
}

bool fits(Read code, const MemberRef &member)
{
    switch (code) {
    case I:
        return holdsOneOf<double, float>(member);
    case I16:
    case IN16:
        return holdsOneOf<qint16>(member);
    case I32:
    case IN32:
        return holdsOneOf<qint32>(member);
    case IT:
        return holdsOneOf<QString>(member);
    case LT:
    case LQ:
        return holdsOneOf<QString, NumberOrText>(member);
    // The remaining codes store nothing from the file, so they go with a member of whatever type:
    // IDropped stands on FertigungskostenFlexibel, a double, without a check.
    default:
        return true;
    }
}

// The text is a function of the record because the headings of file 4 contain a table title, which
// is known only when the file is written. No member is set, so thenSetTo and writtenAs, which work
// on line.member, do not belong on such a line.
Line fixedLine(WriteForm form, std::function<QString(const CalcConfig &)> text, Read code)
{
    Line line;
    line.form = form;
    line.step = stepOf(code);
    line.fixedText = std::move(text);
    return line;
}

// Resolves the path once, while the table is built, and keeps an accessor instead of a reference,
// so the finished line works on whichever record is read or written later. A misspelt member name
// therefore shows at the first use of the layouts and not as a wrong value in a firm's file.
Line valueLine(WriteForm form, Read code, const MemberPath &path)
{
    const MemberLookup found = FindCalcConfigMember(path);
    if (!found.error.isEmpty())
        qFatal("configuration file layout: %s", qPrintable(found.error));
    // The accessor needs a record before it can tell the member's type. This one serves for that
    // alone, its values are not used, and being static it is created once for the several hundred
    // lines.
    static CalcConfig probe;
    if (!fits(code, found.access.ref(probe)))
        qFatal("configuration file layout: %s is not of the type its step reads",
               qPrintable(path.toString()));
    Line line;
    line.form = form;
    line.step = stepOf(code);
    line.member = found.access;
    return line;
}

// A line beyond what the record can hold: read and dropped.
Line droppedLine()
{
    // Skips a whole line when read, which keeps the lines after it in step. The empty text is only
    // its written side; the counts that lead to such lines are capped before writing.
    return fixedLine(P, [](const CalcConfig &) { return QString(); }, L);
}

// The member takes the value that reading this text would give it.
std::function<void(CalcConfig &)> holding(const MemberAccess<CalcConfig> &member, const QString &text)
{
    // Accessor and text are captured by copy, since the hook runs long after the builder is gone.
    // Going through the member's own conversion lets the same "1" serve E101StandardLayout, a
    // qint16, and the Flag fields, which are doubles.
    return [member, text](CalcConfig &config) { AssignMemberText(member.ref(config), text); };
}

// The value the member has after every read, whether its line could be read or not.
void thenSetTo(Line &line, const QString &text) { line.afterRead = holding(line.member, text); }

// The value every written file holds; the member keeps it.
void writtenAs(Line &line, const QString &text) { line.beforeWrite = holding(line.member, text); }

// Collects the lines of one file. The order of the calls is the order in the file, so a line
// added, left out or moved shifts the meaning of the lines behind it, for reading and for writing
// alike. The tables attach their hooks through the reference that value() returns, before they add
// the next line; keep to that, as the reference points into the layout being built.
class LayoutBuilder
{
public:
    // A heading is skipped as a line when read, so its wording and version text do not decide
    // whether a file can be read. What counts is that the line is there.
    void heading(const QString &text, Read code = L) { fixed(P, text, code); }
    void headings(int count, const QString &text)
    {
        for (int i = 0; i < count; ++i)
            heading(text);
    }
    void heading(std::function<QString(const CalcConfig &)> text)
    {
        m_layout.add(fixedLine(P, std::move(text), L));
    }
    void fixed(WriteForm form, const QString &text, Read code)
    {
        m_layout.add(fixedLine(form, [text](const CalcConfig &) { return text; }, code));
    }
    Line &value(WriteForm form, Read code, const MemberPath &path)
    {
        return m_layout.add(valueLine(form, code, path));
    }
    // The lines first..last hold the members that path names; lines beyond them
    // are read and dropped.
    void repeat(int first, int last, std::function<int(const CalcConfig &)> count,
                const std::function<MemberPath(int index)> &path)
    {
        // The lines for first..last are all built now, so a wrong path is found at once, whatever
        // count a file holds later. The count is a function of the record, which means that the
        // line holding it has to stand before the repeat.
        std::vector<Line> lines;
        for (int i = first; i <= last; ++i)
            lines.push_back(valueLine(P, LQ, path(i)));
        m_layout.addRepeat({std::move(count), std::move(lines), droppedLine()});
    }

    const LineLayout<CalcConfig> &layout() const { return m_layout; }

private:
    LineLayout<CalcConfig> m_layout;
};

QString number(int value) { return QString::number(value); }

LineLayout<CalcConfig> file1()
{
    LayoutBuilder b;
    // QString decodes these literals as UTF-8, so this source has to stay saved as UTF-8 for ® and
    // the umlauts to come out right.
    b.heading("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 1");
    b.heading("Version 04_01_2023");
    b.heading("---------------- TMP");
    b.heading("-");
    b.heading("---------------- Kalkulationsbasis (z.B. EUR/100Teile)");
    // A base of 0 is replaced in the record itself, not only in the written text, so the program
    // goes on with 100 after saving. Other values are written as they are.
    b.value(Q, I, {"Kalkulationsbasis"}).beforeWrite = [](CalcConfig &config) {
        if (config.Kalkulationsbasis == 0)
            config.Kalkulationsbasis = 100;
    };
    b.heading("---------------- WaehrungsEinheit (z.B. EUR)");
    b.value(P, LQ, {"WaehrungsEinheit"});
    b.heading("---------------- Fertigungskosten nach statischer Tabelle (=0) oder flexibel aus DB (=1)");
    // The item is consumed to keep the position in the file, but its value is ignored: a file with
    // 0 here still leaves 1 in the record.
    thenSetTo(b.value(Q, IDropped, {"FertigungskostenFlexibel"}), "1");
    for (int i = 1; i <= 3; ++i) {
        b.heading("---------------- AngebotsNummer: Teil  " + number(i));
        b.value(P, LQ, {"AngebotsNummerTeil", {i}});
    }
    b.heading("---------------- Flag für Angebotsnummer");
    b.value(Q, I, {"AngebotsNummerFlag"});
    b.heading("---------------- Flag für Gewicht (1=[kg], 2=[g]  -----------");
    b.value(Q, I16, {"GewichtsEinheit"});
    b.heading("---------------- Flag für Lokales Laufwerk  -----------");
    b.value(T, IT, {"LokalesLaufwerk"});
    b.heading("---------------- Flag automatische Vergabe der Angebotsnummer (1=ja / 2=manuel / "
              "3=halbautomatisch)  -----------");
    b.value(Q, I16, {"AngebotsNummerVergabe"});
    b.heading("-------- Einstellung: Variantenverwaltung autolisten=1");
    b.value(Q, I, {"VariantenAutolisten"});
    b.heading("-------- Einstellung: Maximale Variantennummer zum Listen");
    b.value(N, I16, {"MaxVariantenNummer"});
    b.heading("---------------- Flag für Sperren =0 und Freigabe =1 der Datenbanktabellen im "
              "Hauptprogramm -----------");
    b.value(Q, I, {"FreigabeDatenbanktabellen"});
    b.heading("---------------- Flag für Sperren =0 und Freigabe =1 der Datenaktualisierung im "
              "Hauptprogramm -----------");
    b.value(Q, I, {"FreigabeDatenaktualisierung"});
    b.heading("---------------- Laendereinstellungen : Dezimaltrennung -----------");
    b.value(P, LQ, {"Dezimaltrennung"});
    b.heading("---------------- Laendereinstellungen : 1000er-Trennung -----------");
    b.value(P, LQ, {"TausenderTrennung"});
    for (int i = 1; i <= 10; ++i) {
        b.heading("---------------- Laendereinstellungen : Ist-Waehrung, Faktor, Ziel-Waehrung  "
                  + number(i) + " (10) -----------");
        // Ten groups of a heading and three values. The middle one is a number between two texts,
        // so the group cannot be read with one common step.
        b.value(P, LQ, {"Waehrungsumrechnung", {i}, "IstWaehrung"});
        b.value(Q, I, {"Waehrungsumrechnung", {i}, "Faktor"});
        b.value(P, LQ, {"Waehrungsumrechnung", {i}, "ZielWaehrung"});
    }
    b.heading("---------------- TabellenLayout lesen/speichern (ein=1)-----------");
    b.value(Q, I16, {"TabellenLayoutSpeichern"});
    b.heading("---------------- Spezielle Vorgaben für Grids (ein=1)-----------");
    b.value(Q, I, {"SpezielleGridVorgaben"});
    b.heading("---------------- Gibt Eurokonvertierung frei (ein=1) -----------");
    b.value(Q, I16, {"Eurokonvertierung"});
    b.heading("---------------- tmp");
    // Ten placeholder lines without a member. They have to stay, or the E101 lines below would be
    // read ten lines too early.
    b.headings(10, "-");
    b.heading("---- E101: Standard-Layout nach Konfiguration (1=ein) ----");
    Line &standardLayout = b.value(Q, I16, {"E101StandardLayout"});
    // Both directions are forced: a record holding 0 is written as 1, and a file holding 0 still
    // gives 1 after the read.
    writtenAs(standardLayout, "1");
    thenSetTo(standardLayout, "1");
    b.heading("--- E101: Anzahl der Eingabezeilen ----");
    for (int i = 0; i <= 4; ++i)
        b.value(Q, I, {"E101Eingabezeilen", {i}});
    b.heading("--------  1page-layout -------");
    for (int i = 1; i <= 25; ++i) {
        // A switch outside 0 to 1 counts as off: -1 and 2 both become 0. The member is a double
        // and only the limits are tested, so 0.5 would stay. The index i is captured by value,
        // because the hook runs after the loop has ended.
        b.value(Q, I, {"EinBlattLayout", {i}}).adjustRead = [i](CalcConfig &config) {
            double &layoutSwitch = config.EinBlattLayout[i];
            if (layoutSwitch < 0 || layoutSwitch > 1)
                layoutSwitch = 0;
        };
    }
    for (int i = 1; i <= 4; ++i)
        b.value(T, LQ, {"EinBlattText", {i}}).trimBlanks = true;
    b.heading("--------  1Blatt-Line-Color -------");
    Line &colour = b.value(T, LQ, {"EinBlattLinienFarbe"});
    colour.trimBlanks = true;
    // An empty or one-character colour is red, as the calculation program reads it;
    // black (0) is therefore written as "00", which both readers keep as black.
    colour.adjustRead = [](CalcConfig &config) {
        // The length of the text decides, not its value: "7" has one character and becomes 255,
        // "00" has two and stays. The replacement is stored as a number, not as text.
        if (MemberText(&config.EinBlattLinienFarbe).size() < 2)
            config.EinBlattLinienFarbe = 255.0;
    };
    colour.beforeWrite = [](CalcConfig &config) {
        // Compared as trimmed text, so a black that is held as the text " 0 " is caught as well.
        // Without the second zero the next read would turn it into red.
        if (MemberText(&config.EinBlattLinienFarbe).trimmed() == u"0")
            config.EinBlattLinienFarbe = QStringLiteral("00");
    };
    // Written but not read, unlike the end lines of files 2 and 3, so for a read the colour is the
    // last line that matters.
    b.heading("----------------------- File END ------------------", NotRead);
    return b.layout();
}

// Four lines per field with the flag in front, whereas baugruppenFeld has it after the texts. The
// flag's item is passed over and set to 1 afterwards, so its place in the order still matters
// although its value does not.
void projektFeld(LayoutBuilder &b, int i)
{
    Line &flag = b.value(Q, IDropped, {"ProjektFeld", {i}, "Flag"});
    writtenAs(flag, "1");
    thenSetTo(flag, "1");
    b.value(P, LQ, {"ProjektFeld", {i}, "Text1"});
    b.value(P, LQ, {"ProjektFeld", {i}, "Text2"});
    b.value(Q, I16, {"ProjektFeld", {i}, "Anzeigen"});
}

// The flag comes third here. Swapping it with a text would put the flag's 1 into Text1 or Text2
// and drop the text.
void baugruppenFeld(LayoutBuilder &b, int i)
{
    b.value(P, LQ, {"BaugruppenFeld", {i}, "Text1"});
    b.value(P, LQ, {"BaugruppenFeld", {i}, "Text2"});
    Line &flag = b.value(Q, IDropped, {"BaugruppenFeld", {i}, "Flag"});
    writtenAs(flag, "1");
    thenSetTo(flag, "1");
    b.value(Q, I16, {"BaugruppenFeld", {i}, "Anzeigen"});
}

LineLayout<CalcConfig> file2()
{
    LayoutBuilder b;
    b.heading("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 2");
    b.heading("Version 24_11_2006");
    b.heading("---------------- Flags + Texte für Kalkulationsverwaltung");
    // The numbers of fields are fixed by the format and not stored in the file: 28 times 4 lines
    // here, then 19 times 4 lines for the assemblies.
    for (int i = 1; i <= 28; ++i)
        projektFeld(b, i);
    b.heading("-------- Flags + Texte für Baugruppenverwaltung (1-19) -----------");
    for (int i = 1; i <= 19; ++i)
        baugruppenFeld(b, i);
    b.heading("-------- Reihenfolge für Ausdruck der Auftragsbegleitdaten -----------");
    for (int i = 1; i <= 28; ++i)
        b.value(N, IN32, {"BegleitdatenReihenfolge", {i}});
    b.heading("-------- Flag für individuelle Reihenfolge der Begleitdaten -----------");
    b.value(N, IN16, {"BegleitdatenIndividuell"});
    b.heading("----------------------- File END ------------------");
    return b.layout();
}

// Shared by both machines although their blocks lie far apart: machine 1 stands near the top of
// file 3, machine 2 among the switches near its end. A change here moves lines in both places.
void maschine(LayoutBuilder &b, int i)
{
    b.value(Q, I, {"Maschine", {i}, "Wert1"});
    b.value(P, LT, {"Maschine", {i}, "Text"});
    b.value(Q, I, {"Maschine", {i}, "Wert2"});
    b.value(Q, I32, {"Maschine", {i}, "Wert3"});
}

// The production and the rework classes: a count, a default, then text and two values each.
void klassen(LayoutBuilder &b, const QString &prefix, int count)
{
    // The member names are put together from the prefix: "Fertigung" gives FertigungAnzahl,
    // FertigungVorgabe and FertigungKlasse. A new prefix needs members with these endings. The
    // stored count does not control the number of lines: with a FertigungAnzahl of 5, all 40
    // classes are still written and read, 122 lines with the count and the default.
    b.value(Q, I16, {prefix + "Anzahl"});
    b.value(Q, I, {prefix + "Vorgabe"});
    for (int i = 1; i <= count; ++i) {
        b.value(P, LQ, {prefix + "Klasse", {i}, "Text"});
        b.value(Q, I, {prefix + "Klasse", {i}, "Wert1"});
        b.value(Q, I, {prefix + "Klasse", {i}, "Wert2"});
    }
}

void file3Classes(LayoutBuilder &b)
{
    b.heading("---------------- Fertigung: Maschinen- und Lohnklassen");
    klassen(b, "Fertigung", 40);
    b.heading("-------- Flag für Eingabe der Fertigungszeit in Sekunden=0 oder Stück/Monat=1 oder "
              "Stk/Stunde =2  ----------");
    b.value(Q, I16, {"FertigungszeitEingabe"}).adjustRead = [](CalcConfig &config) {
        if (config.FertigungszeitEingabe > 4)
            config.FertigungszeitEingabe = 0;
    };
    b.heading("-------- Bei Fertigung in Stk/Monat: Stunden/Tag  ----------");
    b.value(Q, I, {"StundenProTag"});
    b.heading("-------- Bei Fertigung in Stk/Monat: Tage/Monat  ----------");
    b.value(Q, I, {"TageProMonat"});
    b.heading("---------------- Nacharbeit: Maschinen- und Lohnklassen");
    klassen(b, "Nacharbeit", 35);
    b.heading("---------------- Sonderkosten: Maschinen- und Lohnklassen");
    b.value(Q, I16, {"SonderkostenAnzahl"});
    b.value(Q, I, {"SonderkostenVorgabe"});
    for (int i = 1; i <= 10; ++i) {
        b.value(P, LQ, {"SonderkostenKlasse", {i}, "Text"});
        b.value(Q, I, {"SonderkostenKlasse", {i}, "Wert1"});
        b.value(Q, I, {"SonderkostenKlasse", {i}, "Wert2"});
        b.value(Q, I, {"SonderkostenKlasse", {i}, "Wert3"});
    }
}

void file3AddOns(LayoutBuilder &b)
{
    b.heading("---------------- Entwicklungskosten: Text und Prozentvorschlag");
    b.value(Q, I, {"EntwicklungskostenAnzahl"});
    b.value(Q, I, {"EntwicklungskostenVorgabe"});
    for (int i = 1; i <= 15; ++i) {
        b.value(P, LQ, {"EntwicklungskostenPosten", {i}, "Text"});
        b.value(Q, I, {"EntwicklungskostenPosten", {i}, "Prozent"});
    }
    b.heading("---------------- Versandkosten: Text und Prozentvorschlag");
    // Forced only when writing: a count of 8 read from a file stays 8 in the record until the next
    // save, which makes it 15 in both. The 15 texts below are there whatever the count says.
    writtenAs(b.value(Q, I, {"VersandkostenAnzahl"}), "15");
    b.value(Q, I, {"VersandkostenVorgabe"});
    for (int i = 1; i <= 15; ++i)
        b.value(P, LQ, {"VersandkostenText", {i}});
    b.heading("---------------- Werkzeugkosten: Text und Prozentvorschlag");
    b.value(Q, I16, {"WerkzeugkostenAnzahl"});
    b.value(Q, I, {"WerkzeugkostenVorgabe"});
    for (int i = 1; i <= 15; ++i)
        b.value(P, LQ, {"WerkzeugkostenText", {i}});
}

void file3Surcharges(LayoutBuilder &b)
{
    b.heading("---------------- Vorgabe, Skonto, Provision, Gewinn/DB, Allg. Zuschlag");
    for (const char *name : {"ZuschlagWert1", "ZuschlagWert2", "ZuschlagWert3", "ZuschlagWert4"})
        b.value(Q, I, {name});
    // Row by row, with the array's own bounds as indices: (3,2), (3,3), (3,4), (3,5), then (4,2),
    // up to (6,5), which makes 16 lines.
    for (int row = 3; row <= 6; ++row) {
        for (int column = 2; column <= 5; ++column)
            b.value(Q, I16, {"ZuschlagMatrix", {row, column}});
    }
    for (int i = 1; i <= 8; ++i)
        b.value(Q, I, {"ZuschlagVorgabe", {i}});
    b.value(P, LQ, {"GewinnArt"});
    for (int i = 1; i <= 4; ++i)
        b.value(P, LQ, {"ZuschlagText", {i}});
    b.value(Q, I, {"OptionDBin100"});
    b.heading("---------------- Vorgabe, ProduktionsStunden / -Tage");
    for (const char *name : {"ProduktionsStunden", "ProduktionsTage", "ProduktionsVorgabeFlag"})
        b.value(Q, I, {name});
}

void file3Switches(LayoutBuilder &b)
{
    b.heading("-------- Flag für Eingabe der Fertigungszeit in Sekunden=0 | Stück/Monat=1 | "
              "Stk/Stunde =2 | h/100=3  | h/1000=4 ----------");
    // The second line for this member. It is read after the one in file3Classes, so its value is
    // the one that stays; a save writes the same value to both places.
    b.value(Q, I16, {"FertigungszeitEingabe"});
    b.heading("-------- Flag für Rüstkosten (0=alt, 1=neu = Pauschal)");
    // Above 1 this switch falls back to 0, while WartungskostenProzent below falls back to 1. The
    // two corrections are not interchangeable.
    b.value(Q, I, {"RuestkostenPauschal"}).adjustRead = [](CalcConfig &config) {
        if (config.RuestkostenPauschal > 1)
            config.RuestkostenPauschal = 0;
    };
    b.heading("-------- Flag für Prozenteingabe bei Wartungskosten (0=Absolut/Stunde, 1=%auf "
              "Invest  ----------");
    b.value(Q, I16, {"WartungskostenProzent"}).adjustRead = [](CalcConfig &config) {
        if (config.WartungskostenProzent > 1)
            config.WartungskostenProzent = 1;
    };
    b.heading("---------------- Maschine 2: Rüsten & Spritzen: Lohnklassen und Vorgaben");
    maschine(b, 2);
    b.heading("---------------- Special: plant component  (1=on)");
    b.value(Q, I16, {"PlantComponent"});
    b.heading("---------------- Special: ZRN-Link  (1=on)");
    b.value(Q, I, {"ZrnLink"});
    b.value(P, LT, {"GewinnBezeichnung"});
    b.heading("---------------- Rüsten: Personenanteil in Minuten  (1=on)");
    b.value(Q, I16, {"RuestenPersonenanteilMinuten"});
    b.heading("---------------- Rüsten: Aktivierung von Zusatzkosten (Material)  (1=on)");
    b.value(Q, I16, {"RuestenZusatzkosten"});
    b.heading("---------------- Rüsten: vorgabewerte für Zusatzkosten (Material)");
    for (int i = 1; i <= 4; ++i) {
        b.value(P, LT, {"RuestZusatzkosten", {i}, "Text"});
        b.value(Q, I, {"RuestZusatzkosten", {i}, "Wert1"});
        b.value(Q, I, {"RuestZusatzkosten", {i}, "Wert2"});
    }
    b.heading("---------------- Spritzgiessen: Gemeinkostenvorgabe für Personalanteil");
    // One of the two values that StartCalcConfigRead sets to 0. A file that ends before this line
    // therefore gives 0 here, not the value of the firm read before.
    b.value(Q, I, {"GemeinkostenPersonalanteil"});
    b.heading("---------------- Spritzgiessen: Vorgabe für Maschinenauslastung in Prozent (1-100)");
    for (int i = 1; i <= 2; ++i)
        b.value(Q, I, {"Maschinenauslastung", {i}});
    b.heading("---------------- Spritzgiessen: RGK auf Zusatzmaterial 1=aus");
    b.value(Q, I16, {"RgkZusatzmaterialAus"});
    b.heading("----------------------- File END ------------------");
}

// The file is split over four further functions only for length. Together they form one run of
// lines, so they have to be called in this order.
LineLayout<CalcConfig> file3()
{
    LayoutBuilder b;
    b.heading("----------------TARVIN® / BRESOL-FT - part calculation - basic configuration 3 ");
    b.heading("-- Version 07_12_2017 --");
    b.heading("---------------- Materialkosten: Vorgaben");
    b.value(Q, I, {"MaterialkostenVorgabe1"});
    b.value(Q, I, {"MaterialkostenVorgabe2"});
    b.heading("---------------- Flag für GK-Kaufteile/Zusatzmaterialien 1=Individuell -----------");
    b.value(Q, I16, {"GKKaufteileIndividuell"});
    b.heading("---------------- Maschine 1: Rüsten & Spritzen: Lohnklassen und Vorgaben");
    maschine(b, 1);
    // Text and value alternate, three pairs in all; reading the three texts first would put
    // numbers into them.
    for (int i = 1; i <= 3; ++i) {
        b.value(P, LT, {"RuestSpritzText", {i}});
        b.value(Q, I, {"RuestSpritzWert", {i}});
    }
    // The only values written in the bare number form; reading them takes the same step as for the
    // quoted ones.
    for (int i = 1; i <= 5; ++i)
        b.value(F, I, {"RuestSpritzReihe", {i}});
    b.value(Q, I, {"RuestSpritzVorgabe"});
    // Starts at 0 in a read, set by StartCalcConfigRead, so a file without this line does not pass
    // on another firm's value.
    b.value(Q, I, {"RuestSpritzZusatzwert"});
    b.heading("-------- Einstellung: Tabelle Spritzgiessmaschinen3 einblenden[ein=1]");
    b.value(N, I16, {"Spritzgiessmaschinen3Einblenden"});
    b.heading("----------------Flag für Sperren = 0 und Freigabe = 1 des Maschinenstundensatzes "
              "-----------");
    b.value(N, I16, {"FreigabeMaschinenstundensatz"});
    file3Classes(b);
    file3AddOns(b);
    file3Surcharges(b);
    file3Switches(b);
    return b.layout();
}

// A field table of file 4: its title in the heading, the count n, then the title
// again and the n field texts. The count decides how many lines are read, so a
// file whose count says more than it holds would shift every later block; more
// texts than the record holds are therefore never written, and read ones dropped.
void fieldTable(LayoutBuilder &b, int k)
{
    b.heading([k](const CalcConfig &config) {
        return "--" + number(k) + "-------------- " + config.IndividualDialogZeile[0][k] + " -----------";
    });
    // With a count of 50 in the file, 51 lines are read: the title and texts 1 to 41 are stored,
    // the nine beyond them dropped. The count in the record stays 50 until a save lowers it to 41,
    // the last text the record has.
    b.value(Q, I16, {"IndividualDialogAnzahl", {k}}).beforeWrite = [k](CalcConfig &config) {
        qint16 &count = config.IndividualDialogAnzahl[k];
        count = std::min<qint16>(count, kLastFieldText);
    };
    // Index 0 is the title, hence one line more than the count: a count of 3 means four lines, 0
    // to 3. A count of 0 still has its title line. The heading shows the title too, but it is
    // skipped on reading, so the title comes from here.
    b.repeat(
        0, kLastFieldText, [k](const CalcConfig &config) { return config.IndividualDialogAnzahl[k] + 1; },
        [k](int i) { return MemberPath{"IndividualDialogZeile", {i, k}}; });
}

void resultTexts(LayoutBuilder &b)
{
    b.heading("--22-------------- individual result text -----------");
    // These texts have no title, so the count is the number of lines. A count of 12 reads ten
    // texts and drops two lines; the next save writes 10 as the count.
    b.value(Q, I16, {"IndividualDialogAnzahl", {22}}).beforeWrite = [](CalcConfig &config) {
        qint16 &count = config.IndividualDialogAnzahl[22];
        count = std::min<qint16>(count, kLastResultText);
    };
    b.repeat(
        1, kLastResultText, [](const CalcConfig &config) { return int(config.IndividualDialogAnzahl[22]); },
        [](int i) { return MemberPath{"IndividualErgebnisText", {i}}; });
}

// The field tables are not stored in one run: 1 to 10 come first, then the result texts and a
// block of placeholders, then 11 to 14. As these tables vary in length, a wrong count in one of
// them moves the ones after it.
LineLayout<CalcConfig> file4()
{
    LayoutBuilder b;
    b.heading("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 4");
    b.heading("Version 24_11_2006");
    b.heading("---------------- Individual dialog -----------");
    writtenAs(b.value(P, LQ, {"IndividualDialogName", {0}}), "-");
    for (int i = 1; i <= 15; ++i)
        b.value(P, LQ, {"IndividualDialogName", {i}});
    for (int k = 1; k <= 10; ++k)
        fieldTable(b, k);
    resultTexts(b);
    b.heading("---------------- add. times (cooling time) - (1 / 20)  -----------");
    // Twenty lines without a member, passed over so that table 11 begins at its own heading.
    b.headings(20, "-");
    for (int k = 11; k <= 14; ++k)
        fieldTable(b, k);
    return b.layout();
}

LineLayout<CalcConfig> file5()
{
    LayoutBuilder b;
    b.heading("---------------- TARVIN®/BRESOL-FT - part calculation - basic configuration 5");
    b.heading("Version 24_11_2006");
    b.heading("---------------- SchnittstellenDefinition  -----------");
    b.heading("---------------- DatenFormat  -----------");
    b.value(P, LT, {"ImportDatenFormat"});
    b.heading("---------------- Zuordnung  -----------");
    // The six assignments are separate members and not an array, so the number becomes part of the
    // name, as in ImportZuordnung3, where other loops pass an index.
    for (int i = 1; i <= 6; ++i)
        b.value(P, LT, {"ImportZuordnung" + number(i)});
    b.heading("---------------- Fixed Width: Col. borders ----");
    // Start and end of a column follow each other, nine pairs in all. Going on to 10, the bound of
    // the arrays, would read the lines after this block as borders.
    for (int i = 1; i <= 9; ++i) {
        b.value(Q, I, {"ImportSpalteStart", {i}});
        b.value(Q, I16, {"ImportSpalteEnde", {i}});
    }
    b.heading("---------------- SchnittstellenDefinition_Ende  -----------");
    b.heading("---------------- Sondereinstellung  -----------");
    b.value(P, LT, {"ImportSondereinstellung"});
    b.heading("---------------- Dateiende  -----------");
    return b.layout();
}

LineLayout<CalcConfig> file7()
{
    LayoutBuilder b;
    b.heading("---------------- TARVIN®/BRESOL-FT - Formteilkalkulation - Grundkonfiguration 7");
    b.heading("Version 24_11_2006");
    b.heading("---------------- Sonderoption für Brakwel (sonst immer = 0 !) -----------");
    b.value(Q, I16, {"SonderoptionBrakwel"});
    b.heading("-------- Variantenverwaltung: Vorgabe: Dialogtext für Selektion");
    for (int i = 1; i <= 3; ++i)
        b.value(P, LT, {"VariantenSelektionText", {i}});
    b.heading("-------- Variantenverwaltung: Vorgabe: 3 Sonderfelder");
    for (int i = 1; i <= 3; ++i)
        b.value(P, LT, {"VariantenSonderfeld", {i}});
    b.heading("-------- Datum der letzten Neurechnung selektierter Datensätze -----------");
    b.value(P, LT, {"LetzteNeurechnung"});
    b.heading("---------------- Sonderoption (sonst immer = 0 !) -----------");
    // No member stands behind this line. What a file holds here is passed over when read and
    // replaced by 0 at the next save.
    b.fixed(T, "0", L);
    b.heading("---------------- Varianten: Vorgabe der Beschreibung (1-4)");
    for (int i = 1; i <= 4; ++i)
        b.value(P, LT, {"VariantenBeschreibung", {i}});
    // Passed over as an item, where the end lines of files 2, 3 and 5 are skipped as lines.
    b.heading("----------------------- File END ------------------", IDropped);
    return b.layout();
}

// Pads the number with a zero to two digits: 7 gives BRESOL20_CFG_07.cfg.
QString fileName(int number) { return QStringLiteral("BRESOL20_CFG_%1.cfg").arg(number, 2, 10, QLatin1Char('0')); }

} // namespace

const QList<CalcConfigFile> &CalcConfigFiles()
{
    // The order of this list is the order of reading and of writing, so it also decides which
    // files are already saved when a write stops. The number is given apart from the position,
    // since 7 follows 5: the sixth entry is file 7.
    static const QList<CalcConfigFile> files = {
        {1, fileName(1), file1()}, {2, fileName(2), file2()}, {3, fileName(3), file3()},
        {4, fileName(4), file4()}, {5, fileName(5), file5()}, {7, fileName(7), file7()},
    };
    return files;
}

} // namespace tarvin
