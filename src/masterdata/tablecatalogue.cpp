/*
 * Keeps the fixed list of tables and answers questions about it by number. The list is built on
 * the first call to entries() and lives until the program ends, so the references and pointers
 * handed out stay valid and may be kept. databasePath() turns an entry's database kind into a path
 * of the current program state.
 */
#include "tablecatalogue.h"

#include "common/programstate.h"

#include <algorithm>

namespace tarvin {
namespace {

constexpr auto kMaster = DatabaseKind::Master;
constexpr auto kProject = DatabaseKind::Project;
const TableUses kEditor = TableUse::Editor;
const TableUses kEditorImport = TableUse::Editor | TableUse::Import;

// A table of the master-data editor: its key identifies the record, and every new
// record starts with the key "-".
CatalogueEntry editorTable(int number, const char *table, DatabaseKind database,
                           const char *key, int textBlock, TableUses uses = kEditor)
{
    // The key is passed twice, as the list order and as the identity, which is right only for
    // tables whose key is unique; a table that differs needs its entry written out in full.
    return {number, QString::fromLatin1(table), database, QString::fromLatin1(key),
            QString::fromLatin1(key), textBlock, QStringLiteral("-"), true, uses};
}

} // namespace

const IndexedArray<CatalogueEntry, 1, 16> &TableCatalogue::entries()
{
    static const auto catalogue = [] {
        // A row's place must match its number, since the lookup goes by place and does not compare
        // TabellenNr: entry(12) reads the twelfth row. The empty row 11 therefore holds its place.
        // Text block numbers follow no such rule: tables 14 and 15 use blocks 15 and 16, table 16
        // uses block 14.
        const CatalogueEntry rows[] = {
            editorTable(1, "SpritzgiessMaschinen1", kMaster, "Masch_NR", 1,
                        TableUse::Editor | TableUse::RateTransfer),
            editorTable(2, "SpritzgiessMaschinen2", kMaster, "Masch_NR", 2),
            editorTable(3, "SpritzgiessMaschinen3", kMaster, "Masch_NR", 3),
            editorTable(4, "Peripherie", kMaster, "Per_NR", 4),
            editorTable(5, "Zuordnung_Peripherie_Maschinen", kMaster, "Masch_NR", 5),
            editorTable(6, "Kunststoffstammdaten", kMaster, "Mat_ID", 6, kEditorImport),
            editorTable(7, "Farben", kMaster, "Farbe_ID", 7, kEditorImport),
            editorTable(8, "Zusatz_Teile", kMaster, "Zusatz_ID_Nummer", 8, kEditorImport),
            editorTable(9, "Verpackungskosten", kMaster, "Verp_ID_Nummer", 9, kEditorImport),
            editorTable(10, "Fertigungskosten", kMaster, "KST", 10),
            CatalogueEntry{11, {}, DatabaseKind::None, {}, {}, 0, {}, false, {}},
            editorTable(12, "Fertigung_Maschinen", kMaster, "FT_MASCHINE_ID", 12,
                        TableUse::Editor | TableUse::RateTransfer),
            editorTable(13, "Fertigung_Personal", kMaster, "Personal_ID", 13),
            editorTable(14, "projects_single_parts", kProject, "Angebotsnummer", 15),
            editorTable(15, "projects_components", kProject, "Baugruppe_Nr", 16),
            // Several machine cost records may share a machine number (a new record
            // has none), so the record is known by its ID; a new record gets no key.
            CatalogueEntry{16, QStringLiteral("Maschinenkosten"), kMaster, QStringLiteral("Masch_NR"),
                           QStringLiteral("ID"), 14, QStringLiteral("09999"), false,
                           TableUse::MachineCostScreen},
        };
        IndexedArray<CatalogueEntry, 1, 16> indexed;
        // The copy does not check the target's size, so a seventeenth row also needs a larger
        // upper bound in the array type, here and in the header.
        std::copy(std::begin(rows), std::end(rows), indexed.begin());
        return indexed;
    }();
    return catalogue;
}

const CatalogueEntry *TableCatalogue::entry(int tabellenNr)
{
    // The range is tested before indexing, so 0 or 17 gives null.
    return entries().contains(tabellenNr) ? &entries()[tabellenNr] : nullptr;
}

QString TableCatalogue::databasePath(const ProgramState &state, DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Master:
        return state.MasterDatabase;
    case DatabaseKind::Project:
        return state.ProjectDatabase;
    case DatabaseKind::None:
        break;
    }
    return {};
}

} // namespace tarvin
