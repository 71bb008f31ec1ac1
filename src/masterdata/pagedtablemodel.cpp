/*
 * Serves a database table to a Qt view, reading records in pages of kPageRows only when a cell is
 * asked for. data() goes through row(), which takes the page from m_pages or has readPage() fetch
 * it. where() and filterValues() put the current filter into every SELECT, so placeholders and
 * bound values must keep the same order. Writes find their record by identity, never by row
 * number, and then drop the pages they made stale. Row numbers are positions in list order, so a
 * changed key, identity or filter means a full re-query.
 */
#include "pagedtablemodel.h"

#include "databaseconnection.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace tarvin {
namespace {

// The filter's text as a LIKE pattern that matches it anywhere, its own wildcards
// taken literally.
QString containsPattern(const QString &text)
{
    QString escaped = text;
    // The backslash goes first; done later, it would double the backslashes added for the
    // wildcards. "5%_a" ends up as "%5\%\_a%".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// A number as the grid's editor starts from it: the regional form, no group separators.
QString editText(const QVariant &value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The fewest digits that still read back as the same double, so opening and closing the
        // editor does not alter the number.
        return locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
        return locale.toString(value.toLongLong());
    default:
        return value.toString();
    }
}

} // namespace

// The later initialisers read m_table, not the moved-from parameter, so m_table must be declared
// before m_fields and m_fields before m_identityColumn. No query runs here.
PagedTableModel::PagedTableModel(OpenedTable table, const QString &location, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(std::move(table))
    , m_location(location)
    , m_fields(m_table.schema.fieldNames())
    , m_identityColumn(int(m_fields.indexOf(m_table.identityField)))
{
}

PagedTableModel::~PagedTableModel() = default;

// Takes the name in any spelling the schema recognises; -1 when the table has no such field.
int PagedTableModel::fieldColumn(const QString &field) const
{
    return int(m_fields.indexOf(m_table.schema.fieldName(field)));
}

QString PagedTableModel::failure(const QString &reason) const { return m_location + QStringLiteral(": ") + reason; }

QString PagedTableModel::fieldFailure(const QString &field, const QString &reason) const
{
    return QStringLiteral("%1, field %2: %3").arg(m_location, field, reason);
}

// Where the key is the identity it is unique and never empty, and a page can be
// found from the key of its neighbour instead of counting every row before it.
bool PagedTableModel::keyIdentifiesRecords() const { return m_table.keyField == m_table.identityField; }

QString PagedTableModel::orderBy() const { return m_table.listOrder(); }

// The fields the find text is looked for in: the key and every text field.
QStringList PagedTableModel::filterFields() const
{
    QStringList fields;
    for (const QString &field : m_fields) {
        if (field == m_table.keyField || !m_table.schema.isNumber(field))
            fields << field;
    }
    return fields;
}

// Joins the filter and the caller's condition. The filter's placeholders come first, so callers
// bind filterValues() before their own values. The brackets keep the filter's OR terms together
// when a condition follows with AND.
QString PagedTableModel::where(const QString &condition) const
{
    QStringList terms;
    if (!m_filter.isEmpty()) {
        QStringList matches;
        for (const QString &field : filterFields())
            // Any case: SQLite's LIKE ignores the case of ASCII letters, PostgreSQL's
            // ignores none, lower() makes them alike.
            matches << QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(m_table.quotedField(field));
        terms << QLatin1Char('(') + matches.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    if (!condition.isEmpty())
        terms << condition;
    return terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

QVariantList PagedTableModel::filterValues() const
{
    if (m_filter.isEmpty())
        return {};
    // One copy for each placeholder where() writes: with a key and two text fields, the filter
    // "ab" is bound three times as "%ab%".
    return QVariantList(filterFields().size(), containsPattern(m_filter));
}

// Counts the records the filter lets through. On failure rows is left as the caller set it.
QString PagedTableModel::count(qsizetype &rows) const
{
    QSqlQuery query(m_table.connection->database());
    query.setForwardOnly(true);
    const QString reason = m_table.execute(
        query, QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(m_table.quotedTable(), where({})), filterValues());
    if (!reason.isEmpty())
        return failure(reason);
    rows = query.next() ? query.value(0).toLongLong() : 0;
    return {};
}

// For callers whose own work is already done: a failed re-query is told by the signal instead of
// being mixed into their result.
void PagedTableModel::reset()
{
    const QString reason = refresh();
    if (!reason.isEmpty())
        emit failed(reason);
}

// Forgets all pages and counts again; pages are read later, on demand. The pages must go inside
// the reset, because their numbers belong to the old order and filter. After a failed count the
// model shows no rows.
QString PagedTableModel::refresh()
{
    beginResetModel();
    m_pages.clear();
    m_readFailure.clear();
    qsizetype rows = 0;
    const QString reason = count(rows);
    m_rowCount = reason.isEmpty() ? rows : 0;
    endResetModel();
    return reason;
}

// Shows the first page at once and leaves the slower count to the event loop. If a page took 100
// rows, 40 rows read would be the final count, while exactly 100 would leave the rest unknown.
// rowsCounted() is never emitted before this returns, and it also follows a failed read.
QString PagedTableModel::refreshCountingLater()
{
    beginResetModel();
    m_pages.clear();
    m_readFailure.clear();
    const QString reason = readPage(0);
    m_rowCount = reason.isEmpty() ? m_pages.value(0).rows.size() : 0;
    endResetModel();
    // A first page that is not full holds the whole table.
    if (reason.isEmpty() && m_rowCount == kPageRows)
        QTimer::singleShot(0, this, &PagedTableModel::countLater);
    else
        QTimer::singleShot(0, this, &PagedTableModel::rowsCounted);
    return reason;
}

// Corrects the provisional row count left by refreshCountingLater(). If the count fails, the rows
// already shown stay and rowsCounted() is not emitted.
void PagedTableModel::countLater()
{
    qsizetype rows = 0;
    if (const QString reason = count(rows); !reason.isEmpty()) {
        emit failed(reason);
        return;
    }
    if (rows > m_rowCount) {
        // Appending keeps the view's position and selection, which a reset would lose. With 100
        // rows shown and 250 counted, rows 100 to 249 are inserted.
        beginInsertRows({}, int(m_rowCount), int(rows) - 1);
        m_rowCount = rows;
        endInsertRows();
    } else if (rows < m_rowCount) {
        // Records have gone since the first page was read, so that page may be stale as well.
        reset();
    }
    emit rowsCounted();
}

// The text is kept as typed and escaped only when bound; an empty text removes the filter.
QString PagedTableModel::setFilter(const QString &text)
{
    m_filter = text;
    return refresh();
}

// Headings apply from the first column on; headerData() covers a list shorter than the fields.
void PagedTableModel::setHeadings(const QStringList &headings)
{
    m_headings = headings;
    if (!m_fields.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_fields.size()) - 1);
}

// Appends the result's records to rows. Values are taken by position, so sql must select the
// columns in the order of m_fields, as SELECT * does.
QString PagedTableModel::readRows(const QString &sql, const QVariantList &values, QList<Row> &rows) const
{
    QSqlQuery query(m_table.connection->database());
    // The rows are copied out in one pass, so the query need not support moving backwards.
    query.setForwardOnly(true);
    const QString reason = m_table.execute(query, sql, values);
    if (!reason.isEmpty())
        return failure(reason);
    while (query.next()) {
        Row row;
        row.reserve(m_fields.size());
        // A null comes typed from the server's driver (a null double reads as 0)
        // and untyped from SQLite's: here it is untyped on both.
        for (int column = 0; column < m_fields.size(); ++column) {
            const QVariant value = query.value(column);
            row << (value.isNull() ? QVariant() : value);
        }
        rows << row;
    }
    return {};
}

// Reads the page from the key next to it where a neighbouring page is kept (the
// grid scrolls page by page), otherwise by its offset (the grid jumped).
QString PagedTableModel::readPage(int page) const
{
    const QString select = QStringLiteral("SELECT * FROM %1").arg(m_table.quotedTable());
    const QString key = m_table.quotedField(m_table.keyField);
    const int keyColumn = int(m_fields.indexOf(m_table.keyField));
    // Only a full neighbour will do. A short or empty page may come from a failed read or the end
    // of the table, and its edge key would not mark where the next page starts.
    const auto kept = [&](int neighbour) {
        const auto found = m_pages.constFind(neighbour);
        return found != m_pages.constEnd() && found->rows.size() == kPageRows ? &found.value() : nullptr;
    };
    QList<Row> rows;
    QString reason;
    if (const Page *before = keyIdentifiesRecords() ? kept(page - 1) : nullptr) {
        // Continues strictly after the last key of the page before, so no record is shown twice.
        // Bound in the order of the SQL: filter, key, limit.
        reason = readRows(select + where(key + QStringLiteral(" > ?")) + QStringLiteral(" ORDER BY %1 LIMIT ?").arg(key),
                          filterValues() << before->rows.last().at(keyColumn) << kPageRows, rows);
    } else if (const Page *after = keyIdentifiesRecords() ? kept(page + 1) : nullptr) {
        // Descending order picks the records nearest below the key; ascending order would return
        // the first ones of the table.
        reason = readRows(select + where(key + QStringLiteral(" < ?"))
                              + QStringLiteral(" ORDER BY %1 DESC LIMIT ?").arg(key),
                          filterValues() << after->rows.first().at(keyColumn) << kPageRows, rows);
        // Back into list order, since they were read from the end.
        std::reverse(rows.begin(), rows.end());
    } else {
        // The page number is widened before multiplying so that a far jump cannot overflow an int.
        // Page 3 with 100 rows to a page starts at offset 300.
        reason = readRows(select + where({}) + QStringLiteral(" ORDER BY %1 LIMIT ? OFFSET ?").arg(orderBy()),
                          filterValues() << kPageRows << qlonglong(page) * kPageRows, rows);
    }
    // Kept even when the read failed, because row() takes the page from m_pages right afterwards.
    keepPage(page, rows);
    return reason;
}

// Puts a page into the cache, replacing one of the same number, and drops the least recently used
// page when there are too many. The new page gets the highest use number, so it is not the one
// chosen. Each call adds at most one page, so dropping one is enough.
void PagedTableModel::keepPage(int page, QList<Row> rows) const
{
    m_pages.insert(page, {std::move(rows), ++m_uses});
    if (m_pages.size() <= kCachedPages)
        return;
    const auto oldest = std::min_element(m_pages.begin(), m_pages.end(),
                                         [](const Page &a, const Page &b) { return a.lastUse < b.lastUse; });
    m_pages.erase(oldest);
}

// The record shown in a row, read if need be; null when there is none. The pointer leads into the
// cache and holds only until m_pages next changes, so use it before asking for another row.
const PagedTableModel::Row *PagedTableModel::row(int row) const
{
    if (row < 0 || row >= m_rowCount)
        return nullptr;
    const int page = row / kPageRows;
    if (!m_pages.contains(page)) {
        const QString reason = readPage(page);
        // Told once: the page stays kept, empty, until the next re-query.
        if (!reason.isEmpty()) {
            m_readFailure = reason;
            // Queued, because a view may be painting when it asks for the cell; a slot that opened
            // a message or re-queried at once would re-enter it.
            QMetaObject::invokeMethod(const_cast<PagedTableModel *>(this), "failed", Qt::QueuedConnection,
                                      Q_ARG(QString, reason));
        }
    }
    Page &kept = m_pages[page];
    kept.lastUse = ++m_uses;
    // With 100 rows to a page, row 250 is index 50 of page 2. A page can hold fewer rows than the
    // count promised, and the cell then stays blank.
    const int index = row % kPageRows;
    return index < kept.rows.size() ? &kept.rows[index] : nullptr;
}

// Null when the row has no record; the writing methods take that as their sign to refuse.
QVariant PagedTableModel::identityAt(int row) const
{
    const Row *values = this->row(row);
    return values && m_identityColumn >= 0 ? values->at(m_identityColumn) : QVariant();
}

// Finds the row by counting the records before it, without reading any page. Gives -1 when the
// record is gone, hidden by the filter, or a query fails.
int PagedTableModel::rowOf(const QVariant &identity) const
{
    const QString identityField = m_table.quotedField(m_table.identityField);
    const QString key = m_table.quotedField(m_table.keyField);
    QSqlQuery query(m_table.connection->database());
    query.setForwardOnly(true);
    if (!m_table.execute(query,
                         QStringLiteral("SELECT %1 FROM %2%3").arg(key, m_table.quotedTable(),
                                                                   where(identityField + QStringLiteral(" = ?"))),
                         filterValues() << identity)
             .isEmpty()
        || !query.next())
        return -1;
    const QVariant keyValue = query.value(0);
    // Releases the first result before the same query object runs the count.
    query.finish();
    // The records before it in list order: by the key, then (where keys repeat or are
    // empty, which sort first) by the identity.
    QString before = key + QStringLiteral(" < ?");
    QVariantList values{keyValue};
    if (!keyIdentifiesRecords()) {
        if (keyValue.isNull()) {
            // Only other records without a key can come before this one. They need IS NULL, as
            // comparing with a null is never true in SQL.
            before = QStringLiteral("%1 IS NULL AND %2 < ?").arg(key, identityField);
            values = {identity};
        } else {
            // For the record ("A", 7) in a list of (null, 5), ("A", 2), ("A", 7), the first two
            // match, which gives row 2. The key is bound twice, once for each comparison.
            before = QStringLiteral("(%1 IS NULL OR %1 < ? OR (%1 = ? AND %2 < ?))").arg(key, identityField);
            values = {keyValue, keyValue, identity};
        }
    }
    if (!m_table.execute(query, QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(m_table.quotedTable(), where(before)),
                         filterValues() + values)
             .isEmpty()
        || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString PagedTableModel::update(const QString &field, const QVariant &value, const QVariant &identity) const
{
    QSqlQuery query(m_table.connection->database());
    return m_table.execute(query,
                           QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                               .arg(m_table.quotedTable(), m_table.quotedField(field),
                                    m_table.quotedField(m_table.identityField)),
                           {value, identity});
}

// The value a typed text stores in field; none when it is no number for a number field.
std::optional<QVariant> PagedTableModel::typedValue(const QString &field, const QString &typed) const
{
    // An emptied number cell clears the value.
    if (m_table.schema.isNumber(field) && typed.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<double>());
    // An empty text in a text field also comes here; only number fields get the null above.
    return m_table.schema.storedValue(field, typed);
}

// Writes one value into the record of identity; a new identity is handed back.
QString PagedTableModel::writeStored(int column, const QVariant &value, QVariant &identity) const
{
    const QString &field = m_fields.at(column);
    const QString reason = update(field, value, identity);
    if (!reason.isEmpty())
        return fieldFailure(field, reason);
    // The record now answers to the new value. A later write to the same row that still used the
    // old identity would match nothing.
    if (column == m_identityColumn)
        identity = value;
    return {};
}

QString PagedTableModel::writeTyped(int column, const QString &typed, QVariant &identity) const
{
    const QString &field = m_fields.at(column);
    const std::optional<QVariant> value = typedValue(field, typed);
    if (!value)
        return fieldFailure(field, m_table.schema.refusal(field, typed));
    return writeStored(column, *value, identity);
}

// Converts the text before anything is written, so a refused text leaves record and model
// untouched.
QString PagedTableModel::writeCell(const QModelIndex &index, const QString &typed)
{
    if (!index.isValid() || index.column() >= m_fields.size())
        return failure(QStringLiteral("there is no such cell"));
    const QString &field = m_fields.at(index.column());
    const std::optional<QVariant> value = typedValue(field, typed);
    if (!value)
        return fieldFailure(field, m_table.schema.refusal(field, typed));
    return writeValue(index, *value);
}

// Takes a value already in its stored form, writes it, and refreshes as little of the model as the
// change allows.
QString PagedTableModel::writeValue(const QModelIndex &index, const QVariant &value)
{
    if (!index.isValid() || index.column() >= m_fields.size())
        return failure(QStringLiteral("there is no such cell"));
    QVariant identity = identityAt(index.row());
    if (identity.isNull())
        return failure(QStringLiteral("there is no record in row %1").arg(index.row() + 1));
    const QString reason = writeStored(index.column(), value, identity);
    if (!reason.isEmpty())
        return reason;
    // A new key moves the record, and a filter may now hide it: every row may
    // have changed. Otherwise only this row's page is read again.
    const QString &field = m_fields.at(index.column());
    if (field == m_table.keyField || index.column() == m_identityColumn || !m_filter.isEmpty()) {
        // The re-query comes before the signal, so a receiver that looks up the new identity finds
        // the model already up to date.
        reset();
        if (index.column() == m_identityColumn)
            emit recordRenamed(identity);
    } else {
        // The view asks for the row again on dataChanged(), which reads the page afresh; without
        // removing it, the old value would be served.
        m_pages.remove(index.row() / kPageRows);
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    }
    return {};
}

// Writes a pasted block of texts from topLeft on; texts beyond the last row or column are ignored.
QString PagedTableModel::writeBlock(const QModelIndex &topLeft, const QList<QStringList> &texts)
{
    if (!topLeft.isValid())
        return failure(QStringLiteral("there is no such cell"));
    const int rows = std::min(int(texts.size()), rowCount() - topLeft.row());
    // Collected before the first write: identityAt() may read a page, and once a key has changed,
    // the same row number could lead to another record.
    QList<QVariant> identities;
    for (int r = 0; r < rows; ++r)
        identities << identityAt(topLeft.row() + r);
    const QString reason = m_table.connection->inTransaction([&] {
        for (int r = 0; r < rows; ++r) {
            const int columns = std::min(int(texts[r].size()), columnCount() - topLeft.column());
            for (int c = 0; c < columns; ++c) {
                const int column = topLeft.column() + c;
                const QString refused = writeTyped(column, texts[r][c], identities[r]);
                if (!refused.isEmpty()) {
                    // Heading and reason go in with one arg() call, so a percent sign and digit
                    // inside the heading is not taken for a placeholder.
                    return QStringLiteral("row %1, column %2: %3")
                        .arg(topLeft.row() + r + 1)
                        .arg(headerData(column, Qt::Horizontal).toString(), refused);
                }
            }
        }
        return QString();
    });
    // Done after a failure too, so the grid is read again from the database in either case.
    reset();
    return reason;
}

// Deletes by identity; all following records move up a row, which makes every later page stale,
// hence the full re-query.
QString PagedTableModel::deleteRow(int row)
{
    const QVariant identity = identityAt(row);
    if (identity.isNull())
        return failure(QStringLiteral("there is no row %1 to delete").arg(row + 1));
    QSqlQuery query(m_table.connection->database());
    const QString reason = m_table.execute(query,
                                           QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                               .arg(m_table.quotedTable(), m_table.quotedField(m_table.identityField)),
                                           {identity});
    if (!reason.isEmpty())
        return failure(QStringLiteral("the record cannot be deleted: %1").arg(reason));
    reset();
    return {};
}

// A table has no child rows, so a valid parent gives 0. Qt numbers rows with int, which is why a
// larger count is capped.
int PagedTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::min<qsizetype>(m_rowCount, std::numeric_limits<int>::max()));
}

int PagedTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

// Display gets the stored value itself, the editor its regional text. May read a page from the
// database through row().
QVariant PagedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Row *values = row(index.row());
    if (!values || index.column() >= values->size())
        return {};
    const QVariant &value = values->at(index.column());
    return role == Qt::EditRole ? QVariant(editText(value)) : value;
}

QVariant PagedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= m_fields.size())
        return {};
    // With three headings for five fields, the last two columns show their field names.
    return section < m_headings.size() ? m_headings.at(section) : m_fields.at(section);
}

Qt::ItemFlags PagedTableModel::flags(const QModelIndex &index) const
{
    // Key and identity cells are editable as well; an unsuitable text is refused only on writing.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

// The view's way into writeCell(). Qt expects only true or false here, so the reason for a refusal
// travels by the failed() signal.
bool PagedTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    const QString reason = writeCell(index, value.toString());
    if (reason.isEmpty())
        return true;
    emit failed(reason);
    return false;
}

} // namespace tarvin
