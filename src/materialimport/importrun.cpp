/*
 * Runs a price list import against the master database, as a trial or for real. RunMaterialImport
 * builds an ImportRunner for one run, which opens the database, makes a backup when writing, and
 * then reads the source inside a single transaction. The reader calls back for each row, and
 * importRow routes it to a table, builds its key and passes it to that table's writer, so reading
 * and writing advance together. Both modes take the same path; only the end differs, with a commit
 * for Write and a rollback for Plan. Figures, errors and warnings gather in one ImportResult,
 * which is finally summarised in the import log.
 */
#include "importrun.h"

#include "calcconfig/calcconfig.h"
#include "common/datapath.h"
#include "common/programstate.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/databasecopy.h"
#include "masterdata/databaselocation.h"
#include "masterdata/sqlscript.h"
#include "masterdata/tablecatalogue.h"
#include "materialimport/importreport.h"
#include "materialimport/importtablewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace tarvin {
namespace {

// A free name for the copy of the database in QZ_USERDATASAVE: the file's name with
// the date and time of the run.
QString backupFilePath(const ProgramState &state, const QString &databasePath, const QDateTime &time)
{
    const QString folder = DataPath::toNative(state.DataRoot + QStringLiteral("QZ_USERDATASAVE"));
    const QFileInfo database(databasePath);
    // A file stamm.db copied on 5 March 2026 at 14:07:09 becomes stamm_20260305-140709.db.
    const QString stem = QStringLiteral("%1/%2_%3").arg(folder, database.completeBaseName(),
                                                         time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString suffix = database.suffix().isEmpty() ? QString() : QLatin1Char('.') + database.suffix();
    QString path = stem + suffix;
    // Counting starts at 2, so the second copy within a second ends in _2 before the suffix. The
    // name has to be free because VACUUM INTO refuses a target file that already has content.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix);
    return path;
}

// Good for one run, as the result and the writers are never reset. It keeps references to state,
// configuration and request, which must outlive it.
class ImportRunner
{
public:
    ImportRunner(const ProgramState &state, const CalcConfig &config, const ImportRunRequest &request)
        : m_state(state)
        , m_config(config)
        , m_request(request)
        , m_fixedWidth(IsFixedWidthFormat(config))
        , m_sourcePath(ImportSourcePath(state, m_fixedWidth, request.options.additionalFields))
    {
    }

    // An unknown format ends the run before database or source is touched, but is still logged.
    // After that, an empty m_result.error is the sign to go on: a database that does not open or a
    // failed backup sets it, and the source is then read without writing.
    ImportResult run()
    {
        const QDateTime started = QDateTime::currentDateTime();
        if (!IsKnownImportFormat(m_config)) {
            m_result.error = QStringLiteral("ImportDatenFormat \"%1\" is neither FixedWidth nor EXCEL").arg(m_config.ImportDatenFormat);
            log(started);
            return m_result;
        }
        const DatabaseLocation location = LocateDatabase(m_state, DatabaseKind::Master);
        m_connection = std::make_shared<DatabaseConnection>(location);
        if (!m_connection->isOpen()) {
            m_result.error = QStringLiteral("%1: %2").arg(location.text(), m_connection->error());
            m_connection.reset();
        }
        // The backup has to come before the transaction starts, as SQLite refuses VACUUM inside
        // one. It shares its time with the head line of the log, so the two can be matched.
        if (m_connection && m_request.mode == ImportMode::Write)
            m_result.error = backup(location, started);
        if (m_result.error.isEmpty())
            importInTransaction();
        else
            readSource(); // the rows are still shown
        log(started);
        return m_result;
    }

private:
    void importInTransaction()
    {
        QSqlDatabase database = m_connection->database();
        if (!database.transaction()) {
            m_result.error = database.lastError().text();
            return;
        }
        if (const QString error = markTransaction(); !error.isEmpty()) {
            m_result.error = error;
            database.rollback();
            return;
        }
        // This call does the writing too: each row goes through importRow while the transaction is
        // open.
        const ImportSourceResult source = readSource();
        m_result.sourceFailure = source.failure;
        // A reading error takes precedence over a lost transaction. Either one fills
        // m_result.error and so bars the commit below.
        if (!source.ok())
            m_result.error = source.error;
        else if (!m_lostTransaction.isEmpty())
            m_result.error = m_lostTransaction;
        if (m_result.error.isEmpty() && m_request.mode == ImportMode::Write) {
            m_result.written = database.commit();
            if (!m_result.written)
                m_result.error = database.lastError().text();
        }
        // Reached by a plan as well as by a failed source, a lost transaction or a failed commit,
        // since written is true only after a successful commit.
        if (!m_result.written)
            database.rollback();
    }

    // A savepoint that lives as long as the run's transaction: a row the database
    // refuses is undone alone, unless the failure made the database roll back the
    // whole transaction (a full disk, a trigger's RAISE(ROLLBACK)); then the
    // savepoint is gone, and the run stops before any further row is written
    // outside the transaction.
    QString markTransaction() { return m_connection->command(QStringLiteral("SAVEPOINT import_transaction")); }

    // RELEASE fails when the savepoint no longer exists, which shows that the transaction went
    // with it. A successful release keeps the rows written so far but uses up the savepoint, so it
    // is set again; otherwise the next abandoned row would look like a lost transaction.
    bool transactionAlive()
    {
        return m_connection->command(QStringLiteral("RELEASE SAVEPOINT import_transaction")).isEmpty()
               && markTransaction().isEmpty();
    }

    // Copies the database as it stands into QZ_USERDATASAVE, an SQLite file either
    // way: a file whole (consistent even while another workstation writes), the
    // server's schema table by table into a file made from the installation's schema.
    QString backup(const DatabaseLocation &location, const QDateTime &time)
    {
        const QString path = backupFilePath(m_state, DatabaseConnection::nativePath(location.FilePath), time);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return QStringLiteral("%1: the folder cannot be made").arg(QFileInfo(path).absolutePath());
        const QString error = location.Backend == DatabaseBackend::Sqlite ? copyFile(path) : copySchema(path);
        if (!error.isEmpty())
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error);
        // Set only after the copy succeeded, so the summary never names a backup that failed.
        m_result.backupPath = QDir::toNativeSeparators(path);
        return {};
    }

    QString copyFile(const QString &path)
    {
        QSqlQuery query(m_connection->database());
        // The path is bound as a value, so quotes in it need no escaping.
        return m_connection->execute(query, QStringLiteral("VACUUM INTO ?"), {path});
    }

    QString copySchema(const QString &path)
    {
        QString error = SqlScript::createDatabase(path, {SqlScript::installedSchema(QStringLiteral("master"))});
        if (error.isEmpty()) {
            // The connection is local to this block, so its hold on the file ends before the
            // removal below; Windows does not delete a file that is still open.
            const auto file = std::make_shared<DatabaseConnection>(path);
            error = file->isOpen() ? CopyCatalogueTables(m_connection, file, DatabaseKind::Master).error : file->error();
        }
        // A half-filled copy must not remain where it could be mistaken for a backup.
        if (!error.isEmpty())
            QFile::remove(path);
        return error;
    }

    ImportSourceResult readSource()
    {
        // Counting takes a pass of its own over the file, so it is done only when an observer
        // wants the total. Excel sources report 0.
        const int total = m_fixedWidth && m_request.observer ? CountFixedWidthLines(m_sourcePath) : 0;
        // The row is counted and shown before importRow sees it, so skipped and abandoned rows are
        // included. The returned false travels to the reader and stops it.
        const ImportRowHandler handler = [&](const ImportRow &row) {
            ++m_result.rows;
            if (m_request.observer)
                m_request.observer(row, total);
            return importRow(row);
        };
        if (m_fixedWidth)
            return ReadFixedWidthRows(m_sourcePath, m_config, handler);
        QStringList sheetNames;
        const ImportSourceResult source = ReadExcelRows(m_sourcePath, m_request.options.additionalFields, handler, sheetNames);
        const QString failure = source.failure == ImportSourceFailure::RowsUnread ? source.error : QString();
        // An unreadable workbook gets no reader log. If the log itself cannot be written, that is
        // only a warning and the import goes on.
        if (source.failure != ImportSourceFailure::Unreadable) {
            if (const auto failed = WriteExcelReaderLog(m_sourcePath, sheetNames, failure, QDateTime::currentDateTime()))
                m_result.warnings << QStringLiteral("Das Protokoll des Excel-Lesers wurde nicht geschrieben: %1").arg(failed->text());
        }
        return source;
    }

    // False ends the reading: the database has given up the transaction.
    bool importRow(const ImportRow &row)
    {
        // Without a connection or after a failed backup the row is only counted and shown; true
        // keeps the reading going to the end.
        if (!m_connection || !m_result.error.isEmpty())
            return true;
        const std::optional<ImportTarget> target = RouteImportRow(m_config, row.compared);
        if (!target) {
            ++m_result.skipped;
            return true;
        }
        // A copy, as the defaults must not alter the row that the reader owns. Fixed-width rows
        // keep their blanks.
        QStringList fields = row.fields;
        if (!m_fixedWidth)
            ApplyExcelDefaults(fields, m_request.today);
        // value(0) yields an empty text for a row without fields, where an index access would be
        // out of range.
        const QString key = ImportKey(fields.value(0), m_request.options.stripFirstCharacter);
        if (key.isEmpty()) {
            m_result.abandoned.append({row.number, QStringLiteral("the item number \"%1\" gives no key").arg(fields.value(0))});
            return true;
        }
        ImportTableWriter &writer = writerFor(*target);
        const ImportTableWriter::RowResult written = writer.write(key, ImportFieldValues(*target, fields, m_request.options));
        ImportTableCounts &counts = m_result.countsOf(*target);
        switch (written.outcome) {
        case ImportTableWriter::Outcome::Added:
            ++counts.added;
            break;
        case ImportTableWriter::Outcome::Updated:
            ++counts.updated;
            break;
        case ImportTableWriter::Outcome::Unchanged:
            ++counts.unchanged;
            break;
        case ImportTableWriter::Outcome::Abandoned:
            m_result.abandoned.append({row.number, written.reason});
            break;
        }
        m_result.priceAlerts << written.alerts;
        // The savepoint is tested only after an abandoned row, which spares the other rows two
        // extra statements. If it still exists, just this row is lost and reading continues.
        if (written.outcome != ImportTableWriter::Outcome::Abandoned || transactionAlive())
            return true;
        // Kept apart from m_result.error until reading has ended; importInTransaction then makes
        // it the run's error.
        m_lostTransaction = QStringLiteral("the database ended the transaction at row %1: %2").arg(row.number).arg(written.reason);
        return false;
    }

    ImportTableWriter &writerFor(ImportTarget target)
    {
        // The enum value serves as the index, so the targets must be numbered from 0 without gaps.
        // A writer is made at its table's first row and reused; importRow has by then made sure
        // that there is a connection.
        std::unique_ptr<ImportTableWriter> &writer = m_writers[size_t(target)];
        if (!writer)
            writer = std::make_unique<ImportTableWriter>(m_connection, target);
        return *writer;
    }

    void log(const QDateTime &time)
    {
        const QStringList summary = ImportSummaryLines(m_result, m_request.mode);
        // The summary is already built here, so this warning reaches the caller but not the log.
        // Warnings from the Excel reader came earlier and are included.
        if (const auto failed = AppendImportLog(m_state, summary, m_sourcePath, time))
            m_result.warnings << QStringLiteral("Das Importprotokoll wurde nicht geschrieben: %1").arg(failed->text());
    }

    const ProgramState &m_state;
    const CalcConfig &m_config;
    const ImportRunRequest &m_request;
    // Must stay declared before m_sourcePath: members are initialised in this order, and the path
    // is worked out from this flag.
    const bool m_fixedWidth;
    const QString m_sourcePath;
    ImportResult m_result;
    std::shared_ptr<DatabaseConnection> m_connection;
    // Declared after m_connection and therefore destroyed before it.
    std::array<std::unique_ptr<ImportTableWriter>, std::size(kImportTargets)> m_writers;
    QString m_lostTransaction;
};

} // namespace

ImportResult RunMaterialImport(const ProgramState &state, const CalcConfig &config, const ImportRunRequest &request)
{
    return ImportRunner(state, config, request).run();
}

} // namespace tarvin
