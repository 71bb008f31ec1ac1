#pragma once

#include "masterdata/openedtable.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tarvin {

// A table bound to a screen's grid: one record a row in list order (by the key),
// one field a column in the table's field order. The rows are read in pages as the
// grid asks for them and only a few pages are kept, so a table of any size opens at
// once and holds little memory; the row count comes from one count. Every cell
// written goes to the database at once, on the model's own connection, which lives
// as long as the model.
class PagedTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kPageRows = 256;
    static constexpr int kCachedPages = 12;

    // location names the database file and the table in messages.
    PagedTableModel(OpenedTable table, const QString &location, QObject *parent = nullptr);
    ~PagedTableModel() override;

    const TableSchema &schema() const { return m_table.schema; }
    const QString &tableName() const { return m_table.table; }
    const QString &keyField() const { return m_table.keyField; }
    // The column of a field, matched without regard to case; -1 when there is none.
    int fieldColumn(const QString &field) const;

    // Counts the rows again and drops every page read: after a change made elsewhere.
    // Returns the failure, empty on success.
    QString refresh();
    // The same for a grid about to be shown: the first page is read now and is the
    // row count until the event loop's next turn counts the table, so that a large
    // table shows its first rows before it is counted. rowsCounted() follows.
    QString refreshCountingLater();
    // Narrows the rows to those whose key or any text field contains text (empty:
    // every row). Returns the failure, empty on success.
    QString setFilter(const QString &text);
    const QString &filter() const { return m_filter; }

    // Headings of the first columns; the columns beyond them are headed by their
    // field names.
    void setHeadings(const QStringList &headings);

    // Why the last page could not be read since the last re-read; empty when every
    // page read. (The grid hears of it through failed; a reading without an event
    // loop asks here.)
    const QString &readFailure() const { return m_readFailure; }

    // The identity of the record shown in row; null outside the rows.
    QVariant identityAt(int row) const;
    // The row that shows the record of identity; -1 when it is gone or filtered out.
    int rowOf(const QVariant &identity) const;

    // Writes the text typed into a cell, as the grid's editor gives it: a number in
    // the regional form for a number field (empty for none), a text as it stands.
    // Returns the refusal, naming the table, the field and the database's reason;
    // the cell then keeps the stored value.
    QString writeCell(const QModelIndex &index, const QString &typed);
    // Writes a value as the field stores it (a number, a text; null clears it), for
    // a screen whose own cells have read what was typed. Refused as writeCell is.
    QString writeValue(const QModelIndex &index, const QVariant &value);
    // Writes a block of typed texts, row by row from topLeft, each as if typed, in
    // one transaction: when one is refused nothing is written, and the refusal names
    // its row and column. Texts beyond the last row or column are left out.
    QString writeBlock(const QModelIndex &topLeft, const QList<QStringList> &texts);
    // Deletes the record shown in row.
    QString deleteRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Writes through writeCell; a refusal is signalled by failed.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // A cell write the database refused, or rows that could not be read.
    void failed(const QString &message);
    // A written cell gave a record a new identity (its key); sent after the rows
    // were read again.
    void recordRenamed(const QVariant &identity);
    // The rows a refresh counting later has counted are in rowCount().
    void rowsCounted();

private:
    using Row = QVariantList;
    struct Page
    {
        QList<Row> rows;
        quint64 lastUse = 0;
    };

    QString failure(const QString &reason) const;
    QString fieldFailure(const QString &field, const QString &reason) const;
    bool keyIdentifiesRecords() const;
    QString orderBy() const;
    QString where(const QString &condition) const;
    QStringList filterFields() const;
    QVariantList filterValues() const;
    QString count(qsizetype &rows) const;
    const Row *row(int row) const;
    QString readPage(int page) const;
    QString readRows(const QString &sql, const QVariantList &values, QList<Row> &rows) const;
    void keepPage(int page, QList<Row> rows) const;
    QString update(const QString &field, const QVariant &value, const QVariant &identity) const;
    std::optional<QVariant> typedValue(const QString &field, const QString &typed) const;
    QString writeStored(int column, const QVariant &value, QVariant &identity) const;
    QString writeTyped(int column, const QString &typed, QVariant &identity) const;
    void reset();
    void countLater();

    OpenedTable m_table;
    QString m_location;
    QStringList m_fields;
    QStringList m_headings;
    int m_identityColumn = -1;
    QString m_filter;
    qsizetype m_rowCount = 0;
    mutable QHash<int, Page> m_pages;
    mutable quint64 m_uses = 0;
    mutable QString m_readFailure;
};

} // namespace tarvin
