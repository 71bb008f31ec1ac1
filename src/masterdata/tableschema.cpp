/*
 * Answers questions about a table's columns and converts values to what its fields store. Lookups
 * go through a map of case-folded names, and resolve() builds on them: it finds the field,
 * converts the value with storedValue() and gathers the pairs, stopping at the first name or value
 * it cannot use.
 */
#include "tableschema.h"

#include <QLocale>
#include <QSqlField>

#include <algorithm>
#include <cmath>

namespace tarvin {

TableSchema::TableSchema(const QSqlRecord &columns)
    : m_columns(columns)
{
    // Runs backwards because a later insert replaces an earlier one: with "Name" in column 0 and
    // "NAME" in column 2, column 0 is inserted last and wins.
    for (int i = m_columns.count() - 1; i >= 0; --i)
        m_columnByFoldedName.insert(m_columns.fieldName(i).toCaseFolded(), i);
}

int TableSchema::columnOf(const QString &name) const
{
    return m_columnByFoldedName.value(name.toCaseFolded(), -1);
}

QStringList TableSchema::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_columns.count(); ++i)
        names << m_columns.fieldName(i);
    return names;
}

QString TableSchema::fieldName(const QString &name) const
{
    const int column = columnOf(name);
    return column < 0 ? QString() : m_columns.fieldName(column);
}

int TableSchema::typeOf(const QString &field) const
{
    const int column = columnOf(field);
    // An unknown field has no type and so counts as no number; storedValue() would pass its value
    // through unchanged.
    return column < 0 ? QMetaType::UnknownType : m_columns.field(column).metaType().id();
}

bool TableSchema::isNumber(const QString &field) const
{
    const int type = typeOf(field);
    return isWholeNumber(field) || type == QMetaType::Double || type == QMetaType::Float;
}

bool TableSchema::isWholeNumber(const QString &field) const
{
    switch (typeOf(field)) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A number goes to the database in the field's own type: both backends refuse a
// fraction in a whole-number field then (the server would round it), and a yes/no
// given as true or false is the 1 or 0 the field holds.
std::optional<QVariant> TableSchema::storedValue(const QString &field, const QVariant &value) const
{
    if (value.isNull() || !isNumber(field))
        return value;
    bool ok = false;
    // Typed text is read in the regional form, so "1,5" is 1.5 under a German locale; other values
    // convert directly, true becoming 1.
    const double number = value.typeId() == QMetaType::QString ? QLocale().toDouble(value.toString(), &ok)
                                                               : value.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (!isWholeNumber(field))
        return number;
    // 3.0 is stored as 3, while 2.5 is refused. The limit lies just below 2^53, about 9.007e15,
    // beyond which a double no longer holds every whole number. NaN fails the first test and
    // infinity the second.
    if (number != std::trunc(number) || std::abs(number) > 9.0e15)
        return std::nullopt;
    return qlonglong(number);
}

TableSchema::Resolved TableSchema::resolve(const FieldValues &values) const
{
    Resolved resolved;
    for (const auto &[name, value] : values) {
        // From here on the table's own spelling is used, so the exact comparison below recognises
        // "name" and "NAME" as one field.
        const QString field = fieldName(name);
        if (field.isEmpty()) {
            resolved.error = missingField(name);
            return resolved;
        }
        const std::optional<QVariant> stored = storedValue(field, value);
        if (!stored) {
            resolved.error = QStringLiteral("field %1: %2").arg(field, refusal(field, value.toString()));
            return resolved;
        }
        const auto same = std::find_if(resolved.fields.begin(), resolved.fields.end(),
                                       [&](const auto &pair) { return pair.first == field; });
        if (same != resolved.fields.end())
            same->second = *stored;
        else
            resolved.fields.append({field, *stored});
    }
    return resolved;
}

QString TableSchema::missingField(const QString &name)
{
    return QStringLiteral("the table has no field \"%1\"").arg(name);
}

QString TableSchema::notANumber(const QString &text)
{
    return QStringLiteral("\"%1\" is not a number").arg(text);
}

QString TableSchema::refusal(const QString &field, const QString &text) const
{
    // The text is parsed again only to choose the message: for a whole-number field "abc" is not a
    // number, while a readable fraction is not a whole number.
    bool number = false;
    QLocale().toDouble(text, &number);
    return number && isWholeNumber(field) ? QStringLiteral("\"%1\" is not a whole number").arg(text) : notANumber(text);
}

} // namespace tarvin
