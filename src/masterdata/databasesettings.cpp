/*
 * Reads, checks and writes the settings that choose between SQLite files and a PostgreSQL server.
 * Reading goes from the file's bytes through key and value lines to fault(), which fills the
 * settings while it checks them and stops at the first key it refuses. A refusal becomes one
 * problem and resets the settings to their defaults, so a caller has to ask ok() before it relies
 * on them.
 */
#include "databasesettings.h"

#include "common/datafile.h"
#include "common/keyvaluelines.h"
#include "common/programstate.h"

#include <QHash>
#include <QRegularExpression>

namespace tarvin {
namespace {

const QString kBackend = QStringLiteral("Backend");
const QString kSqlite = QStringLiteral("sqlite");
const QString kPostgresql = QStringLiteral("postgresql");
const QString kServerNeedsIt = QStringLiteral("the PostgreSQL server needs it");

// Schema names go into SQL quoted, but a name that needs quoting is a typing error.
bool isPlainName(const QString &name)
{
    // One leading letter or underscore and up to 62 more characters: a name of 63 passes, one of
    // 64 does not, and "2nd" fails on its first digit.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return plain.match(name).hasMatch();
}

// The first key at fault and why, or none.
std::optional<std::pair<QString, QString>> fault(const QHash<QString, QString> &values, DatabaseSettings &settings)
{
    // The key's presence is enough to refuse the file, even with an empty value.
    if (values.contains(QStringLiteral("Password")))
        return std::pair{QStringLiteral("Password"),
                         QStringLiteral("a password is kept in ~/.pgpass or PGPASSFILE, not in this file")};
    // Without the key the backend is sqlite. The comparison minds case, so "SQLite" is refused.
    const QString backend = values.value(kBackend, kSqlite);
    if (backend != kSqlite && backend != kPostgresql)
        return std::pair{kBackend, QStringLiteral("\"%1\" is neither sqlite nor postgresql").arg(backend)};
    settings.Backend = backend == kPostgresql ? DatabaseBackend::Postgresql : DatabaseBackend::Sqlite;
    settings.Host = values.value(QStringLiteral("Host"));
    settings.Database = values.value(QStringLiteral("Database"));
    settings.User = values.value(QStringLiteral("User"));
    settings.MasterSchema = values.value(QStringLiteral("MasterSchema"));
    settings.ProjectSchema = values.value(QStringLiteral("ProjectSchema"));
    // Without the key the default port stays. With it, text such as "abc" fails in toInt, while 0
    // and 70000 convert but fall outside the range.
    if (values.contains(QStringLiteral("Port"))) {
        bool ok = false;
        settings.Port = values.value(QStringLiteral("Port")).toInt(&ok);
        if (!ok || settings.Port < 1 || settings.Port > 65535)
            return std::pair{QStringLiteral("Port"), QStringLiteral("\"%1\" is no port number").arg(values.value(QStringLiteral("Port")))};
    }
    for (const auto &[key, schema] : {std::pair{QStringLiteral("MasterSchema"), settings.MasterSchema},
                                      std::pair{QStringLiteral("ProjectSchema"), settings.ProjectSchema}}) {
        // A blank schema passes here, because it matters only for the server, where
        // MissingServerKey finds it.
        if (!schema.isEmpty() && !isPlainName(schema))
            return std::pair{key, QStringLiteral("\"%1\" is no schema name (letters, digits, _)").arg(schema)};
    }
    // On sqlite the server's keys may be blank, but those given have already passed the checks
    // above, so a bad port is refused here too.
    if (settings.Backend != DatabaseBackend::Postgresql)
        return std::nullopt;
    if (const QString key = MissingServerKey(settings); !key.isEmpty())
        return std::pair{key, kServerNeedsIt};
    return std::nullopt;
}

} // namespace

QString MissingServerKey(const DatabaseSettings &settings)
{
    // The order decides which key is reported when several are blank. Port is not asked for, as it
    // has a default. A value of spaces alone counts as blank.
    for (const auto &[key, value] : {std::pair{"Host", settings.Host}, std::pair{"Database", settings.Database},
                                     std::pair{"User", settings.User}, std::pair{"MasterSchema", settings.MasterSchema},
                                     std::pair{"ProjectSchema", settings.ProjectSchema}}) {
        if (value.trimmed().isEmpty())
            return QString::fromLatin1(key);
    }
    return {};
}

QString DatabaseSettingsPath(const ProgramState &state)
{
    return state.FirmFolderPath + QStringLiteral("\\database.cfg");
}

DatabaseSettingsReadResult ReadDatabaseSettings(const ProgramState &state)
{
    const DataFile::ReadResult file = DataFile::read(DatabaseSettingsPath(state));
    // The empty result holds the default settings and no problem, so ok() is true and the firm
    // works on its files.
    if (file.missing())
        return {};
    if (!file.ok())
        return {{}, {file.problem()}};
    return ParseDatabaseSettings(file.bytes, file.nativePath);
}

DatabaseSettingsReadResult ParseDatabaseSettings(const QByteArray &bytes, const QString &path)
{
    DatabaseSettingsReadResult result;
    if (const auto found = fault(ParseKeyValueLines(bytes), result.settings)) {
        // fault() may have filled some fields before it stopped; the reset keeps a half-read
        // server from reaching the caller.
        result.settings = {};
        result.problems << FileProblem{path, 0, QStringLiteral("%1: %2").arg(found->first, found->second)};
    }
    return result;
}

std::optional<FileFailure> WriteDatabaseSettings(const ProgramState &state, const DatabaseSettings &settings)
{
    const bool server = settings.Backend == DatabaseBackend::Postgresql;
    // The server's keys are written for sqlite too, so they outlast a change of backend. Nothing
    // is checked here: the caller must pass values that fault() accepts, or the next read refuses
    // the file.
    return DataFile::write(DatabaseSettingsPath(state),
                           KeyValueLinesBytes({{kBackend, server ? kPostgresql : kSqlite},
                                               {QStringLiteral("Host"), settings.Host},
                                               {QStringLiteral("Port"), QString::number(settings.Port)},
                                               {QStringLiteral("Database"), settings.Database},
                                               {QStringLiteral("User"), settings.User},
                                               {QStringLiteral("MasterSchema"), settings.MasterSchema},
                                               {QStringLiteral("ProjectSchema"), settings.ProjectSchema}}));
}

} // namespace tarvin
