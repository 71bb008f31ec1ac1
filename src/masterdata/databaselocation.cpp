/*
 * Works out where a database of the firm is kept and words that place for messages. LocateDatabase
 * starts from the file's path and turns it into a server location when the settings say so.
 */
#include "databaselocation.h"

#include "common/programstate.h"
#include "masterdata/databaseconnection.h"

namespace tarvin {

QString DatabaseLocation::text() const
{
    if (Backend == DatabaseBackend::Sqlite)
        return FilePath.isEmpty() ? QString() : DatabaseConnection::nativePath(FilePath);
    return QStringLiteral("PostgreSQL %1:%2, database %3, schema %4").arg(Server.Host).arg(Server.Port).arg(Server.Database, Schema);
}

DatabaseLocation LocateDatabase(const ProgramState &state, DatabaseKind kind)
{
    DatabaseLocation location = FileLocation(TableCatalogue::databasePath(state, kind));
    // Returns before the settings are read, so a faulty database.cfg does not show up here.
    if (kind == DatabaseKind::None)
        return location;
    const DatabaseSettingsReadResult read = ReadDatabaseSettings(state);
    if (!read.ok()) {
        // Backend and FilePath still describe the SQLite file here, so Problem has to be looked at
        // before they are used.
        location.Problem = read.problems.first().text();
        return location;
    }
    if (read.settings.Backend == DatabaseBackend::Postgresql) {
        location.Backend = DatabaseBackend::Postgresql;
        location.Server = read.settings;
        location.Schema = kind == DatabaseKind::Master ? read.settings.MasterSchema : read.settings.ProjectSchema;
    }
    return location;
}

DatabaseLocation FileLocation(const QString &path)
{
    DatabaseLocation location;
    location.FilePath = path;
    return location;
}

} // namespace tarvin
