/*
 * Binds one database table to an editable model and loads its rows completely. The constructor
 * prepares table and order but reads no records; refresh runs the query, and DeleteRecord ends
 * with it. Both return error text, empty on success.
 */
#include "tableview.h"

#include "databaseconnection.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace tarvin {

TableView::TableView(std::unique_ptr<DatabaseConnection> connection, const QString &location,
                     const QString &table, const QString &keyField)
    : m_connection(std::move(connection))
    , m_model(std::make_unique<QSqlTableModel>(nullptr, m_connection->database()))
    , m_location(location)
{
    m_model->setEditStrategy(QSqlTableModel::OnFieldChange);
    m_model->setTable(table);
    // Needs setTable first: before it record() has no fields and the key's index would be -1.
    m_model->setSort(m_model->record().indexOf(keyField), Qt::AscendingOrder);
}

// The model goes before the connection it reads through.
TableView::~TableView() { m_model.reset(); }

QString TableView::failure(const QString &reason) const
{
    return m_location + QStringLiteral(": ") + reason;
}

QString TableView::refresh()
{
    if (!m_model->select())
        return failure(m_model->lastError().text());
    while (m_model->canFetchMore())
        m_model->fetchMore();
    return {};
}

QString TableView::DeleteRecord(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return failure(QStringLiteral("there is no row %1 to delete").arg(row + 1));
    if (!m_model->removeRow(row)) {
        const QString reason = m_model->lastError().text();
        m_model->revertAll();
        return failure(QStringLiteral("the record cannot be deleted: %1").arg(reason));
    }
    // Until the table is read again, QSqlTableModel keeps a deleted record as a blank row.
    return refresh();
}

} // namespace tarvin
