/*
 * Splits SQL scripts into single statements and runs them to build a new SQLite file. The splitter
 * walks the script once and at each position decides between quoted text, comment, semicolon and
 * plain character, with helpers that return the index where the scan resumes. createDatabase()
 * feeds the pieces to one transaction and removes the file if any of them fails.
 */
#include "sqlscript.h"

#include "databaseconnection.h"

#include <QFile>
#include <QSqlQuery>

namespace tarvin {
namespace {

// The index just past the quoted text or name that opens at start.
qsizetype afterQuoted(const QString &script, qsizetype start)
{
    const QChar quote = script[start];
    const qsizetype close = script.indexOf(quote, start + 1);
    // An unclosed quote runs to the end of the script, so the scan still ends.
    return close < 0 ? script.size() : close + 1;
}

// The index just past the comment that opens at start.
qsizetype afterComment(const QString &script, qsizetype start)
{
    const bool line = script[start] == QLatin1Char('-');
    const qsizetype end = script.indexOf(line ? QStringLiteral("\n") : QStringLiteral("*/"), start + 2);
    return end < 0 ? script.size() : end + (line ? 1 : 2);
}

bool opensComment(const QString &script, qsizetype at)
{
    const QStringView pair = QStringView(script).mid(at, 2);
    return pair == QLatin1String("--") || pair == QLatin1String("/*");
}

} // namespace

QStringList SqlScript::statements(const QString &script)
{
    QStringList result;
    QString statement;
    const auto finish = [&] {
        if (!statement.trimmed().isEmpty())
            result << statement.trimmed();
        statement.clear();
    };
    qsizetype at = 0;
    while (at < script.size()) {
        const QChar c = script[at];
        // Quotes are tested before comments and semicolons, so 'a;--b' stays one text.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote inside closes and reopens, which keeps the text whole.
            const qsizetype end = afterQuoted(script, at);
            statement += QStringView(script).mid(at, end - at);
            at = end;
        } else if (opensComment(script, at)) {
            statement += QLatin1Char(' ');
            at = afterComment(script, at);
        } else if (c == QLatin1Char(';')) {
            finish();
            ++at;
        } else {
            statement += c;
            ++at;
        }
    }
    // The last statement may lack its semicolon.
    finish();
    return result;
}

QString SqlScript::installedSchema(const QString &name)
{
    QFile file(QStringLiteral(":/install/schema/%1.sql").arg(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString SqlScript::createDatabase(const QString &path, const QStringList &scripts)
{
    QString reason;
    {
        const DatabaseConnection connection(path, DatabaseConnection::Mode::NewFile);
        // Returns without reaching the removal below, so a file that was already there is not
        // deleted.
        if (!connection.isOpen())
            return QStringLiteral("%1: %2").arg(connection.nativePath(), connection.error());
        reason = connection.inTransaction([&] {
            for (const QString &script : scripts) {
                for (const QString &statement : statements(script)) {
                    QSqlQuery query(connection.database());
                    const QString failed = connection.execute(query, statement);
                    if (!failed.isEmpty())
                        return QStringLiteral("%1 (in: %2)").arg(failed, statement.left(200));
                }
            }
            return QString();
        });
    }
    if (reason.isEmpty())
        return {};
    // The inner block has ended, so the connection object is gone before its file is removed;
    // Windows refuses to delete a file that is still open.
    QFile::remove(DatabaseConnection::filePath(path));
    return QStringLiteral("%1: %2").arg(DatabaseConnection::nativePath(path), reason);
}

} // namespace tarvin
