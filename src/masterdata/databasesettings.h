#pragma once

#include "common/filefailure.h"
#include "common/fileproblem.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

struct ProgramState;

// Where a firm folder keeps its master and project databases: the SQLite files at
// their paths, or schemas on a PostgreSQL server. Kept in the firm folder's
// database.cfg (Key=Value lines); without the file the databases are the files. No
// password is kept there: the server's password comes from the user's ~/.pgpass
// or PGPASSFILE, as for every PostgreSQL client.
enum class DatabaseBackend { Sqlite, Postgresql };

struct DatabaseSettings
{
    DatabaseBackend Backend = DatabaseBackend::Sqlite;
    QString Host;
    int Port = 5432;
    QString Database;
    QString User;
    QString MasterSchema;
    QString ProjectSchema;

    bool operator==(const DatabaseSettings &) const = default;
};

struct DatabaseSettingsReadResult
{
    DatabaseSettings settings;
    // Why the file cannot be used, naming it and the key at fault; the settings are
    // then the SQLite files, and nothing may be opened on their strength.
    ReadProblems problems;
    bool ok() const { return problems.isEmpty(); }
};

// The first of the keys a server cannot do without (Host, Database, User,
// MasterSchema, ProjectSchema) that is blank; empty when none is.
QString MissingServerKey(const DatabaseSettings &settings);

// The firm folder's database.cfg, in the suite's form.
QString DatabaseSettingsPath(const ProgramState &state);

// Reads the active firm folder's database.cfg; a missing file is no problem.
DatabaseSettingsReadResult ReadDatabaseSettings(const ProgramState &state);
// Reads and checks the file's bytes; path names the file in a problem. Backend is
// "sqlite" or "postgresql"; the server's keys (Host, Port, Database, User,
// MasterSchema, ProjectSchema) are checked where they are given and required for
// "postgresql"; a Password key is refused.
DatabaseSettingsReadResult ParseDatabaseSettings(const QByteArray &bytes, const QString &path);
// Writes the settings as database.cfg of the active firm folder, atomically.
std::optional<FileFailure> WriteDatabaseSettings(const ProgramState &state, const DatabaseSettings &settings);

} // namespace tarvin
