#pragma once

#include "machinerates/hourlyrate.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

namespace tarvin {

class Grid;
struct Session;

// The detail sheet grid5 of the machine-cost screen: one machine cost record as
// input form and result at once. Column 2 holds the machine's values, columns 4 to
// 8 the five shift models; the white cells edit a field of the record, the others
// show labels and the hourly-rate calculation. Rows and columns count from 1.
class MachineCostSheet
{
public:
    static constexpr int kRows = 25;
    static constexpr int kColumns = 8;
    // The rows of the rates the transfer writes: variable costs and full rate per hour.
    static constexpr int kVariableRow = 23;
    static constexpr int kFullRateRow = 25;
    // The column of shift model j is kFirstShiftColumn - 1 + j.
    static constexpr int kFirstShiftColumn = 4;

    // A cell that edits a field of Maschinenkosten.
    struct BoundCell
    {
        int row;
        int column;
        QString field;
        bool text;    // compared and written as a text, else as a number
        int decimals; // of a number
    };

    MachineCostSheet(Grid &grid, const Session &session);

    // The layout, labels, colours and locks; again after the maintenance mode changed.
    void build();
    // What the record stores in a field of Maschinenkosten.
    using StoredField = std::function<QVariant(const QString &field)>;
    // The record's fields into their cells (the sheet then wants recalculate()).
    void show(const StoredField &stored);
    // The inputs from the cells (an empty cell counts as 0), every computed cell
    // and the labels that follow the inputs; returns what was shown.
    HourlyRates recalculate();

    // The field the cell at row, column edits; null for the other cells.
    static const BoundCell *boundCell(int row, int column);
    // The cell's value as the field stores it: a text, or a number (null when empty).
    QVariant value(const BoundCell &cell) const;
    // Whether the cell shows what the record stores: texts as texts, numbers as
    // numbers (12,5 equals a stored 12,50; an empty cell and no value count as 0).
    // Numbers are compared as the table keeps them, not in single precision, which
    // would take 1234567,88 for a stored 1234567,89 and drop the change.
    bool showsStored(const BoundCell &cell, const QVariant &stored) const;

    // Every cell as the export takes it: numbers as numbers, the rest as shown.
    QList<QVariantList> cellValues() const;

private:
    QString c301(int entry) const;
    QString fieldText(int field) const;
    bool maintenanceIsPercent() const;
    void buildCellKinds();
    void buildColours();
    void buildLabels();
    void showNumber(int row, int column, double value);
    void showPerShiftModel(int row, const PerShiftModel<double> &values);
    void showSameForAll(int row, double value);
    void showInputLabels(const MachineCostInputs &inputs);

    Grid &m_grid;
    const Session &m_session;
    QStringList m_fieldTexts;
};

} // namespace tarvin
