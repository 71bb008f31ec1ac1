#pragma once

#include "machinerates/hourlyrate.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace tarvin {

class PagedTableModel;
struct ProgramState;

// TabellenNr of Maschinenkosten in the table catalogue.
inline constexpr int kMachineCostTable = 16;

// One record of the table Maschinenkosten as the rate calculation, the transfer
// and the command line tool see it.
struct MachineCostRecord
{
    QVariant ID;
    QString Masch_Nr;
    QString Bezeichnung;
    // Set: the rates go to the injection-moulding machines, not set: to the
    // production machines. The field is the table's third; its name is not used.
    bool TransferFlag = false;
    float S_Kraft_KN = 0;
    MachineCostInputs inputs;

    // The record shown in row of a model of Maschinenkosten.
    static MachineCostRecord atRow(const PagedTableModel &model, int row);
};

// The number a record holds in a field of Maschinenkosten (0 for none).
using MachineCostFieldNumber = std::function<float(const QString &field)>;
// The calculation's inputs from the fields of a record, each by its field name.
MachineCostInputs ReadMachineCostInputs(const MachineCostFieldNumber &number);

struct MachineCostRecords
{
    QList<MachineCostRecord> records;
    QString error; // names the database file and the table; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Every record of the active firm's Maschinenkosten in list order (by Masch_NR, then
// by ID), read in one pass.
MachineCostRecords ReadMachineCostRecords(const ProgramState &state);

} // namespace tarvin
