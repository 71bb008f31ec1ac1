#pragma once

#include "masterdata/tablecatalogue.h"

#include <QList>
#include <QString>

#include <memory>

namespace tarvin {

class DatabaseConnection;
struct ProgramState;

// The records of one table read from the source and written to the target.
struct TableCopy
{
    QString name;
    int read = 0;
    int written = 0;
};

struct DatabaseCopy
{
    QString source; // how messages name the databases
    QString target;
    QList<TableCopy> tables;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Copies every table of the catalogue that lives in databases of that kind from
// source to target, whose tables exist and are empty, in one transaction on the
// target: each record with every field the target's table has, then the count of
// every target table checked against the records read. An identity column's
// sequence on the server continues after the highest copied value. Nothing stays
// written when any table fails.
DatabaseCopy CopyCatalogueTables(const std::shared_ptr<DatabaseConnection> &source,
                                 const std::shared_ptr<DatabaseConnection> &target, DatabaseKind kind);

struct ServerCopyResult
{
    QList<DatabaseCopy> databases;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Copies the firm's SQLite databases into the schemas on its server that its
// database.cfg names (made by CreateServerSchemas), one transaction per database,
// and only when both were copied with every count equal switches the firm to the
// server (Backend=postgresql). The files stay as they were.
ServerCopyResult CopyFirmToServer(const ProgramState &state);

} // namespace tarvin
