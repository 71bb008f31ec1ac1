#pragma once

#include "common/indexedarray.h"
#include "common/memberref.h"

#include <QString>

namespace tarvin {

struct WaehrungsumrechnungEintrag
{
    NumberOrText IstWaehrung;
    float Faktor = 0;
    QString ZielWaehrung;
    bool operator==(const WaehrungsumrechnungEintrag &) const = default;
};

// Flag is 1 in every file written and after every read.
struct ProjektFeldEintrag
{
    double Flag = 0;
    NumberOrText Text1;
    QString Text2;
    qint16 Anzeigen = 0;
    bool operator==(const ProjektFeldEintrag &) const = default;
};

// Flag is 1 in every file written and after every read.
struct BaugruppenFeldEintrag
{
    NumberOrText Text1;
    QString Text2;
    double Flag = 0;
    qint16 Anzeigen = 0;
    bool operator==(const BaugruppenFeldEintrag &) const = default;
};

struct MaschinenVorgabe
{
    double Wert1 = 0;
    QString Text;
    float Wert2 = 0;
    qint32 Wert3 = 0;
    bool operator==(const MaschinenVorgabe &) const = default;
};

// A machine and wage class of the production and the rework blocks.
struct KlassenEintrag
{
    QString Text;
    double Wert1 = 0;
    double Wert2 = 0;
    bool operator==(const KlassenEintrag &) const = default;
};

struct SonderkostenEintrag
{
    QString Text;
    double Wert1 = 0;
    float Wert2 = 0;
    double Wert3 = 0;
    bool operator==(const SonderkostenEintrag &) const = default;
};

struct EntwicklungskostenEintrag
{
    QString Text;
    double Prozent = 0;
    bool operator==(const EntwicklungskostenEintrag &) const = default;
};

struct RuestZusatzkostenEintrag
{
    QString Text;
    double Wert1 = 0;
    float Wert2 = 0;
    bool operator==(const RuestZusatzkostenEintrag &) const = default;
};

// The calculation base configuration of the active firm folder, as the six files
// BRESOL20_CFG_01 .. _05 and _07 of its firmdata folder hold it. Numbers start at
// 0 and texts empty; a read changes only what the files hold.
struct CalcConfig
{
    // File 1: basic settings.
    double Kalkulationsbasis = 0; // written as 100 when 0
    NumberOrText WaehrungsEinheit;
    double FertigungskostenFlexibel = 0; // 1 after every read
    IndexedArray<QString, 1, 3> AngebotsNummerTeil;
    double AngebotsNummerFlag = 0;
    qint16 GewichtsEinheit = 0; // 1 = kg, 2 = g
    QString LokalesLaufwerk;
    qint16 AngebotsNummerVergabe = 0;
    double VariantenAutolisten = 0;
    qint16 MaxVariantenNummer = 0;
    double FreigabeDatenbanktabellen = 0;
    double FreigabeDatenaktualisierung = 0;
    NumberOrText Dezimaltrennung;
    QString TausenderTrennung;
    IndexedArray<WaehrungsumrechnungEintrag, 1, 10> Waehrungsumrechnung;
    qint16 TabellenLayoutSpeichern = 0;
    double SpezielleGridVorgaben = 0;
    qint16 Eurokonvertierung = 0;
    qint16 E101StandardLayout = 0; // 1 after every read and write
    IndexedArray<double, 0, 4> E101Eingabezeilen;
    IndexedArray<double, 1, 25> EinBlattLayout;
    IndexedArray<QString, 1, 4> EinBlattText;
    NumberOrText EinBlattLinienFarbe;

    // File 2: project and assembly data fields.
    IndexedArray<ProjektFeldEintrag, 1, 28> ProjektFeld;
    IndexedArray<BaugruppenFeldEintrag, 1, 19> BaugruppenFeld;
    IndexedArray<qint32, 1, 28> BegleitdatenReihenfolge;
    qint16 BegleitdatenIndividuell = 0;

    // File 3: cost defaults of the calculation.
    double MaterialkostenVorgabe1 = 0;
    float MaterialkostenVorgabe2 = 0;
    qint16 GKKaufteileIndividuell = 0;
    IndexedArray<MaschinenVorgabe, 1, 2> Maschine;
    IndexedArray<QString, 1, 3> RuestSpritzText;
    IndexedArray<double, 1, 3> RuestSpritzWert;
    IndexedArray<double, 1, 5> RuestSpritzReihe;
    float RuestSpritzVorgabe = 0;
    double RuestSpritzZusatzwert = 0; // 0 at the start of every read
    qint16 Spritzgiessmaschinen3Einblenden = 0;
    qint16 FreigabeMaschinenstundensatz = 0;
    qint16 FertigungAnzahl = 0;
    double FertigungVorgabe = 0;
    IndexedArray<KlassenEintrag, 1, 40> FertigungKlasse;
    qint16 FertigungszeitEingabe = 0;
    double StundenProTag = 0;
    float TageProMonat = 0;
    qint16 NacharbeitAnzahl = 0;
    double NacharbeitVorgabe = 0;
    IndexedArray<KlassenEintrag, 1, 35> NacharbeitKlasse;
    qint16 SonderkostenAnzahl = 0;
    double SonderkostenVorgabe = 0;
    IndexedArray<SonderkostenEintrag, 1, 10> SonderkostenKlasse;
    double EntwicklungskostenAnzahl = 0;
    double EntwicklungskostenVorgabe = 0;
    IndexedArray<EntwicklungskostenEintrag, 1, 15> EntwicklungskostenPosten;
    double VersandkostenAnzahl = 0; // 15 in every file written
    double VersandkostenVorgabe = 0;
    IndexedArray<QString, 1, 15> VersandkostenText;
    qint16 WerkzeugkostenAnzahl = 0;
    double WerkzeugkostenVorgabe = 0;
    IndexedArray<QString, 1, 15> WerkzeugkostenText;
    double ZuschlagWert1 = 0;
    double ZuschlagWert2 = 0;
    float ZuschlagWert3 = 0;
    float ZuschlagWert4 = 0;
    IndexedArray<IndexedArray<qint16, 2, 5>, 3, 6> ZuschlagMatrix;
    IndexedArray<double, 1, 8> ZuschlagVorgabe;
    QString GewinnArt;
    IndexedArray<QString, 1, 4> ZuschlagText;
    double OptionDBin100 = 0;
    double ProduktionsStunden = 0;
    float ProduktionsTage = 0;
    double ProduktionsVorgabeFlag = 0;
    double RuestkostenPauschal = 0;
    qint16 WartungskostenProzent = 0;
    qint16 PlantComponent = 0;
    double ZrnLink = 0;
    QString GewinnBezeichnung;
    qint16 RuestenPersonenanteilMinuten = 0;
    qint16 RuestenZusatzkosten = 0;
    IndexedArray<RuestZusatzkostenEintrag, 1, 4> RuestZusatzkosten;
    double GemeinkostenPersonalanteil = 0; // 0 at the start of every read
    IndexedArray<float, 1, 2> Maschinenauslastung;
    qint16 RgkZusatzmaterialAus = 0;

    // File 4: the firm's own texts of the calculation dialog.
    IndexedArray<QString, 0, 15> IndividualDialogName;
    IndexedArray<qint16, 0, 22> IndividualDialogAnzahl;
    // [i][k]: field text i (0 = the table's title) of field table k.
    IndexedArray<IndexedArray<QString, 1, 14>, 0, 41> IndividualDialogZeile;
    IndexedArray<QString, 1, 10> IndividualErgebnisText;

    // File 5: the material import definition.
    QString ImportDatenFormat;
    QString ImportZuordnung1;
    QString ImportZuordnung2;
    QString ImportZuordnung3;
    QString ImportZuordnung4;
    QString ImportZuordnung5;
    QString ImportZuordnung6;
    // The file holds columns 1..9; the tenth lives in memory only.
    IndexedArray<double, 1, 10> ImportSpalteStart;
    IndexedArray<qint16, 1, 10> ImportSpalteEnde;
    QString ImportSondereinstellung;

    // File 7: variant management and special options.
    qint16 SonderoptionBrakwel = 0;
    IndexedArray<QString, 1, 3> VariantenSelektionText;
    IndexedArray<QString, 1, 3> VariantenSonderfeld;
    QString LetzteNeurechnung; // kept up to date by the calculation program
    IndexedArray<QString, 1, 4> VariantenBeschreibung;

    // The currency of unit labels such as [EUR]: WaehrungsEinheit as of the last read.
    QString WaehrungsKuerzel;

    bool operator==(const CalcConfig &) const = default;
};

} // namespace tarvin
