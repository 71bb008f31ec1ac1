#include "machinecostrecord.h"

#include "masterdata/databasetable.h"
#include "masterdata/pagedtablemodel.h"

namespace tarvin {
namespace {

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
void readNumbered(const MachineCostFieldNumber &number, IndexedArray<float, 1, Last> &values, const QString &pattern)
{
    for (int i = 1; i <= Last; ++i)
        values[i] = number(pattern.arg(i));
}

} // namespace

MachineCostInputs ReadMachineCostInputs(const MachineCostFieldNumber &number)
{
    MachineCostInputs in;
    in.Grundpreis = number(QStringLiteral("Grundpreis"));
    readNumbered(number, in.Zusatzkosten, QStringLiteral("Zusatz_0%1_Kosten"));
    in.Zinsen = number(QStringLiteral("Zinsen"));
    in.Flaeche = number(QStringLiteral("Flaeche"));
    in.Miete = number(QStringLiteral("Miete_/_FE"));
    readNumbered(number, in.FixZusatzkosten, QStringLiteral("Fix_Zusatzkosten%1"));
    in.Stromanschlusswert = number(QStringLiteral("Stromanschlusswert_KW"));
    in.Stromanteil = number(QStringLiteral("Stromanteil_%"));
    in.Strompreis = number(QStringLiteral("Strom_/_KWh"));
    in.WasserPreis = number(QStringLiteral("Wasser_K/E"));
    in.WasserMenge = number(QStringLiteral("Wasser_m3"));
    in.Wartung = number(QStringLiteral("Wartung"));
    readNumbered(number, in.VarZusatzkosten, QStringLiteral("Var_Zusatzkosten%1"));
    readNumbered(number, in.Abschreibungsjahre, QStringLiteral("Kalk_Abschr_%1S_J"));
    readNumbered(number, in.Stunden, QStringLiteral("Stunden_%1S"));
    return in;
}

MachineCostRecord MachineCostRecord::atRow(const PagedTableModel &model, int row)
{
    MachineCostRecord record;
    record.ID = fieldAt(model, row, QStringLiteral("ID"));
    record.Masch_Nr = fieldAt(model, row, QStringLiteral("Masch_Nr")).toString();
    record.Bezeichnung = fieldAt(model, row, QStringLiteral("Bezeichnung")).toString();
    record.TransferFlag = model.index(row, kTransferFlagColumn).data().toInt() != 0;
    record.S_Kraft_KN = numberAt(model, row, QStringLiteral("S_Kraft_KN"));
    record.inputs = ReadMachineCostInputs([&](const QString &field) { return numberAt(model, row, field); });
    return record;
}

MachineCostRecords ReadMachineCostRecords(const ProgramState &state)
{
    TableViewResult opened = DatabaseTable(state, kMachineCostTable).OpenTableView();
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
