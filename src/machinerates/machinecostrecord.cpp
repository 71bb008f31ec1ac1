/*
 * Builds machine cost records from named fields, whether these come from a row of a table model or
 * from the database. Both ways end in recordFrom(), which takes a function that looks up a field
 * and passes the numeric inputs on to ReadMachineCostInputs() through a second function that
 * converts to float. A record is thus filled alike wherever it comes from.
 */
#include "machinecostrecord.h"

#include "masterdata/databasetable.h"
#include "masterdata/pagedtablemodel.h"

namespace tarvin {
namespace {

// The record from its fields; an empty field counts as 0 (and as an empty text).
MachineCostRecord recordFrom(const FieldReader &field)
{
    MachineCostRecord record;
    record.ID = field(QStringLiteral("ID"));
    record.Masch_Nr = field(QStringLiteral("Masch_Nr")).toString();
    record.Bezeichnung = field(QStringLiteral("Bezeichnung")).toString();
    record.TransferFlag = field(QStringLiteral("Spritzgiessmaschine")).toInt() != 0;
    record.S_Kraft_KN = field(QStringLiteral("S_Kraft_KN")).toFloat();
    record.inputs = ReadMachineCostInputs([&](const QString &name) { return field(name).toFloat(); });
    return record;
}

// Last is deduced from the array, so the number of fields read follows its declared size:
// Zusatzkosten with 4 places reads Zusatz_01_Kosten to Zusatz_04_Kosten.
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
    // AutomaticValueField() spells out the names of these fields, the operating hours and five of
    // the single fields again; both places must agree.
    readNumbered(number, in.Abschreibungsjahre, QStringLiteral("Kalk_Abschr_%1S_J"));
    readNumbered(number, in.Stunden, QStringLiteral("Stunden_%1S"));
    return in;
}

MachineCostRecord MachineCostRecord::atRow(const PagedTableModel &model, int row)
{
    // Each field is found by name, so the order of the model's columns does not matter.
    return recordFrom([&](const QString &field) { return model.index(row, model.fieldColumn(field)).data(); });
}

MachineCostRecords ReadMachineCostRecords(const ProgramState &state)
{
    MachineCostRecords read;
    const TableResult result = DatabaseTable(state, kMachineCostTable).ReadInListOrder([&](const FieldReader &field) {
        read.records << recordFrom(field);
    });
    // Records already gathered are dropped on an error, so that a partial list is not taken for
    // the whole table.
    if (!result.ok())
        return {{}, result.error};
    return read;
}

} // namespace tarvin
