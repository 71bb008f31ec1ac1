#pragma once

#include "machinerates/machinecostrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvin {

struct ProgramState;

// One machine the transfer writes (or, planned, would write) into a machine table.
struct RateChange
{
    QString table; // "SpritzgiessMaschinen1" or "Fertigung_Maschinen"
    QString machine;
    bool added = false;
    std::optional<PerShiftModel<double>> oldVariable; // none for a machine added
    std::optional<PerShiftModel<double>> oldFull;
    PerShiftModel<double> newVariable{};
    PerShiftModel<double> newFull{};
};

struct RateTransferResult
{
    int spritzgiessmaschinen1 = 0; // machines written into SpritzgiessMaschinen1
    int ftMaschine = 0;            // machines written into Fertigung_Maschinen
    int skipped = 0;               // flagged records without a machine number
    QList<RateChange> changes;
    QStringList failures; // a machine or table that could not be written, and why
    bool ok() const { return failures.isEmpty(); }
};

// Writes the variable and full hourly rates of the records into the machine tables
// of the active firm: a flagged record into SpritzgiessMaschinen1, the others into
// Fertigung_Maschinen, each found by its machine number and added when missing (a
// flagged record without a number is skipped). The rates are written as the sheet
// shows them, with three decimals. One transaction per table; a machine that cannot
// be written is named in failures and not counted. dryRun plans the same and writes
// nothing.
RateTransferResult TransferRates(const ProgramState &state, const QList<MachineCostRecord> &records,
                                 bool maintenanceIsPercent, bool dryRun);

} // namespace tarvin
