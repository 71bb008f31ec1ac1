#pragma once

#include "gridcolumns.h"

#include <QIdentityProxyModel>

namespace tarvin {

// A grid bound to a table (a QSqlTableModel of the master-data editor): one
// record a row, one field a column, shown and edited with the cell type of its
// column. What the user changes is written to the table's model and reported by
// cellEdited; refused input never reaches the table.
class BoundGridModel : public QIdentityProxyModel, public GridColumns
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void cellEdited(const QModelIndex &index);

protected:
    void columnTypeChanged(int column) override;
    void headingsChanged() override;
    void separatorsChanged() override;

private:
    CellType typeAt(const QModelIndex &index) const;
    QVariant valueAt(const QModelIndex &index) const;
    void allColumnsChanged(int firstColumn, int lastColumn);
};

} // namespace tarvin
