-- Offers and assemblies of a firm folder (QZ_PROJECTS_<firm>.MDB).
-- The first 28 fields of projects_single_parts and the first 19 of
-- projects_components are the order and assembly data fields of the calculation
-- program, in their order. Offer and assembly numbers are unique: the calculation
-- program opens an offer or an assembly by its number.

CREATE TABLE projects_single_parts (
    Angebotsnummer TEXT NOT NULL PRIMARY KEY,
    LfdNr INTEGER,
    Datum_E TEXT,
    Datum_A TEXT,
    K1 TEXT,
    K2 TEXT,
    "Index" TEXT,
    Baugruppe_Nr TEXT,
    Baugruppe_Bez TEXT,
    Formteil_Nr TEXT,
    Formteil_Bez TEXT,
    Werkzeug_Nr TEXT,
    Werkzeug_Bez TEXT,
    Bearbeiter_1 TEXT,
    Bearbeiter_2 TEXT,
    Bearbeiter_Aussendienst TEXT,
    Kunde_Nr TEXT,
    Kunde_Name TEXT,
    Ansprechpartner TEXT,
    Kommissionsnummer TEXT,
    Bestellnummer TEXT,
    Klassifikation_1 TEXT,
    Klassifikation_2 TEXT,
    Klassifikation_3 TEXT,
    Klassifikation_4 TEXT,
    Klassifikation_5 TEXT,
    Beschreibung TEXT,
    Bildname TEXT,
    Dateiname TEXT,
    Stueckpreis REAL
) STRICT;

CREATE TABLE projects_components (
    Baugruppe_Nr TEXT NOT NULL PRIMARY KEY,
    Datum_Definition TEXT,
    BGR_Bezeichnung TEXT,
    BGR_Preisnummer TEXT,
    BGR_Gruppe TEXT,
    BGR_Artikel TEXT,
    Bestellnummer TEXT,
    Bearbeiter_1 TEXT,
    Bearbeiter_2 TEXT,
    Bearbeiter_Aussendienst TEXT,
    Kunde_Nr TEXT,
    Kunde_Name TEXT,
    Ansprechpartner TEXT,
    Klassifikation_1 TEXT,
    Klassifikation_2 TEXT,
    Klassifikation_3 TEXT,
    Klassifikation_4 TEXT,
    Klassifikation_5 TEXT,
    Dateiname TEXT,
    Bildname TEXT
) STRICT;
