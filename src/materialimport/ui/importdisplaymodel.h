#pragma once

#include "materialimport/importfieldvalues.h"
#include "materialimport/importsource.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace tarvin {

// The source rows of a run as the display grid (grid2) shows them: fields 1 to 10,
// or the 27 columns of the long Excel list, of the first kMaxRows rows, each row
// headed by its line or sheet row. The quantities and prices are handed to the
// grid as numbers where the import reads them as numbers, so that the grid shows
// them in its number form. Rows are taken one by one and shown in batches, so that
// a long list does not lay out the grid for every row.
class ImportDisplayModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 20000;
    // Fields 1 to 10 at columns 0 to 9.
    enum Column { ItemNumber, Name, PriceDate, Supplier, Quantity1, Price1, Quantity2, Price2, Quantity3, Price3 };

    explicit ImportDisplayModel(QObject *parent = nullptr);

    // Empties the display for a list of 10 columns, or of 27 with additional fields.
    void clear(bool additionalFields);
    // Keeps the row for the next showTaken; beyond kMaxRows rows nothing is kept.
    void take(const ImportRow &row);
    void showTaken();

    // Quantities without decimals, prices with two; every other column is text.
    static bool isQuantity(int column);
    static bool isPrice(int column);

    // The text of the source in the cell (0-based).
    QString text(int row, int column) const;
    // The line or sheet row shown at the head of the row (0-based).
    int sourceRow(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QVariant cellValue(int row, int column) const;

    ImportNumberReader m_numbers;
    QList<ImportRow> m_rows;
    int m_shown = 0;
    int m_columns = 0;
    bool m_additionalFields = false;
};

} // namespace tarvin
