#pragma once

#include "masterdata/databaselocation.h"
#include "masterdata/openedtable.h"
#include "masterdata/pagedtablemodel.h"
#include "masterdata/tablecatalogue.h"
#include "masterdata/tableschema.h"

#include <QSqlRecord>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tarvin {

class DatabaseConnection;
struct ProgramState;

// Every error names the database file and the table.
struct TableResult
{
    QString error;
    int count = 0; // records added, or visited
    bool ok() const { return error.isEmpty(); }
};

struct FindResult
{
    QString error;
    std::optional<QSqlRecord> record{}; // none: no record matches
    bool ok() const { return error.isEmpty(); }
};

struct TableViewResult
{
    QString error;
    std::unique_ptr<PagedTableModel> model{};
    bool ok() const { return error.isEmpty(); }
};

// What a visit writes into the record it was shown; empty writes nothing.
using RecordVisitor = std::function<FieldValues(const QSqlRecord &record)>;
// The value of a field of the record at hand, by its name in any case (null for a
// field the table lacks).
using FieldReader = std::function<QVariant(const QString &field)>;

// One table of the catalogue in its database file, with the operations that every
// screen reads, adds, changes and deletes records with. Each operation opens its own
// connection and closes it before it returns; nothing is cached between operations.
// Values always go to the database as bound parameters; field names are matched
// without regard to case against the table's own fields before they go into SQL.
// Where an operation writes several statements they form one transaction.
class DatabaseTable
{
public:
    DatabaseTable(const DatabaseLocation &location, int tabellenNr);
    // An SQLite file; databasePath in the suite's form or native.
    DatabaseTable(const QString &databasePath, int tabellenNr);
    // The table in its database of the active firm folder.
    DatabaseTable(const ProgramState &state, int tabellenNr);

    const CatalogueEntry *entry() const { return m_entry; }

    // When the table holds no record, adds one whose key is the catalogue's
    // placeholder ("-", or "09999" for Maschinenkosten). count = records added.
    TableResult EnsureOneRecord() const;
    // Adds one record: the key is the placeholder where the catalogue says so
    // (Maschinenkosten gets none), then the values are set. Where the key is unique,
    // a key that is already there makes it fail.
    TableResult AddRecord(const FieldValues &values = {}) const;
    // The first record whose field equals value (in the order of the record identity).
    FindResult FindRecord(const QString &field, const QVariant &value) const;
    // Sets the values on the first record whose field equals value. No such record is
    // an error, and nothing is written.
    TableResult UpdateFields(const QString &field, const QVariant &value,
                             const FieldValues &values) const;
    // Hands every record to visit, first to last, and writes what it returns into that
    // record; one failure writes nothing at all. count = records visited.
    TableResult ForEachRecord(const RecordVisitor &visit) const;
    // Hands every record to visit in list order (by the key field, then the
    // identity), read in one pass. count = records read.
    TableResult ReadInListOrder(const std::function<void(const FieldReader &field)> &visit) const;
    // When the model of OpenTableView counts its rows.
    enum class RowCount { Now, AfterFirstPage };
    // The table for a screen's grid: every record in list order (by the key field),
    // read page by page as the grid shows it.
    TableViewResult OpenTableView(RowCount rowCount = RowCount::Now) const;

private:
    OpenedTable open() const;
    QString location() const;
    QString failure(const QString &reason) const;
    QString insert(const OpenedTable &table, const FieldValues &values) const;
    QString update(const OpenedTable &table, const QVariant &identity,
                   const FieldValues &values) const;
    // The first record whose field equals value, or none; reason on failure.
    QString first(const OpenedTable &table, const QString &field, const QVariant &value,
                  std::optional<QSqlRecord> &record) const;

    DatabaseLocation m_location;
    int m_tabellenNr = 0;
    const CatalogueEntry *m_entry = nullptr;
};

} // namespace tarvin
