#pragma once

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace tarvin {

// Pairs of field and value, in the order they are set; a later pair for the same
// field replaces an earlier one. Field names are matched without regard to case.
using FieldValues = QList<std::pair<QString, QVariant>>;

// The fields of one table as the database declares them. Every field name that goes
// into SQL text is first looked up here.
class TableSchema
{
public:
    // Fields in the schema's spelling with the values as the database takes them.
    struct Resolved
    {
        FieldValues fields;
        QString error; // the first field or value that was refused
    };

    TableSchema() = default;
    explicit TableSchema(const QSqlRecord &columns);

    bool isEmpty() const { return m_columns.isEmpty(); }
    QStringList fieldNames() const;
    // The schema's spelling of name, compared without regard to case; empty when the
    // table has no such field.
    QString fieldName(const QString &name) const;
    bool isNumber(const QString &field) const;
    bool isWholeNumber(const QString &field) const;

    // The values as the database takes them. The screens hand numbers over as the
    // text their cells show, so a text for a number field is read in the regional
    // form of the default locale (12,5 on a German system is twelve and a half); a
    // text that is no number there is refused, as is a field the table lacks.
    Resolved resolve(const FieldValues &values) const;

    // The value as the database takes it: a text for a number field is read in the
    // regional form, a number takes the field's type. Empty when the value is no
    // number for a number field, or has a fraction for a whole-number field.
    std::optional<QVariant> storedValue(const QString &field, const QVariant &value) const;

    // The refusal of a field name that the table lacks.
    static QString missingField(const QString &name);
    // The refusal of a text for a number field.
    static QString notANumber(const QString &text);
    // Why storedValue refuses the text for the field.
    QString refusal(const QString &field, const QString &text) const;

private:
    int columnOf(const QString &name) const;
    int typeOf(const QString &field) const; // a QMetaType id

    QSqlRecord m_columns;
    // The column of each field by its case-folded name: a run asks for field
    // names once per record and value.
    QHash<QString, int> m_columnByFoldedName;
};

} // namespace tarvin
