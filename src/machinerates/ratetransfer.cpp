/*
 * Writes calculated hourly rates into two machine tables, with one pass over the records per
 * table. TransferRates() calls transferInto() for each target, which opens the table, picks the
 * records whose flag matches and hands them one by one to a TableTransfer inside a transaction.
 * That class reads the machine's old rates first, since they decide between insert and update, and
 * then stores the new ones or, in a dry run, stops before storing. Results are gathered per table
 * and merged into the total once the transaction's outcome is known.
 */
#include "ratetransfer.h"

#include "masterdata/databaseconnection.h"
#include "masterdata/databaselocation.h"
#include "masterdata/openedtable.h"
#include "masterdata/preparedstatement.h"
#include "masterdata/tablecatalogue.h"

#include <QSqlQuery>

#include <map>

namespace tarvin {
namespace {

// A machine table the rates go to, and which records go there.
struct TargetTable
{
    int tabellenNr;
    const char *varField;  // with %1 for the shift model
    const char *fullField;
    bool flagged;
    // The counter of RateTransferResult that a machine written to this table raises.
    int RateTransferResult::*count;
};

const TargetTable kTargets[] = {
    {1, "K_VAR_S%1", "K_VOLL_S%1", true, &RateTransferResult::spritzgiessmaschinen1},
    {12, "FT_Maschine_Var_S%1", "FT_Maschine_Voll_S%1", false, &RateTransferResult::ftMaschine},
};

// The machine fields a new injection-moulding machine gets as 0.
const char *const kNewMachineZeros[] = {"E_Hoehe", "H_V", "H_H", "PL_gs_PS", "Sch_Vol", "P_e_max", "Schn_MM", "GK_Spritzen"};

// The rate as the sheet shows it and the machine table keeps it: three decimals.
double shownRate(double rate) { return RateText(rate).toDouble(); }

// Reads and writes the machines of one open table. It keeps references to the table and the
// target, so both must outlive it.
class TableTransfer
{
public:
    // The field names are looked up and the statements prepared once per table, not
    // once per machine.
    TableTransfer(const OpenedTable &table, const TargetTable &target, bool dryRun)
        : m_table(table), m_target(target), m_dryRun(dryRun), m_rateFields(rateFields())
    {
        // A failure here is kept, as a constructor returns nothing; readOld() then reports it for
        // each machine.
        m_readOldError = m_readOld.prepare(m_table.connection->database(), readOldSql());
    }

    // Writes one machine; the reason when it could not.
    QString write(const MachineCostRecord &record, const HourlyRates &rates, RateChange &change)
    {
        change.table = m_table.table;
        change.machine = record.Masch_Nr;
        // fields and values are parallel lists: whatever is appended to one must be appended to
        // the other at the same place.
        QStringList fields = QStringList{field("Bezeichnung")} + m_rateFields;
        QVariantList values{record.Bezeichnung};
        for (int j = 1; j <= kShiftModels; ++j) {
            // Rounded through the text, so 13.20049 becomes 13.2 and the change reported holds the
            // same number as the one stored.
            change.newVariable[j] = shownRate(rates.VariablePerHour[j]);
            change.newFull[j] = shownRate(rates.FullRate[j]);
        }
        // All variable rates go before the full ones, the order of rateFields(); one joint loop
        // would put them under the wrong fields.
        for (int j = 1; j <= kShiftModels; ++j)
            values << change.newVariable[j];
        for (int j = 1; j <= kShiftModels; ++j)
            values << change.newFull[j];
        double storedForce = 0;
        if (const QString read = readOld(record.Masch_Nr, change, storedForce); !read.isEmpty())
            return read;
        // readOld() leaves the old rates unset when it finds no row, which marks the machine as
        // new.
        change.added = !change.oldVariable;
        // A clamping force already in the table is kept; only a new machine or a stored 0 takes
        // the record's.
        if (m_target.flagged && (change.added || storedForce == 0)) {
            fields << field("S_Kraft_KN");
            values << double(record.S_Kraft_KN);
        }
        if (m_target.flagged && change.added) {
            for (const char *zero : kNewMachineZeros) {
                fields << field(zero);
                values << 0.0;
            }
        }
        return m_dryRun ? QString() : store(record.Masch_Nr, change.added, fields, values);
    }

private:
    QString field(const QString &name) const { return m_table.schema.fieldName(name); }

    // The variable rates of the five shift models, then the full rates.
    QStringList rateFields() const
    {
        QStringList fields;
        for (const char *pattern : {m_target.varField, m_target.fullField}) {
            for (int j = 1; j <= kShiftModels; ++j)
                fields << field(QString::fromLatin1(pattern).arg(j));
        }
        return fields;
    }

    // The old rates of a machine, and its clamping force where the table has one.
    QString readOldSql() const
    {
        QStringList columns;
        for (const QString &rate : m_rateFields)
            columns << m_table.quotedField(rate);
        if (m_target.flagged)
            columns << m_table.quotedField(field("S_Kraft_KN"));
        // With all texts given in one arg() call they are inserted in a single pass, so a percent
        // sign inside a name is not taken for a place marker.
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
            .arg(columns.join(QStringLiteral(", ")), m_table.quotedTable(), m_table.quotedField(m_table.keyField),
                 PreparedStatement::placeholder(0));
    }

    QString readOld(const QString &machine, RateChange &change, double &storedForce)
    {
        if (!m_readOldError.isEmpty())
            return m_readOldError;
        QSqlQuery &query = m_readOld.query();
        const QString reason = m_readOld.run({machine});
        // No row is not an error: the empty reason is returned with the old rates still unset.
        if (!reason.isEmpty() || !query.next()) {
            query.finish();
            return reason;
        }
        PerShiftModel<double> variable{};
        PerShiftModel<double> full{};
        for (int j = 1; j <= kShiftModels; ++j) {
            variable[j] = query.value(j - 1).toDouble();
            // Columns follow readOldSql(): 0 to 4 the variable rates, 5 to 9 the full rates, and
            // 10 the clamping force, which is selected only for the flagged target.
            full[j] = query.value(kShiftModels + j - 1).toDouble();
        }
        change.oldVariable = variable;
        change.oldFull = full;
        storedForce = m_target.flagged ? query.value(2 * kShiftModels).toDouble() : 0;
        // Ends the read before the same statement is run for the next machine.
        query.finish();
        return {};
    }

    // An added machine gets the key first, an updated one is found by it last.
    QString store(const QString &machine, bool added, const QStringList &fields, QVariantList values)
    {
        QStringList quoted;
        for (const QString &name : fields)
            quoted << m_table.quotedField(name);
        const QString key = m_table.quotedField(m_table.keyField);
        QString sql;
        if (added) {
            // The key stands before the other fields in the INSERT, so its value must lead the
            // list.
            values.prepend(machine);
            sql = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4)")
                      .arg(m_table.quotedTable(), key, quoted.join(QStringLiteral(", ")),
                           PreparedStatement::placeholders(int(values.size())));
        } else {
            QStringList assignments;
            for (int i = 0; i < quoted.size(); ++i)
                assignments << quoted[i] + QStringLiteral(" = ") + PreparedStatement::placeholder(i);
            // With 11 fields the assignments use placeholders 0 to 10 and the key in the WHERE
            // clause is number 11, so its value is appended.
            values << machine;
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4")
                      .arg(m_table.quotedTable(), assignments.join(QStringLiteral(", ")), key,
                           PreparedStatement::placeholder(int(quoted.size())));
        }
        // Values are not part of the text, so machines with the same set of fields share one
        // prepared statement.
        auto statement = m_statements.find(sql);
        if (statement == m_statements.end()) {
            PreparedStatement prepared;
            if (const QString error = prepared.prepare(m_table.connection->database(), sql); !error.isEmpty())
                return error;
            statement = m_statements.emplace(sql, std::move(prepared)).first;
        }
        return statement->second.run(values);
    }

    const OpenedTable &m_table;
    const TargetTable &m_target;
    bool m_dryRun;
    // Initialised by rateFields(), which uses m_table and m_target, so it must stay declared after
    // them.
    QStringList m_rateFields;
    PreparedStatement m_readOld;
    QString m_readOldError;
    // The few statements the machines need (an update with or without the clamping
    // force, an insert), by their text.
    std::map<QString, PreparedStatement> m_statements;
};

bool hasMachineNumber(const MachineCostRecord &record)
{
    // A single blank counts as no number.
    return !record.Masch_Nr.isEmpty() && record.Masch_Nr != QLatin1String(" ");
}

void transferInto(const ProgramState &state, const TargetTable &target, const QList<MachineCostRecord> &records,
                  bool maintenanceIsPercent, bool dryRun, RateTransferResult &result)
{
    const CatalogueEntry &entry = *TableCatalogue::entry(target.tabellenNr);
    const DatabaseLocation location = LocateDatabase(state, entry.Database);
    const QString path = location.text();
    const OpenedTable table = OpenedTable::open(location, entry);
    if (!table.error.isEmpty()) {
        result.failures << QStringLiteral("%1, table %2: %3").arg(path, entry.Table, table.error);
        return;
    }
    TableTransfer transfer(table, target, dryRun);
    // Counted apart, so that a table whose transaction fails counts nothing.
    RateTransferResult written;
    const QString failed = table.connection->inTransaction([&] {
        for (const MachineCostRecord &record : records) {
            if (record.TransferFlag != target.flagged)
                continue;
            if (!hasMachineNumber(record)) {
                ++written.skipped;
                continue;
            }
            RateChange change;
            const QString reason = transfer.write(record, CalculateHourlyRates(record.inputs, maintenanceIsPercent), change);
            if (!reason.isEmpty()) {
                written.failures << QStringLiteral("%1, table %2, machine %3: %4").arg(path, entry.Table, record.Masch_Nr, reason);
                continue;
            }
            written.changes << change;
            ++(written.*target.count);
        }
        // Machine failures are collected and not returned, so one failed machine does not stop the
        // loop.
        return QString();
    });
    // Skipped records and machine failures are reported even when the transaction fails; changes
    // and counts only when it succeeded.
    result.skipped += written.skipped;
    result.failures << written.failures;
    if (!failed.isEmpty()) {
        result.failures << QStringLiteral("%1, table %2: %3").arg(path, entry.Table, failed);
        return;
    }
    result.changes << written.changes;
    result.*target.count += written.*target.count;
}

} // namespace

RateTransferResult TransferRates(const ProgramState &state, const QList<MachineCostRecord> &records,
                                 bool maintenanceIsPercent, bool dryRun)
{
    RateTransferResult result;
    for (const TargetTable &target : kTargets)
        transferInto(state, target, records, maintenanceIsPercent, dryRun, result);
    return result;
}

} // namespace tarvin
