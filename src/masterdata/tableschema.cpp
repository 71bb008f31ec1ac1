#include "tableschema.h"

#include <QLocale>
#include <QSqlField>

#include <algorithm>

namespace tarvin {

TableSchema::TableSchema(const QSqlRecord &columns)
    : m_columns(columns)
{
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

bool TableSchema::isNumber(const QString &field) const
{
    const int column = columnOf(field);
    if (column < 0)
        return false;
    switch (m_columns.field(column).metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

std::optional<QVariant> TableSchema::storedValue(const QString &field, const QVariant &value) const
{
    if (value.typeId() != QMetaType::QString || !isNumber(field))
        return value;
    bool ok = false;
    const double number = QLocale().toDouble(value.toString(), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

TableSchema::Resolved TableSchema::resolve(const FieldValues &values) const
{
    Resolved resolved;
    for (const auto &[name, value] : values) {
        const QString field = fieldName(name);
        if (field.isEmpty()) {
            resolved.error = missingField(name);
            return resolved;
        }
        const std::optional<QVariant> stored = storedValue(field, value);
        if (!stored) {
            resolved.error = QStringLiteral("field %1: %2").arg(field, notANumber(value.toString()));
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

} // namespace tarvin
