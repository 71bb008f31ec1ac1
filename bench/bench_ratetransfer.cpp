// Times the transfer of hourly rates ("all") from 5,000 machine cost records into
// SpritzgiessMaschinen1 and Fertigung_Maschinen, side by side with the sqlite3 shell
// doing the same reads and writes in one transaction. Every round starts from a
// fresh copy of the filled master database.

#include "benchfigures.h"
#include "common/foldertable.h"
#include "common/programstate.h"
#include "machinerates/hourlyrate.h"
#include "machinerates/machinecostrecord.h"
#include "machinerates/ratetransfer.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/tablecatalogue.h"
#include "session/datatreeinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

using namespace tarvin;
using namespace benchfigures;

namespace {

constexpr int kRounds = 5;
constexpr int kRecords = 5000;
// Every 250th cost record names a machine its table does not hold yet, which the
// transfer adds; as many machines without a cost record keep the tables at 5,000.
constexpr int kNewEvery = 250;
constexpr bool kMaintenanceIsPercent = true;
const QString kShell = QStringLiteral("/usr/bin/sqlite3");

// A machine table the rates go to.
struct Target
{
    int tabellenNr;
    const char *varField; // with %1 for the shift model
    const char *fullField;
    bool flagged; // takes the records with the transfer flag set

    QString table() const { return TableCatalogue::entry(tabellenNr)->Table; }
    QString key() const { return TableCatalogue::entry(tabellenNr)->KeyField; }
    QString firstFullRate() const { return QString::fromLatin1(fullField).arg(1); }
    // The variable rates of the five shift models, then the full rates.
    QStringList rateFields() const
    {
        QStringList fields;
        for (const char *pattern : {varField, fullField}) {
            for (int j = 1; j <= kShiftModels; ++j)
                fields << QString::fromLatin1(pattern).arg(j);
        }
        return fields;
    }
};

const Target kTargets[] = {
    {1, "K_VAR_S%1", "K_VOLL_S%1", true},
    {12, "FT_Maschine_Var_S%1", "FT_Maschine_Voll_S%1", false},
};

// The fields of an injection-moulding machine besides its force and rates; a machine
// the transfer adds gets 0 in each.
const char *const kMachineDetails[] = {"E_Hoehe", "H_V",     "H_H",     "PL_gs_PS",
                                       "Sch_Vol", "P_e_max", "Schn_MM", "GK_Spritzen"};

// A number field of Maschinenkosten and the range its values are drawn from. A field
// with a label is an optional cost: one record in three leaves it and its label empty.
struct InputRange
{
    const char *field;
    double low;
    double high;
    const char *labelField = nullptr;
    const char *label = nullptr;
};

const InputRange kInputs[] = {
    {"Grundpreis", 40000, 900000},
    {"Zusatz_01_Kosten", 2000, 30000, "Zusatz_01_Bez", "Werkzeugwechselsystem"},
    {"Zusatz_02_Kosten", 1000, 15000, "Zusatz_02_Bez", "Entnahmeroboter"},
    {"Zusatz_03_Kosten", 500, 8000, "Zusatz_03_Bez", "Temperiergeraet"},
    {"Zusatz_04_Kosten", 500, 5000, "Zusatz_04_Bez", "Fundament"},
    {"Zinsen", 3, 9},
    {"Flaeche", 8, 90},
    {"Miete_/_FE", 4, 16},
    {"Fix_Zusatzkosten1", 200, 6000, "Fix_Zusatzbezeichnung1", "Versicherung"},
    {"Fix_Zusatzkosten2", 100, 2500, "Fix_Zusatzbezeichnung2", "Wartungsvertrag"},
    {"Stunden_1S", 1500, 1900},
    {"Stunden_2S", 3200, 3800},
    {"Stunden_3S", 4800, 5700},
    {"Stunden_4S", 5800, 6800},
    {"Stunden_5S", 7000, 8400},
    {"Kalk_Abschr_1S_J", 8, 12},
    {"Kalk_Abschr_2S_J", 7, 10},
    {"Kalk_Abschr_3S_J", 6, 9},
    {"Kalk_Abschr_4S_J", 5, 8},
    {"Kalk_Abschr_5S_J", 4, 7},
    {"Strom_/_KWh", 0.12, 0.35},
    {"Stromanschlusswert_KW", 15, 260},
    {"Stromanteil_%", 35, 85},
    {"Wasser_m3", 0.05, 2.5},
    {"Wasser_K/E", 1.8, 4.9},
    {"Wartung", 0.5, 6},
    {"Var_Zusatzkosten1", 0.2, 4, "Var_Zusatzbezeichnung1", "Druckluft"},
    {"Var_Zusatzkosten2", 0.1, 2.5, "Var_Zusatzbezeichnung2", "Stickstoff"},
};

const char *const kMoulders[] = {"Arburg Allrounder 470 A", "Engel victory 200", "KraussMaffei CX 160",
                                 "Sumitomo Demag IntElect 100", "Wittmann SmartPower 120", "Engel e-mac 50"};
const char *const kEquipment[] = {"Granulattrockner", "Temperiergerät", "Handlingroboter", "Bandförderer",
                                  "Beistellmühle", "Ultraschall-Schweißanlage", "Prüfplatz Sichtkontrolle"};

// Drawn values, the same on every run, so that runs compare.
class Dice
{
public:
    // Two decimals, as prices and hours are typed.
    double between(double low, double high)
    {
        return std::round(std::uniform_real_distribution<double>(low, high)(m_engine) * 100) / 100;
    }
    bool oneIn(int n) { return std::uniform_int_distribution<int>(1, n)(m_engine) == 1; }
    template<std::size_t N>
    QString pick(const char *const (&names)[N])
    {
        return QString::fromUtf8(names[std::uniform_int_distribution<std::size_t>(0, N - 1)(m_engine)]);
    }

private:
    std::mt19937 m_engine{16};
};

struct Machine
{
    QString number;
    QString name;
    bool flagged = false;
    double force = 0;
};

// kRecords machines with cost records, about half of them injection-moulding machines.
std::vector<Machine> drawFleet(Dice &dice)
{
    std::vector<Machine> fleet;
    for (int i = 1; i <= kRecords; ++i) {
        Machine machine;
        machine.flagged = dice.oneIn(2);
        const int hall = 1 + i % 4;
        if (machine.flagged) {
            machine.number = QStringLiteral("SGM-%1").arg(i, 5, 10, QLatin1Char('0'));
            machine.name = dice.pick(kMoulders) + QStringLiteral(", Halle %1").arg(hall);
            machine.force = std::round(dice.between(250, 4000) / 10) * 10;
        } else {
            machine.number = QStringLiteral("FT-%1").arg(i, 5, 10, QLatin1Char('0'));
            machine.name = dice.pick(kEquipment) + QStringLiteral(" Halle %1").arg(hall);
        }
        fleet.push_back(machine);
    }
    return fleet;
}

bool isNewMachine(int index) { return index % kNewEvery == kNewEvery - 1; }

QString insertSql(const QString &table, const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << QLatin1Char('"') + field + QLatin1Char('"');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, quoted.join(QStringLiteral(", ")),
             QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QString execAll(QSqlQuery &query, const QList<QVariantList> &rows)
{
    for (const QVariantList &row : rows) {
        for (const QVariant &value : row)
            query.addBindValue(value);
        if (!query.exec())
            return query.lastError().text();
    }
    return {};
}

QList<QVariantList> costRecordRows(const std::vector<Machine> &fleet, Dice &dice)
{
    QList<QVariantList> rows;
    for (const Machine &machine : fleet) {
        QVariantList row{machine.number, machine.name, machine.flagged ? 1 : 0, machine.force};
        for (const InputRange &input : kInputs) {
            const bool empty = input.labelField && dice.oneIn(3);
            row << (empty ? QVariant() : QVariant(dice.between(input.low, input.high)));
            if (input.labelField)
                row << (empty ? QVariant() : QVariant(QString::fromLatin1(input.label)));
        }
        rows << row;
    }
    return rows;
}

QStringList costRecordFields()
{
    QStringList fields{QStringLiteral("Masch_Nr"), QStringLiteral("Bezeichnung"), QStringLiteral("Spritzgiessmaschine"),
                       QStringLiteral("S_Kraft_KN")};
    for (const InputRange &input : kInputs) {
        fields << QString::fromLatin1(input.field);
        if (input.labelField)
            fields << QString::fromLatin1(input.labelField);
    }
    return fields;
}

QStringList machineFields(const Target &target)
{
    QStringList fields{target.key(), QStringLiteral("Bezeichnung")};
    if (target.flagged) {
        fields << QStringLiteral("S_Kraft_KN");
        for (const char *detail : kMachineDetails)
            fields << QString::fromLatin1(detail);
    }
    return fields + target.rateFields();
}

// A machine as its table held it before this transfer: details, a clamping force
// (missing on one in eight), and old rates (none on one in ten).
QVariantList machineRow(const Machine &machine, Dice &dice)
{
    QVariantList row{machine.number, machine.name};
    if (machine.flagged) {
        row << (dice.oneIn(8) ? 0.0 : machine.force);
        for (std::size_t i = 0; i < std::size(kMachineDetails); ++i)
            row << dice.between(10, 900);
    }
    const bool rated = !dice.oneIn(10);
    for (int j = 1; j <= kShiftModels; ++j)
        row << (rated ? QVariant(dice.between(5, 60)) : QVariant());
    for (int j = 1; j <= kShiftModels; ++j)
        row << (rated ? QVariant(dice.between(30, 250)) : QVariant());
    return row;
}

// The machine tables' rows: the fleet's machines but the new ones, and as many
// machines that have no cost record.
QList<QVariantList> machineRows(const Target &target, const std::vector<Machine> &fleet, Dice &dice)
{
    QList<QVariantList> rows;
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        if (fleet[i].flagged == target.flagged && !isNewMachine(int(i)))
            rows << machineRow(fleet[i], dice);
    }
    for (int i = 1; i <= kRecords / kNewEvery; ++i) {
        if ((i % 2 == 1) != target.flagged)
            continue;
        const Machine retired{QStringLiteral("ALT-%1").arg(i), QStringLiteral("Ausgemustert %1").arg(i), target.flagged,
                              500};
        rows << machineRow(retired, dice);
    }
    return rows;
}

// Replaces the three tables' rows of the master database in one transaction.
void fillMasterDatabase(const QString &path)
{
    Dice dice;
    const std::vector<Machine> fleet = drawFleet(dice);
    const DatabaseConnection connection(path);
    const QString failed = connection.inTransaction([&] {
        QSqlQuery query(connection.database());
        QList<std::pair<QString, QList<QVariantList>>> tables{
            {insertSql(QStringLiteral("Maschinenkosten"), costRecordFields()), costRecordRows(fleet, dice)}};
        for (const Target &target : kTargets)
            tables.append({insertSql(target.table(), machineFields(target)), machineRows(target, fleet, dice)});
        for (const QString &table : {QStringLiteral("Maschinenkosten"), kTargets[0].table(), kTargets[1].table()}) {
            if (!query.exec(QStringLiteral("DELETE FROM ") + table))
                return query.lastError().text();
        }
        for (const auto &[sql, rows] : tables) {
            if (!query.prepare(sql))
                return query.lastError().text();
            if (const QString reason = execAll(query, rows); !reason.isEmpty())
                return reason;
        }
        return QString();
    });
    if (!failed.isEmpty() || !connection.isOpen())
        qFatal("filling %s: %s %s", qPrintable(path), qPrintable(connection.error()), qPrintable(failed));
}

double msSince(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e6; }

void copyFresh(const QString &from, const QString &to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s to %s", qPrintable(from), qPrintable(to));
}

// A text as an SQL literal.
QString sqlText(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The machines of a table before the transfer, with their clamping force (0 for none).
QHash<QString, double> storedMachines(const QString &databaseFile, const Target &target)
{
    const DatabaseConnection connection(databaseFile);
    QSqlQuery query(connection.database());
    const QString force = target.flagged ? QStringLiteral("S_Kraft_KN") : QStringLiteral("0");
    if (const QString reason =
            connection.execute(query, QStringLiteral("SELECT %1, %2 FROM %3").arg(target.key(), force, target.table()));
        !reason.isEmpty())
        qFatal("%s", qPrintable(reason));
    QHash<QString, double> machines;
    while (query.next())
        machines.insert(query.value(0).toString(), query.value(1).toDouble());
    return machines;
}

// The fields the transfer writes for one machine, and their values as SQL text: its
// name and rates, the clamping force when the table holds none (storedForce 0 or, for
// a machine the table does not hold, no storedForce), and the details as 0 for a new one.
std::pair<QStringList, QStringList> writtenFields(const Target &target, const MachineCostRecord &record,
                                                  std::optional<double> storedForce)
{
    const HourlyRates rates = CalculateHourlyRates(record.inputs, kMaintenanceIsPercent);
    QStringList fields = QStringList{QStringLiteral("Bezeichnung")} + target.rateFields();
    QStringList values{sqlText(record.Bezeichnung)};
    for (int j = 1; j <= kShiftModels; ++j)
        values << rates.variableText(j);
    for (int j = 1; j <= kShiftModels; ++j)
        values << rates.fullText(j);
    if (target.flagged && storedForce.value_or(0) == 0) {
        fields << QStringLiteral("S_Kraft_KN");
        values << QString::number(double(record.S_Kraft_KN), 'g', 17);
    }
    if (target.flagged && !storedForce) {
        for (const char *detail : kMachineDetails) {
            fields << QString::fromLatin1(detail);
            values << QStringLiteral("0");
        }
    }
    return {fields, values};
}

// The UPDATE of a machine the table holds, the INSERT of one it does not.
QString writeStatement(const Target &target, const MachineCostRecord &record, const QHash<QString, double> &stored)
{
    const auto machine = stored.find(record.Masch_Nr);
    const bool added = machine == stored.end();
    const auto [fields, values] = writtenFields(target, record, added ? std::nullopt : std::optional(*machine));
    if (added) {
        return QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4, %5);\n")
            .arg(target.table(), target.key(), fields.join(QStringLiteral(", ")), sqlText(record.Masch_Nr),
                 values.join(QStringLiteral(", ")));
    }
    QStringList assignments;
    for (qsizetype i = 0; i < fields.size(); ++i)
        assignments << fields[i] + QStringLiteral(" = ") + values[i];
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4;\n")
        .arg(target.table(), assignments.join(QStringLiteral(", ")), target.key(), sqlText(record.Masch_Nr));
}

// The shell's script: the cost records read in list order, then every machine written,
// all in one transaction.
QString shellScript(const QString &databaseFile, const QList<MachineCostRecord> &records)
{
    QString script = QStringLiteral("BEGIN;\nSELECT * FROM Maschinenkosten ORDER BY Masch_Nr, ID;\n");
    for (const Target &target : kTargets) {
        const QHash<QString, double> stored = storedMachines(databaseFile, target);
        for (const MachineCostRecord &record : records) {
            if (record.TransferFlag == target.flagged)
                script += writeStatement(target, record, stored);
        }
    }
    return script + QStringLiteral("COMMIT;\n");
}

struct ProgramTimes
{
    double readMs = 0;
    double transferMs = 0;
};

// The bench's data tree: QZ_FIRM01's master database filled once and kept aside as
// the copy every round starts from.
class Bench
{
public:
    Bench()
    {
        if (const QString error = InstallDataTree(m_folder.path()); !error.isEmpty())
            qFatal("%s", qPrintable(error));
        m_state.DataRoot = QDir::toNativeSeparators(m_folder.path()) + QDir::separator();
        SelectFirmFolder(m_state);
        fillMasterDatabase(masterFile());
        copyFresh(masterFile(), filledFile());
    }

    QString masterFile() const { return DatabaseConnection::filePath(m_state.MasterDatabase); }
    QString filledFile() const { return m_folder.filePath(QStringLiteral("filled.db")); }
    QString shellFile() const { return m_folder.filePath(QStringLiteral("shell.db")); }
    QString scriptFile() const { return m_folder.filePath(QStringLiteral("transfer.sql")); }

    // Reads the records and computes the rates once, outside the timing, for the
    // shell's script.
    QList<MachineCostRecord> writeShellScript() const
    {
        const MachineCostRecords read = ReadMachineCostRecords(m_state);
        if (!read.ok())
            qFatal("%s", qPrintable(read.error));
        QFile script(scriptFile());
        if (!script.open(QIODevice::WriteOnly) || script.write(shellScript(filledFile(), read.records).toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(scriptFile()));
        return read.records;
    }

    ProgramTimes programRound(RateTransferResult &result) const
    {
        copyFresh(filledFile(), masterFile());
        ProgramTimes times;
        QElapsedTimer timer;
        timer.start();
        const MachineCostRecords read = ReadMachineCostRecords(m_state);
        times.readMs = msSince(timer);
        if (!read.ok())
            qFatal("%s", qPrintable(read.error));
        timer.restart();
        result = TransferRates(m_state, read.records, kMaintenanceIsPercent, /*dryRun*/ false);
        times.transferMs = msSince(timer);
        return times;
    }

    // The shell from its start to its end, the script coming on its standard input.
    double shellRound() const
    {
        copyFresh(filledFile(), shellFile());
        QElapsedTimer timer;
        timer.start();
        QProcess shell;
        shell.setStandardInputFile(scriptFile());
        shell.start(kShell, {QStringLiteral("-bail"), shellFile()});
        shell.waitForFinished(-1);
        const double ms = msSince(timer);
        const QByteArray errors = shell.readAllStandardError();
        if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0 || !errors.isEmpty())
            qFatal("sqlite3 failed (exit %d): %s", shell.exitCode(), errors.constData());
        return ms;
    }

private:
    QTemporaryDir m_folder;
    ProgramState m_state;
};

qint64 countOf(const DatabaseConnection &connection, const QString &sql)
{
    QSqlQuery query(connection.database());
    if (const QString reason = connection.execute(query, sql); !reason.isEmpty() || !query.next())
        qFatal("%s: %s", qPrintable(sql), qPrintable(reason));
    return query.value(0).toLongLong();
}

// The machines of the program's table whose full rate of shift model 1 is not what
// the filled copy held: those written, added ones included.
qint64 changedRates(const DatabaseConnection &program, const Target &target)
{
    return countOf(program, QStringLiteral("SELECT COUNT(*) FROM main.%1 AS now LEFT JOIN filled.%1 AS old USING (%2) "
                                           "WHERE now.%3 IS NOT old.%3")
                                .arg(target.table(), target.key(), target.firstFullRate()));
}

// The rows of the table that the program's and the shell's copies do not share.
qint64 rowsDiffering(const DatabaseConnection &program, const Target &target)
{
    const QString missing = QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM %1.%3 EXCEPT SELECT * FROM %2.%3)");
    return countOf(program, missing.arg(QStringLiteral("main"), QStringLiteral("shell"), target.table()))
           + countOf(program, missing.arg(QStringLiteral("shell"), QStringLiteral("main"), target.table()));
}

// True when every machine the transfer counts got a new full rate, and the shell's
// tables hold exactly what the program's do.
bool transferVerified(const Bench &bench, const RateTransferResult &result)
{
    const DatabaseConnection program(bench.masterFile());
    QSqlQuery attach(program.database());
    for (const auto &[file, name] : {std::pair{bench.filledFile(), "filled"}, std::pair{bench.shellFile(), "shell"}}) {
        const QString sql = QStringLiteral("ATTACH DATABASE ? AS %1").arg(QLatin1String(name));
        if (const QString reason = program.execute(attach, sql, {file}); !reason.isEmpty())
            qFatal("%s", qPrintable(reason));
    }
    bool verified = true;
    for (const Target &target : kTargets) {
        const int written = target.flagged ? result.spritzgiessmaschinen1 : result.ftMaschine;
        const qint64 changed = changedRates(program, target);
        const qint64 differing = rowsDiffering(program, target);
        std::printf("%s: %d machines written, %lld with a new %s, %lld rows differing from the shell's\n",
                    qPrintable(target.table()), written, changed, qPrintable(target.firstFullRate()), differing);
        verified = verified && written > 0 && changed == written && differing == 0;
    }
    return verified;
}

// The machine's load, as uptime tells it.
QString load()
{
    QProcess uptime;
    uptime.start(QStringLiteral("uptime"));
    uptime.waitForFinished(-1);
    return QString::fromLocal8Bit(uptime.readAllStandardOutput()).trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("building the tree (%d machine cost records, %d machines) ...\n", kRecords, kRecords);
    const Bench bench;
    const QList<MachineCostRecord> records = bench.writeShellScript();
    std::vector<double> readTimes, transferTimes, programTimes, shellTimes;
    for (int round = 0; round < kRounds; ++round) {
        RateTransferResult result;
        const ProgramTimes program = bench.programRound(result);
        if (!result.ok()) {
            std::printf("the transfer failed:\n%s\n", qPrintable(result.failures.join(QLatin1Char('\n'))));
            return 1;
        }
        readTimes.push_back(program.readMs);
        transferTimes.push_back(program.transferMs);
        programTimes.push_back(program.readMs + program.transferMs);
        shellTimes.push_back(bench.shellRound());
        if (round == 0 && !transferVerified(bench, result)) {
            std::printf("the transfer did not write what the shell writes\n");
            return 1;
        }
    }
    const double program = median(programTimes);
    const double shell = median(shellTimes);
    std::printf("transfer \"all\" of %lld records: program %.1f ms (reading %.1f ms, transfer %.1f ms), "
                "sqlite3 shell %.1f ms with its process start (ratio %.2f, goal <= 2)\n",
                qlonglong(records.size()), program, median(readTimes), median(transferTimes), shell, program / shell);
    std::printf("load: %s\n", qPrintable(load()));
    return 0;
}
