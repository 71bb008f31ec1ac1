// Times the material import of a 100,000-line ARTLIST.TXT into a Kunststoffstammdaten
// table already holding 100,000 records (half the lines update a record, half add
// one), side by side with the sqlite3 shell doing the same work: .import of the
// lines into a staging table and one upsert from it, in one transaction. Prints the
// medians, their ratio and the peak memory of the import.

#include "benchfigures.h"
#include "calcconfig/calcconfig.h"
#include "common/foldertable.h"
#include "masterdata/databaseconnection.h"
#include "materialimport/importrun.h"
#include "session/datatreeinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvin;
using namespace benchfigures;

namespace {

// Each round runs the import once and the shell once, each on a restored database.
constexpr int kRounds = 5;
// The table's records and the list's lines; a smaller figure as the first argument
// serves a profiler's run.
int kRecords = 100000;
// main() sets this and kRecords to the same figure. With 100,000 each, 50,000 lines meet an
// existing record and 50,000 add one.
int kLines = 100000;
// The fixed-width layout of the list: item number, name, date, supplier, then three
// pairs of quantity and price.
constexpr int kWidths[kImportFields] = {8, 30, 10, 20, 8, 8, 8, 8, 8, 8};

// Gives eight characters, such as K0050000 for 50000, which exactly fill the first column of the
// list. The leading K is also what the shell's WHERE clause selects lines by.
QString key(int i) { return QStringLiteral("K%1").arg(i, 7, 10, QLatin1Char('0')); }

void fillTable(const QString &databasePath)
{
    const DatabaseConnection connection(databasePath);
    const QString failed = connection.inTransaction([&] {
        QSqlQuery query(connection.database());
        query.exec(QStringLiteral("DELETE FROM Kunststoffstammdaten"));
        query.prepare(QStringLiteral(
            "INSERT INTO Kunststoffstammdaten (Mat_ID, Handelsname, Typ, Fuellstoff, Lieferant, Mat_Datum, Menge1, "
            "Staffel1, Menge2, Staffel2, Menge3, Staffel3, Dichte, Schuettfaktor, Lieferform, Farbe_ID, "
            "Farbe_Bezeichnung, Farbe_Hersteller, Farbe_Lieferant, \"Farbe_Anteil_%\", \"Farbe_Kosten_/kg\") "
            "VALUES (?, ?, 'PP', '-', 'BASF', '01.01.2026', 25, ?, 1000, ?, 5000, ?, 0.9, 0.6, 'Sack', '-', '-', "
            "'-', '-', 0, 0)"));
        // The price runs from 1.50 to 2.49: for i = 250 it is 1.5 + 50 / 100.0 = 2.00. Dividing by
        // 100.0 rather than 100 keeps the cents.
        for (int i = 0; i < kRecords; ++i) {
            const double price = 1.5 + i % 100 / 100.0;
            // The values must stand in the order of the five question marks: key, name, then the
            // three prices; the other fields are constants in the statement.
            for (const QVariant &value : QVariantList{key(i), QStringLiteral("Handelsname %1").arg(i % 977), price,
                                                      price - 0.1, price - 0.2})
                query.addBindValue(value);
            if (!query.exec())
                return query.lastError().text();
        }
        return QString();
    });
    if (!failed.isEmpty())
        qFatal("%s", qPrintable(failed));
}

// Lines for the keys from kRecords / 2 on: the first half updates, the rest adds.
void writeList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    for (int n = 0; n < kLines; ++n) {
        const int i = kRecords / 2 + n;
        const double price = 1.6 + i % 90 / 100.0;
        // The name is the one fillTable() gives the same key, but date and supplier always differ
        // from the stored ones, so every line that meets a record has something to change.
        const QStringList fields{key(i), QStringLiteral("Handelsname %1").arg(i % 977), QStringLiteral("01.12.2026"),
                                 QStringLiteral("Lieferant %1").arg(i % 13), QStringLiteral("25"),
                                 QString::number(price, 'f', 2), QStringLiteral("1000"), QString::number(price - 0.1, 'f', 2),
                                 QStringLiteral("5000"), QString::number(price - 0.2, 'f', 2)};
        QString line;
        // Padding and cutting give each field exactly its width. A longer field would otherwise
        // push all later ones out of their columns.
        for (int f = 0; f < kImportFields; ++f)
            line += fields[f].leftJustified(kWidths[f], QLatin1Char(' '), true);
        // Latin-1 takes one byte for each character, so columns counted in bytes and in characters
        // agree.
        file.write(line.toLatin1() + "\r\n");
    }
}

// Describes to the import the same layout that writeList() writes, taking both from kWidths.
CalcConfig definition()
{
    CalcConfig config;
    config.ImportDatenFormat = QStringLiteral("FixedWidth");
    config.ImportZuordnung1 = QStringLiteral("K");
    int start = 1;
    // The config arrays are filled from index 1, kWidths is read from 0. Columns count from 1 and
    // the end is inclusive, so the first fields are 1 to 8, 9 to 38 and 39 to 48.
    for (int f = 1; f <= kImportFields; ++f) {
        config.ImportSpalteStart[f] = start;
        config.ImportSpalteEnde[f] = qint16(start + kWidths[f - 1] - 1);
        start += kWidths[f - 1];
    }
    return config;
}

// The same work for the shell: the lines into a staging table, then one upsert that
// splits them at the same borders and writes the same fields.
QString shellScript(const QString &listPath)
{
    QStringList columns;
    // SQLite's substr() counts from 1, so the borders are those of definition(); the second field
    // becomes substr(line, 9, 30).
    int start = 1;
    for (int width : kWidths) {
        // Lines are split at the line feed alone, so the carriage return stays at the end of the
        // last field and is trimmed together with the padding.
        columns << QStringLiteral("rtrim(substr(line, %1, %2), ' ' || char(13))").arg(start).arg(width);
        start += width;
    }
    // The separator \037 does not occur in the list, so each line lands whole in the one staging
    // column. The upsert needs Mat_ID to be unique; on a conflict it sets only the fields the list
    // carries and leaves Typ, Dichte and the colour fields as stored. `.bail on` ends the shell at
    // the first error, which runShell sees as a non-zero exit code. One arg() call takes at most
    // nine texts, so %10 and %11 are filled by a second.
    return QStringLiteral(
               ".bail on\n"
               "BEGIN;\n"
               "CREATE TABLE staging(line TEXT);\n"
               ".separator \"\\037\" \"\\n\"\n"
               ".import '%1' staging\n"
               "INSERT INTO Kunststoffstammdaten (Mat_ID, Handelsname, Mat_Datum, Lieferant, Menge1, Staffel1, Menge2, "
               "Staffel2, Menge3, Staffel3, Typ, Fuellstoff, Dichte, Schuettfaktor, Lieferform, Farbe_ID, "
               "Farbe_Bezeichnung, Farbe_Hersteller, Farbe_Lieferant, \"Farbe_Anteil_%\", \"Farbe_Kosten_/kg\")\n"
               "SELECT trim(%2), trim(%3), trim(%4), %5, CAST(%6 AS REAL), CAST(%7 AS REAL), CAST(%8 AS REAL), "
               "CAST(%9 AS REAL), CAST(%10 AS REAL), CAST(%11 AS REAL), '-', '-', 0, 0, '-', '-', '-', '-', '-', 0, 0 "
               "FROM staging WHERE substr(line, 1, 1) = 'K' AND true\n"
               "ON CONFLICT(Mat_ID) DO UPDATE SET Handelsname = excluded.Handelsname, Mat_Datum = excluded.Mat_Datum, "
               "Lieferant = excluded.Lieferant, Menge1 = excluded.Menge1, Staffel1 = excluded.Staffel1, "
               "Menge2 = excluded.Menge2, Staffel2 = excluded.Staffel2, Menge3 = excluded.Menge3, "
               "Staffel3 = excluded.Staffel3;\n"
               "DROP TABLE staging;\n"
               "COMMIT;\n")
        .arg(listPath, columns[0], columns[1], columns[2], columns[3], columns[4], columns[5], columns[6], columns[7])
        .arg(columns[8], columns[9]);
}

// Suits queries that yield one number: only the first field of the first row is read, and a failed
// query ends the bench.
int count(const QString &databasePath, const QString &sql)
{
    const DatabaseConnection connection(databasePath);
    QSqlQuery query(connection.database());
    if (!query.exec(sql) || !query.next())
        qFatal("%s", qPrintable(query.lastError().text()));
    return query.value(0).toInt();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The lower bound of 2 leaves at least one line to update and one to add; text that is no
    // number gives 0 and so also becomes 2.
    if (argc > 1)
        kRecords = kLines = std::max(2, atoi(argv[1]));
    QTemporaryDir folder;
    if (const QString error = InstallDataTree(folder.path()); !error.isEmpty())
        qFatal("%s", qPrintable(error));
    ProgramState state;
    state.DataRoot = QDir::toNativeSeparators(folder.path()) + QDir::separator();
    ReadFolderTable(state);
    SelectFirmFolder(state);
    const QString database = DatabaseConnection::filePath(state.MasterDatabase);
    const QString pristine = folder.filePath(QStringLiteral("pristine.db"));
    const QString list = DatabaseConnection::filePath(state.DataRoot + QStringLiteral("QZ_MATDAT\\ARTLIST.TXT"));
    fillTable(database);
    writeList(list);
    // Must follow fillTable(), as every restore() goes back to this copy.
    QFile::copy(database, pristine);
    // QFile::copy() does not overwrite, so the old database has to be removed first.
    // QZ_USERDATASAVE is emptied as well, so that no round starts with what an earlier one left
    // there.
    const auto restore = [&] {
        QFile::remove(database);
        QFile::copy(pristine, database);
        QDir(folder.filePath(QStringLiteral("QZ_USERDATASAVE"))).removeRecursively();
    };
    const CalcConfig config = definition();

    ImportRunRequest request;
    request.mode = ImportMode::Write;
    request.today = QDate::currentDate();
    // Built once ahead of the rounds, so composing the script is not part of the shell's time.
    const QString script = shellScript(list);
    const auto runShell = [&] {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {database});
        shell.write(script.toUtf8());
        // Closing the channel gives the shell its end of input. Without it the shell would wait
        // for more commands until the limit of 300,000 ms, five minutes, runs out.
        shell.closeWriteChannel();
        if (!shell.waitForFinished(300000) || shell.exitCode() != 0)
            qFatal("sqlite3: %s", shell.readAllStandardError().constData());
    };
    // Rounds of the two take turns, so that both meet the machine's load alike.
    ImportResult result;
    std::vector<double> importTimes;
    std::vector<double> shellTimes;
    // Reset only now, so that filling the table and writing the list do not count towards the
    // peak. The shell runs as a process of its own, and its memory is not in the figure either.
    resetPeakMemory();
    const double before = residentMb();
    for (int round = 0; round < kRounds; ++round) {
        restore();
        // Each round overwrites the result, so the checks below look at the last import.
        importTimes.push_back(elapsedMs([&] { result = RunMaterialImport(state, config, request); }));
        restore();
        shellTimes.push_back(elapsedMs(runShell));
    }
    const double peak = peakMb();
    const double importMs = median(importTimes);
    const double shellMs = median(shellTimes);
    // The shell had the last turn, so the database still holds its outcome; this must run before
    // the next restore(). With the default figures 150,000 records are expected.
    const int shellRecords = count(database, QStringLiteral("SELECT count(*) FROM Kunststoffstammdaten"));
    if (shellRecords != kRecords + kLines / 2)
        qFatal("the shell's upsert left %d records", shellRecords);
    if (!result.error.isEmpty() || !result.written)
        qFatal("the import failed: %s", qPrintable(result.error));
    const ImportTableCounts &counts = result.countsOf(ImportTarget::Kunststoffstammdaten);
    // Updated and unchanged records are taken together: every line that meets a stored key must be
    // in one of the two, 50,000 by default, and the other 50,000 must have been added.
    if (counts.added != kLines - kRecords / 2 || counts.updated + counts.unchanged != kRecords / 2)
        qFatal("unexpected counts: added %d, updated %d, unchanged %d", counts.added, counts.updated, counts.unchanged);

    // The copy the import makes first, alone.
    restore();
    // The database is restored first, so the copy is made from the same state an import starts
    // from. VACUUM INTO fails if its target already holds data, so this runs once and not in
    // rounds.
    const double backupMs = elapsedMs([&] {
        const DatabaseConnection connection(database);
        QSqlQuery query(connection.database());
        query.exec(QStringLiteral("VACUUM INTO '%1'").arg(folder.filePath(QStringLiteral("copy.db"))));
    });


    QProcess uptime;
    uptime.start(QStringLiteral("uptime"), {});
    uptime.waitForFinished();
    std::printf("Import of %d lines into %d records (%d added, %d updated, %d unchanged), median of %d rounds taking turns\n",
                kLines, kRecords, counts.added, counts.updated, counts.unchanged, kRounds);
    std::printf("  import run (with its backup)  %8.0f ms\n", importMs);
    std::printf("  of which the backup, about    %8.0f ms\n", backupMs);
    std::printf("  sqlite3 .import + upsert      %8.0f ms (process start included)\n", shellMs);
    // With an import of 900 ms, a backup of 100 ms and a shell time of 500 ms, this prints 1.80
    // and 1.60.
    std::printf("  ratio import / shell          %8.2f (goal: at most 2); without the backup %.2f\n",
                importMs / shellMs, (importMs - backupMs) / shellMs);
    std::printf("  peak memory of the process    %8.0f MB (goal: under 200 MB; %.0f MB before the import)\n", peak,
                before);
    std::printf("load: %s", uptime.readAllStandardOutput().constData());
    return 0;
}
