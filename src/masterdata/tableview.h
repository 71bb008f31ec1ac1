#pragma once

#include <QString>

#include <memory>

class QSqlTableModel;

namespace tarvin {

class DatabaseConnection;

// A table bound to a screen's grid: a QSqlTableModel over every record in list order,
// on a connection of its own that lives as long as the view. Every change made in
// the model is written to the table at once.
class TableView
{
public:
    // location names the database file and the table in messages.
    TableView(std::unique_ptr<DatabaseConnection> connection, const QString &location,
              const QString &table, const QString &keyField);
    ~TableView();
    TableView(const TableView &) = delete;
    TableView &operator=(const TableView &) = delete;

    QSqlTableModel *model() const { return m_model.get(); }
    // Reads the table again in list order, every row of it. Returns the error,
    // empty on success.
    QString refresh();
    // Deletes the record shown in row, then reads the table again.
    QString DeleteRecord(int row);

private:
    QString failure(const QString &reason) const;

    std::unique_ptr<DatabaseConnection> m_connection;
    std::unique_ptr<QSqlTableModel> m_model;
    QString m_location;
};

} // namespace tarvin
