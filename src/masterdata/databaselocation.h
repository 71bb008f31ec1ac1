#pragma once

#include "masterdata/databasesettings.h"
#include "masterdata/tablecatalogue.h"

#include <QString>

namespace tarvin {

struct ProgramState;

// Where one of a firm's databases is kept: its SQLite file, or its schema on the
// firm's PostgreSQL server, as the firm folder's database.cfg says.
struct DatabaseLocation
{
    DatabaseBackend Backend = DatabaseBackend::Sqlite;
    QString FilePath;        // SQLite: the file, in the suite's form or native
    DatabaseSettings Server; // PostgreSQL: the server
    QString Schema;          // PostgreSQL: the schema that holds this database
    QString Problem;         // why database.cfg cannot be used; nothing is opened then

    // How messages name the database: the file's full path, or the server, its
    // database and the schema (never a password: there is none here).
    QString text() const;
};

// The location of the active firm's database of that kind.
DatabaseLocation LocateDatabase(const ProgramState &state, DatabaseKind kind);
// An SQLite file.
DatabaseLocation FileLocation(const QString &path);

} // namespace tarvin
