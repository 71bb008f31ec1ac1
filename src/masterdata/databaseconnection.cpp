#include "databaseconnection.h"

#include "common/datapath.h"
#include "masterdata/databaselocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace tarvin {
namespace {

// Jet 3/4 (.mdb) and ACE (.accdb) files name their format at byte 4.
constexpr qint64 kAccessSignatureOffset = 4;
constexpr QByteArrayView kJetSignature = "Standard Jet DB";
constexpr QByteArrayView kAceSignature = "Standard ACE DB";

QString nextConnectionName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("tarvin-database-%1").arg(++counter);
}

// The file as an SQLite URI, so that the open itself can refuse to create a file
// that has vanished since it was looked at. The authority stays empty: SQLite
// refuses a host name there, and a share's path ("//server/share/...") keeps its
// leading slashes in the path instead.
QString uriOf(const QString &filePath, DatabaseConnection::Mode mode)
{
    QString path = filePath;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/')); // a drive letter
    return QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/:"))
           + (mode == DatabaseConnection::Mode::NewFile ? QStringLiteral("?mode=rwc")
                                                        : QStringLiteral("?mode=rw"));
}

} // namespace

DatabaseConnection::DatabaseConnection(const QString &path, Mode mode)
    : m_filePath(filePath(path))
{
    m_error = refusal(mode);
    if (m_error.isEmpty())
        open(mode);
}

DatabaseConnection::DatabaseConnection(const DatabaseLocation &location)
{
    if (!location.Problem.isEmpty()) {
        m_error = location.Problem;
    } else if (location.Backend == DatabaseBackend::Sqlite) {
        m_filePath = filePath(location.FilePath);
        m_error = refusal(Mode::ExistingFile);
        if (m_error.isEmpty())
            open(Mode::ExistingFile);
    } else {
        openOnServer(location);
    }
}

DatabaseConnection::~DatabaseConnection()
{
    if (m_name.isEmpty())
        return;
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString DatabaseConnection::nativePath() const
{
    return m_serverText.isEmpty() ? QDir::toNativeSeparators(m_filePath) : m_serverText;
}

QString DatabaseConnection::refusal(Mode mode) const
{
    const QFileInfo file(m_filePath);
    if (mode == Mode::NewFile)
        return file.exists() ? QStringLiteral("the file exists already") : QString();
    if (!file.isFile())
        return QStringLiteral("the database file does not exist");
    if (isAccessFile(m_filePath)) {
        return QStringLiteral("this is an Access database; it must be migrated to the "
                              "program's database format before it can be used");
    }
    return {};
}

void DatabaseConnection::open(Mode mode)
{
    m_name = nextConnectionName();
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    if (!m_database.isValid()) {
        m_error = QStringLiteral("the SQLite driver of Qt (QSQLITE) is not available");
        return;
    }
    m_database.setDatabaseName(uriOf(m_filePath, mode));
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                     .arg(kBusyTimeoutMilliseconds));
    if (!m_database.open()) {
        m_error = m_database.lastError().text();
        return;
    }
    // A setting of the SQLite connection, not of the data: SQLite checks foreign
    // keys only when each connection asks for it.
    QSqlQuery query(m_database);
    m_error = execute(query, QStringLiteral("PRAGMA foreign_keys = ON"));
}

// The password comes from the user's ~/.pgpass or PGPASSFILE, which the server's
// client library reads itself; none is set here.
void DatabaseConnection::openOnServer(const DatabaseLocation &location)
{
    m_serverText = location.text();
    m_name = nextConnectionName();
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    if (!m_database.isValid()) {
        m_error = QStringLiteral("the PostgreSQL driver of Qt (QPSQL, package libqt6sql6-psql) is not available");
        return;
    }
    m_database.setHostName(location.Server.Host);
    m_database.setPort(location.Server.Port);
    m_database.setDatabaseName(location.Server.Database);
    m_database.setUserName(location.Server.User);
    if (!m_database.open()) {
        m_error = m_database.lastError().text().trimmed();
        return;
    }
    // Names the schema as an identifier, never as text put into the statement.
    QSqlQuery query(m_database);
    const QString schema = m_database.driver()->escapeIdentifier(location.Schema, QSqlDriver::TableName);
    if (!query.exec(QStringLiteral("SET search_path TO %1").arg(schema)))
        m_error = query.lastError().text().trimmed();
}

QString DatabaseConnection::execute(QSqlQuery &query, const QString &sql,
                                    const QVariantList &values) const
{
    if (!query.prepare(sql))
        return query.lastError().text();
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() ? QString() : query.lastError().text();
}

QString DatabaseConnection::command(const QString &sql) const
{
    QSqlQuery query(m_database);
    return query.exec(sql) ? QString() : query.lastError().text().trimmed();
}

QString DatabaseConnection::inTransaction(const std::function<QString()> &work) const
{
    QSqlDatabase database = m_database;
    if (!database.transaction())
        return database.lastError().text();
    QString reason = work();
    if (reason.isEmpty() && !database.commit())
        reason = database.lastError().text();
    if (!reason.isEmpty())
        database.rollback();
    return reason;
}

QString DatabaseConnection::filePath(const QString &path)
{
    return QFileInfo(DataPath::toNative(path)).absoluteFilePath();
}

QString DatabaseConnection::nativePath(const QString &path)
{
    return QDir::toNativeSeparators(filePath(path));
}

bool DatabaseConnection::isAccessFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kAccessSignatureOffset + kJetSignature.size());
    const QByteArray signature = header.mid(kAccessSignatureOffset);
    return signature == kJetSignature || signature == kAceSignature;
}

} // namespace tarvin
