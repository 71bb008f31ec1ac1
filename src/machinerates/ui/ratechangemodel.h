#pragma once

#include "machinerates/ratetransfer.h"

#include <QAbstractTableModel>

namespace tarvin {

// The machines a transfer writes, one a row: the target table, the machine number,
// "neu" for a machine added, then per shift model the variable and the full rate
// as "old → new" (the full rate with its change in percent; a machine added shows
// the new rate only). A rate whose change is pointed out (IsMarkedRateChange) is
// bold on light red.
class RateChangeModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // After Status come kShiftModels pairs of columns: the variable and the full rate.
    enum Column { Table, Machine, Status, FirstRate };
    static constexpr int kColumns = FirstRate + 2 * kShiftModels;
    static int rateColumn(int shiftModel, bool full);

    explicit RateChangeModel(QObject *parent = nullptr);

    void setChanges(const QList<RateChange> &changes);
    int addedCount() const;
    // Machines kept (not added) with at least one rate pointed out.
    int markedCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Rate
    {
        std::optional<double> old;
        double now = 0;
        bool full = false;
        std::optional<double> percent() const;
    };
    Rate rateAt(int row, int column) const;
    bool isMarked(int row, int column) const;
    QVariant text(int row, int column) const;

    QList<RateChange> m_changes;
};

} // namespace tarvin
