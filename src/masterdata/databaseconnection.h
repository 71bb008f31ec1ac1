#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

class QSqlQuery;

namespace tarvin {

struct DatabaseLocation;

// One connection to a database of the firm folder, under a name of its own, closed
// and removed again when the object goes: a file opened through QSQLITE, or a schema
// on the firm's PostgreSQL server opened through QPSQL. The file is looked at before
// it is opened: a missing file is reported and never created, and an Access (Jet or
// ACE) file is refused without being opened or changed. On the server the schema is
// the connection's search path, so that statements name tables as for a file.
class DatabaseConnection
{
public:
    enum class Mode {
        ExistingFile, // the file must be there
        NewFile,      // the file must not be there; it is created
    };

    static constexpr int kBusyTimeoutMilliseconds = 5000;

    // path in the suite's form (backslashes, components matched without regard to
    // case) or a native path.
    explicit DatabaseConnection(const QString &path, Mode mode = Mode::ExistingFile);
    // The file or the server's schema of the location (an existing file).
    explicit DatabaseConnection(const DatabaseLocation &location);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    bool isOpen() const { return m_error.isEmpty(); }
    // Why the file could not be opened (without the path); empty when open.
    QString error() const { return m_error; }
    // The full native path of the file, or the server and schema, for messages.
    QString nativePath() const;
    QSqlDatabase database() const { return m_database; }

    // Prepares sql, binds values in their order and runs it. Returns the database's
    // reason on failure, empty on success.
    QString execute(QSqlQuery &query, const QString &sql, const QVariantList &values = {}) const;
    // Runs a statement without values as it stands: definitions and savepoints, which
    // the server's driver cannot prepare (it prepares through PREPARE). The
    // database's reason on failure, empty on success.
    QString command(const QString &sql) const;
    // Runs work (which returns a reason on failure) in one transaction: committed when
    // work succeeds, rolled back otherwise, so nothing is half-written.
    QString inTransaction(const std::function<QString()> &work) const;

    // The absolute path, with "/" as separator, that a path of the suite names.
    static QString filePath(const QString &path);
    static QString nativePath(const QString &path);
    // True when the file begins with the header of an Access database.
    static bool isAccessFile(const QString &filePath);

private:
    QString refusal(Mode mode) const;
    void open(Mode mode);
    void openOnServer(const DatabaseLocation &location);

    QString m_filePath;
    QString m_serverText; // the server and schema, for a connection to the server
    QString m_name;
    QSqlDatabase m_database;
    QString m_error;
};

} // namespace tarvin
