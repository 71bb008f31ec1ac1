#pragma once

#include "common/programstate.h"
#include "masterdata/databaselocation.h"
#include "masterdata/databasetable.h"
#include "testdataroot.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace tarvin::test {

// The databases of firm folder QZ_FIRM01 in a data tree of their own, created empty
// from the installation's schemas, for the tests of the database operations: SQLite
// files, or schemas of their own on the test run's PostgreSQL server (TestServer),
// named in the firm folder's database.cfg and dropped again when the object goes.
class FirmDatabases
{
public:
    // How a null value is listed.
    static inline const QString kNull = QStringLiteral("<null>");

    // Creates the tree and both databases; error() says why when it could not.
    explicit FirmDatabases(DatabaseBackend backend = DatabaseBackend::Sqlite);
    ~FirmDatabases();
    FirmDatabases(const FirmDatabases &) = delete;
    FirmDatabases &operator=(const FirmDatabases &) = delete;

    const QString &error() const { return m_error; }
    const ProgramState &state() const { return m_state; }
    const TestDataRoot &root() const { return m_root; }
    DatabaseTable table(int number) const { return DatabaseTable(m_state, number); }
    // The native path of the database file that holds the table (SQLite).
    QString nativePath(int number) const;
    // Where the database that holds the table is, on either backend.
    DatabaseLocation location(int number) const;
    // The values of one field of every record, in the order of the record identity,
    // as texts (kNull for none).
    QStringList column(int number, const QString &field) const;
    QStringList keys(int number) const;
    // Adds a record with each key (a null text: a record without key); false, and a
    // qWarning with the reason, when one could not be added.
    bool addKeys(int number, const QStringList &keys) const;
    // Runs a definition (a trigger, say) in the database that holds the table, as it
    // stands; returns the failure.
    QString define(int number, const QString &sql) const;
    // Runs one statement per value list in one transaction; returns the failure.
    QString executeEach(int number, const QString &sql, const QList<QVariantList> &values) const;

private:
    QString createOnServer();

    TestDataRoot m_root;
    ProgramState m_state;
    QString m_error;
    QStringList m_serverSchemas; // to drop at the end
};

// The text a test lists a value as.
QString listed(const QVariant &value);

} // namespace tarvin::test
