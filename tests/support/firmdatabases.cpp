#include "firmdatabases.h"

#include "common/foldertable.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/sqlscript.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace tarvin::test {
namespace {

QString readInstallFile(const QString &relativePath)
{
    QFile file(QStringLiteral(TARVIN_INSTALL_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString listed(const QVariant &value) { return value.isNull() ? FirmDatabases::kNull : value.toString(); }

FirmDatabases::FirmDatabases()
{
    m_state.DataRoot = m_root.dataRoot();
    SelectFirmFolder(m_state);
    QDir().mkpath(m_root.path(QStringLiteral("QZ_FIRM01")));
    const QList<std::pair<QString, QString>> databases{{m_state.MasterDatabase, QStringLiteral("master")},
                                                       {m_state.ProjectDatabase, QStringLiteral("projects")}};
    for (const auto &[path, schema] : databases) {
        const QString error = SqlScript::createDatabase(
            DatabaseConnection::filePath(path), {readInstallFile(QStringLiteral("schema/%1.sql").arg(schema))});
        if (!error.isEmpty() && m_error.isEmpty())
            m_error = error;
    }
}

QString FirmDatabases::nativePath(int number) const
{
    return DatabaseConnection::nativePath(TableCatalogue::databasePath(m_state, TableCatalogue::entry(number)->Database));
}

QStringList FirmDatabases::column(int number, const QString &field) const
{
    const CatalogueEntry &entry = *TableCatalogue::entry(number);
    const DatabaseConnection connection(nativePath(number));
    QSqlQuery query(connection.database());
    const QString sql = QStringLiteral("SELECT \"%1\" FROM %2 ORDER BY %3").arg(field, entry.Table, entry.IdentityField);
    if (!connection.execute(query, sql).isEmpty())
        return {QStringLiteral("<failed>")};
    QStringList values;
    while (query.next())
        values << listed(query.value(0));
    return values;
}

QStringList FirmDatabases::keys(int number) const { return column(number, TableCatalogue::entry(number)->KeyField); }

bool FirmDatabases::addKeys(int number, const QStringList &keys) const
{
    for (const QString &key : keys) {
        const TableResult added =
            table(number).AddRecord({{TableCatalogue::entry(number)->KeyField, key.isNull() ? QVariant() : QVariant(key)}});
        if (!added.ok()) {
            qWarning("%s", qPrintable(added.error));
            return false;
        }
    }
    return true;
}

QString FirmDatabases::executeEach(int number, const QString &sql, const QList<QVariantList> &values) const
{
    const DatabaseConnection connection(nativePath(number));
    return connection.inTransaction([&] {
        QSqlQuery query(connection.database());
        for (const QVariantList &bound : values) {
            const QString failed = connection.execute(query, sql, bound);
            if (!failed.isEmpty())
                return failed;
        }
        return QString();
    });
}

} // namespace tarvin::test
