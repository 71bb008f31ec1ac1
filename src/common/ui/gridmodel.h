#pragma once

#include "cellrange.h"
#include "gridcolumns.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>

#include <functional>
#include <optional>
#include <vector>

namespace tarvin {

// The cells of a grid that holds its own data. Rows and columns count from 1 in
// every function below, as the screens count them. What the program sets here
// raises no cell event; what the user changes through the view (setData) is
// checked against the cell's type and lock and reported by cellEdited.
class GridModel : public QAbstractTableModel, public GridColumns
{
    Q_OBJECT

public:
    enum Role {
        CellTypeRole = Qt::UserRole + 1, // CellType
        ValueRole,                       // the value the cell's type holds
        SeparatorsRole                   // GridSeparators
    };

    explicit GridModel(QObject *parent = nullptr);

    void setSize(int rows, int columns);
    void setRowCount(int rows);
    void setColumnCount(int columns);
    int rows() const { return int(m_rows.size()); }
    int columns() const { return m_columnCount; }

    // The cells lose their values.
    void setCellType(const CellRange &range, const CellType &type);
    CellType cellType(int row, int column) const;

    void setLocked(const CellRange &range, bool locked);
    void setBackColour(const CellRange &range, const QColor &colour);
    void setTextColour(const CellRange &range, const QColor &colour);
    void setBold(const CellRange &range, bool bold);
    // 0 keeps the grid's size.
    void setFontPointSize(const CellRange &range, qreal points);
    void setAlignment(const CellRange &range, Qt::Alignment alignment);
    void setPicture(const CellRange &range, const QIcon &picture);
    bool isLocked(int row, int column) const;
    QColor backColour(int row, int column) const;
    QColor textColour(int row, int column) const;
    bool isBold(int row, int column) const;

    // The shown text; a number in the grid's separators, a list cell's entry.
    QString text(int row, int column) const;
    // Takes the text as if it were typed (a number in the grid's separators, a
    // list entry); false, the cell unchanged, when the cell's type refuses it.
    bool setText(int row, int column, const QString &text);
    std::optional<double> number(int row, int column) const;
    bool setNumber(int row, int column, std::optional<double> number);
    // -1 when the cell shows no entry (or is no list cell).
    int listIndex(int row, int column) const;
    bool setListIndex(int row, int column, int index);
    bool isChecked(int row, int column) const;
    void setChecked(int row, int column, bool checked);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The user changed the value of the cell at index.
    void cellEdited(const QModelIndex &index);

protected:
    void columnTypeChanged(int column) override;
    void headingsChanged() override;
    void separatorsChanged() override;

private:
    struct Cell
    {
        CellType type;
        QVariant value;
        bool locked = false;
        QColor back;
        QColor text;
        bool bold = false;
        qreal pointSize = 0;
        std::optional<Qt::Alignment> alignment;
        QIcon picture;
    };

    Cell newCell(int column) const;
    const Cell &cell(int row, int column) const;
    void change(const CellRange &range, const std::function<void(Cell &)> &apply);
    bool assign(int row, int column, const std::optional<QVariant> &value);
    QVariant styleData(const Cell &cell, int role) const;

    std::vector<std::vector<Cell>> m_rows;
    int m_columnCount = 0;
};

} // namespace tarvin
