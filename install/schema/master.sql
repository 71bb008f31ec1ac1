-- Master data of a firm folder (BRESOLFT_<firm>.MDB).
-- Columns stand in the order that the field tables of fttable label them.
-- Keys are unique: the calculation program finds a machine, material or part by
-- its key, and the record identity of every table but Maschinenkosten is its key.
-- Yes/no fields hold 0 or 1. STRICT makes the database refuse a text that is no
-- number in a number field, as the suite's database engine does.

CREATE TABLE SpritzgiessMaschinen1 (
    Masch_NR TEXT NOT NULL PRIMARY KEY,
    Bezeichnung TEXT,
    S_Kraft_KN REAL,
    E_Hoehe REAL,
    H_V REAL,
    H_H REAL,
    PL_gs_PS REAL,
    Sch_Vol REAL,
    P_e_max REAL,
    Schn_MM REAL,
    GK_Spritzen REAL,
    K_VAR_S1 REAL,
    K_VAR_S2 REAL,
    K_VAR_S3 REAL,
    K_VAR_S4 REAL,
    K_VAR_S5 REAL,
    K_VOLL_S1 REAL,
    K_VOLL_S2 REAL,
    K_VOLL_S3 REAL,
    K_VOLL_S4 REAL,
    K_VOLL_S5 REAL
) STRICT;

CREATE TABLE SpritzgiessMaschinen2 (
    Masch_NR TEXT NOT NULL PRIMARY KEY,
    Baujahr INTEGER,
    Oeffnungsweg REAL,
    Einbauhoehe_max REAL,
    Platte_Breite REAL,
    Platte_Hoehe REAL,
    Auswerferkraft_KN REAL,
    Auswerferhub REAL,
    Schussgewicht_PS REAL,
    Einspritzstrom REAL,
    Schnecke_LD REAL,
    Heizleistung_KW REAL,
    Antriebsleistung_KW REAL,
    Trockenlaufzeit REAL,
    Maschinengewicht REAL,
    Aufstell_Laenge REAL,
    Aufstell_Breite REAL,
    Aufstell_Hoehe REAL,
    Antriebsart TEXT,
    Steuerung TEXT,
    Hersteller TEXT,
    Typ TEXT,
    Standort TEXT,
    Handling INTEGER NOT NULL DEFAULT 0,
    Bemerkung TEXT
) STRICT;

CREATE TABLE SpritzgiessMaschinen3 (
    Masch_NR TEXT NOT NULL PRIMARY KEY,
    Ruestzeit_Min REAL,
    Anfahrzeit_Min REAL,
    Anfahrausschuss INTEGER,
    Ruestpersonal INTEGER,
    Werkzeuggewicht_max REAL,
    Personenanteil REAL,
    Energie_KWh_kg REAL,
    Kavitaeten_max INTEGER,
    Heisskanal_Zonen INTEGER,
    Kernzuege INTEGER,
    Reinraum INTEGER NOT NULL DEFAULT 0,
    Zweikomponenten INTEGER NOT NULL DEFAULT 0,
    Bemerkung TEXT
) STRICT;

CREATE TABLE Peripherie (
    Per_NR TEXT NOT NULL PRIMARY KEY,
    Bezeichnung TEXT,
    Per_Art TEXT,
    Hersteller TEXT,
    Typ TEXT,
    Baujahr INTEGER,
    Anschlusswert_KW REAL,
    Investition REAL,
    Stundensatz REAL,
    Bemerkung TEXT
) STRICT;

-- One record per machine with the numbers of up to eight peripheral devices.
CREATE TABLE Zuordnung_Peripherie_Maschinen (
    Masch_NR TEXT NOT NULL PRIMARY KEY,
    Per_NR_1 TEXT,
    Per_NR_2 TEXT,
    Per_NR_3 TEXT,
    Per_NR_4 TEXT,
    Per_NR_5 TEXT,
    Per_NR_6 TEXT,
    Per_NR_7 TEXT,
    Per_NR_8 TEXT,
    Bemerkung TEXT
) STRICT;

-- Menge1..3 are the quantities (kg) of the price breaks, Staffel1..3 their prices per kg.
CREATE TABLE Kunststoffstammdaten (
    Mat_ID TEXT NOT NULL PRIMARY KEY,
    Handelsname TEXT,
    Typ TEXT,
    Fuellstoff TEXT,
    Lieferant TEXT,
    Mat_Datum TEXT,
    Menge1 REAL,
    Staffel1 REAL,
    Menge2 REAL,
    Staffel2 REAL,
    Menge3 REAL,
    Staffel3 REAL,
    Dichte REAL,
    Schuettfaktor REAL,
    Lieferform TEXT,
    Farbe_ID TEXT,
    Farbe_Bezeichnung TEXT,
    Farbe_Hersteller TEXT,
    Farbe_Lieferant TEXT,
    "Farbe_Anteil_%" REAL,
    "Farbe_Kosten_/kg" REAL
) STRICT;

CREATE TABLE Farben (
    Farbe_ID TEXT NOT NULL PRIMARY KEY,
    Farbe_Bezeichnung TEXT,
    Farbe_Hersteller TEXT,
    Farbe_Lieferant TEXT,
    "Farbe_Anteil_%" REAL,
    "Farbe_Kosten_/kg" REAL
) STRICT;

-- Kosten is the price of Kosten_Basis pieces.
CREATE TABLE Zusatz_Teile (
    Zusatz_ID_Nummer TEXT NOT NULL PRIMARY KEY,
    Bezeichnung TEXT,
    Lieferant TEXT,
    Kosten REAL,
    Gewicht REAL,
    Ausschuss REAL,
    Kosten_Basis REAL,
    GK REAL
) STRICT;

CREATE TABLE Verpackungskosten (
    Verp_ID_Nummer TEXT NOT NULL PRIMARY KEY,
    Verpackung_Beschreibung TEXT,
    Kosten REAL,
    Kosten_Basis REAL,
    Laenge REAL,
    Breite REAL,
    Hoehe REAL,
    AussenLaenge REAL,
    AussenBreite REAL,
    AussenHoehe REAL,
    Max_Gewicht REAL,
    Faktor_Schuettgut REAL
) STRICT;

CREATE TABLE Fertigungskosten (
    KST TEXT NOT NULL PRIMARY KEY,
    Bezeichnung TEXT,
    Abteilung TEXT,
    Stundensatz REAL,
    Personalkosten REAL,
    Maschinenkosten REAL,
    GK_Zuschlag REAL,
    Bemerkung TEXT
) STRICT;

CREATE TABLE Fertigung_Maschinen (
    FT_MASCHINE_ID TEXT NOT NULL PRIMARY KEY,
    Bezeichnung TEXT,
    FT_Maschine_Var_S1 REAL,
    FT_Maschine_Var_S2 REAL,
    FT_Maschine_Var_S3 REAL,
    FT_Maschine_Var_S4 REAL,
    FT_Maschine_Var_S5 REAL,
    FT_Maschine_Voll_S1 REAL,
    FT_Maschine_Voll_S2 REAL,
    FT_Maschine_Voll_S3 REAL,
    FT_Maschine_Voll_S4 REAL,
    FT_Maschine_Voll_S5 REAL
) STRICT;

-- The personnel wage classes.
CREATE TABLE Fertigung_Personal (
    Personal_ID TEXT NOT NULL PRIMARY KEY,
    Bezeichnung TEXT,
    Qualifikation TEXT,
    Stundenlohn REAL,
    Lohnnebenkosten REAL,
    GK_Zuschlag REAL,
    Stundensatz REAL,
    Bemerkung TEXT
) STRICT;

-- A machine cost record. Masch_Nr is the list order, not a key: a new record has
-- no machine number, so several records may share one. The record is known by ID,
-- which is never given twice. Spritzgiessmaschine = 1 sends the hourly rates to
-- SpritzgiessMaschinen1, 0 to Fertigung_Maschinen.
CREATE TABLE Maschinenkosten (
    Masch_Nr TEXT,
    Bezeichnung TEXT,
    Spritzgiessmaschine INTEGER NOT NULL DEFAULT 0,
    S_Kraft_KN REAL,
    Grundpreis REAL,
    Zusatz_01_Bez TEXT,
    Zusatz_01_Kosten REAL,
    Zusatz_02_Bez TEXT,
    Zusatz_02_Kosten REAL,
    Zusatz_03_Bez TEXT,
    Zusatz_03_Kosten REAL,
    Zusatz_04_Bez TEXT,
    Zusatz_04_Kosten REAL,
    Zinsen REAL,
    Flaeche REAL,
    "Miete_/_FE" REAL,
    Fix_Zusatzkosten1 REAL,
    Fix_Zusatzbezeichnung1 TEXT,
    Fix_Zusatzkosten2 REAL,
    Fix_Zusatzbezeichnung2 TEXT,
    Stunden_1S REAL,
    Stunden_2S REAL,
    Stunden_3S REAL,
    Stunden_4S REAL,
    Stunden_5S REAL,
    Kalk_Abschr_1S_J REAL,
    Kalk_Abschr_2S_J REAL,
    Kalk_Abschr_3S_J REAL,
    Kalk_Abschr_4S_J REAL,
    Kalk_Abschr_5S_J REAL,
    "Strom_/_KWh" REAL,
    Stromanschlusswert_KW REAL,
    "Stromanteil_%" REAL,
    Wasser_m3 REAL,
    "Wasser_K/E" REAL,
    Wartung REAL,
    Var_Zusatzkosten1 REAL,
    Var_Zusatzbezeichnung1 TEXT,
    Var_Zusatzkosten2 REAL,
    Var_Zusatzbezeichnung2 TEXT,
    ID INTEGER PRIMARY KEY AUTOINCREMENT
) STRICT;
