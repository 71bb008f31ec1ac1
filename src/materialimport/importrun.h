#pragma once

#include "materialimport/importfieldvalues.h"
#include "materialimport/importsource.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tarvin {

struct CalcConfig;
struct ProgramState;

// A test run plans: it does all an import would do and takes it back, so that its
// figures are those of an import of the same source. An import run writes.
enum class ImportMode { Plan, Write };

// Rows of one table: new keys, found keys whose values change, found keys whose
// values stay as they are.
struct ImportTableCounts
{
    int added = 0;
    int updated = 0;
    int unchanged = 0;
};

// A row that was not written, and why.
struct AbandonedImportRow
{
    int row = 0; // the line of the text file or the sheet row
    QString reason;
};

struct ImportResult
{
    int rows = 0; // source rows read
    std::array<ImportTableCounts, std::size(kImportTargets)> counts{};
    int skipped = 0; // rows without a matching prefix
    QList<AbandonedImportRow> abandoned;
    QList<PriceAlert> priceAlerts;
    QString backupPath;   // the copy of the master database made before writing
    ImportSourceFailure sourceFailure = ImportSourceFailure::None;
    QString error;        // why nothing was written: source, database, backup, commit
    QStringList warnings; // a log file that could not be written
    bool written = false; // an import run committed its rows

    ImportTableCounts &countsOf(ImportTarget target) { return counts[size_t(target)]; }
    const ImportTableCounts &countsOf(ImportTarget target) const { return counts[size_t(target)]; }
};

// Hears of every source row as read (before the import's defaults), with the number
// of rows the source holds where it is known beforehand (the lines of a fixed-width
// file), else 0.
using ImportRowObserver = std::function<void(const ImportRow &row, int total)>;

struct ImportRunRequest
{
    ImportMode mode = ImportMode::Plan;
    ImportOptions options;
    QDate today;                   // the date a blank Excel date becomes
    ImportRowObserver observer;    // optional
};

// Imports the price list of the definition (fixed width or Excel) into the master
// database of the active firm. The rows are written in one transaction, in which
// each row's record is found through its key. A row is abandoned alone (a text that
// is no number for a number field, an empty key, a refusal of the database) and
// listed. An import run first copies the master database into QZ_USERDATASAVE;
// when the source cannot be read to its end, the copy fails or the transaction
// cannot be committed, nothing is written. Both runs append their summary to
// QZ_MATDAT\import.log.
ImportResult RunMaterialImport(const ProgramState &state, const CalcConfig &config, const ImportRunRequest &request);

} // namespace tarvin
