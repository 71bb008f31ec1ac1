#include "machinecostrecord.h"

#include "masterdata/databasetable.h"
#include "masterdata/pagedtablemodel.h"

namespace tarvin {
namespace {

constexpr int kMachineCosts = 16;
constexpr int kTransferFlagColumn = 2;

// A field of the row; an empty cell counts as 0 (and as an empty text).
QVariant fieldAt(const PagedTableModel &model, int row, const QString &field)
{
    return model.index(row, model.fieldColumn(field)).data();
}

float numberAt(const PagedTableModel &model, int row, const QString &field)
{
    return fieldAt(model, row, field).toFloat();
}

template<int Last>
void readNumbered(const PagedTableModel &model, int row, IndexedArray<float, 1, Last> &values, const QString &pattern)
{
    for (int i = 1; i <= Last; ++i)
        values[i] = numberAt(model, row, pattern.arg(i));
}

} // namespace

MachineCostRecord MachineCostRecord::atRow(const PagedTableModel &model, int row)
{
    MachineCostRecord record;
    record.ID = fieldAt(model, row, QStringLiteral("ID"));
    record.Masch_Nr = fieldAt(model, row, QStringLiteral("Masch_Nr")).toString();
    record.Bezeichnung = fieldAt(model, row, QStringLiteral("Bezeichnung")).toString();
    record.TransferFlag = model.index(row, kTransferFlagColumn).data().toInt() != 0;
    record.S_Kraft_KN = numberAt(model, row, QStringLiteral("S_Kraft_KN"));
    MachineCostInputs &in = record.inputs;
    in.Grundpreis = numberAt(model, row, QStringLiteral("Grundpreis"));
    readNumbered(model, row, in.Zusatzkosten, QStringLiteral("Zusatz_0%1_Kosten"));
    in.Zinsen = numberAt(model, row, QStringLiteral("Zinsen"));
    in.Flaeche = numberAt(model, row, QStringLiteral("Flaeche"));
    in.Miete = numberAt(model, row, QStringLiteral("Miete_/_FE"));
    readNumbered(model, row, in.FixZusatzkosten, QStringLiteral("Fix_Zusatzkosten%1"));
    in.Stromanschlusswert = numberAt(model, row, QStringLiteral("Stromanschlusswert_KW"));
    in.Stromanteil = numberAt(model, row, QStringLiteral("Stromanteil_%"));
    in.Strompreis = numberAt(model, row, QStringLiteral("Strom_/_KWh"));
    in.WasserPreis = numberAt(model, row, QStringLiteral("Wasser_K/E"));
    in.WasserMenge = numberAt(model, row, QStringLiteral("Wasser_m3"));
    in.Wartung = numberAt(model, row, QStringLiteral("Wartung"));
    readNumbered(model, row, in.VarZusatzkosten, QStringLiteral("Var_Zusatzkosten%1"));
    readNumbered(model, row, in.Abschreibungsjahre, QStringLiteral("Kalk_Abschr_%1S_J"));
    readNumbered(model, row, in.Stunden, QStringLiteral("Stunden_%1S"));
    return record;
}

MachineCostRecords ReadMachineCostRecords(const ProgramState &state)
{
    TableViewResult opened = DatabaseTable(state, kMachineCosts).OpenTableView();
    if (!opened.ok())
        return {{}, opened.error};
    MachineCostRecords read;
    for (int row = 0; row < opened.model->rowCount(); ++row)
        read.records << MachineCostRecord::atRow(*opened.model, row);
    if (!opened.model->readFailure().isEmpty())
        return {{}, opened.model->readFailure()};
    return read;
}

} // namespace tarvin
