#pragma once

#include "common/indexedarray.h"

#include <QFlags>
#include <QString>

namespace tarvin {

struct ProgramState;

enum class DatabaseKind { None, Master, Project };

// The screens and runs that work on a table.
enum class TableUse {
    Editor = 0x1,            // the master-data editor C300
    Import = 0x2,            // a target of the material import
    RateTransfer = 0x4,      // a target of the hourly-rate transfer
    MachineCostScreen = 0x8, // the machine-cost screen C301
};
Q_DECLARE_FLAGS(TableUses, TableUse)
Q_DECLARE_OPERATORS_FOR_FLAGS(TableUses)

// One table of the catalogue, addressed by its TabellenNr.
struct CatalogueEntry
{
    int TabellenNr = 0;
    QString Table; // empty for a reserved number
    DatabaseKind Database = DatabaseKind::None;
    QString KeyField;      // the key, which is also the list order
    QString IdentityField; // the field that tells one record from every other
    int TextBlockNr = 0;   // the field texts that label the columns
    QString Placeholder;   // the key of the record EnsureOneRecord puts into an empty table
    bool AddRecordSetsKey = false; // AddRecord gives a new record the placeholder key
    TableUses Uses;

    bool isTable() const { return !Table.isEmpty(); }
};

// The fixed catalogue of the tables that the program shows and changes. Table and
// field names in SQL come only from here or from a table's own schema.
class TableCatalogue
{
public:
    static const IndexedArray<CatalogueEntry, 1, 16> &entries();
    // Null outside 1..16; the reserved number 11 gives an entry without a table.
    static const CatalogueEntry *entry(int tabellenNr);
    // The path of the active firm folder's database of that kind, in the suite's
    // form; empty for DatabaseKind::None.
    static QString databasePath(const ProgramState &state, DatabaseKind kind);
};

} // namespace tarvin
