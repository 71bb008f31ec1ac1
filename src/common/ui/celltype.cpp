/*
 * Converts a cell's value between the forms it takes: shown text, editor text, typed input and
 * stored field. The factories set the kind and its options, and each conversion then branches on
 * the kind. Typed numbers pass through parse into normalised, which also takes values set
 * directly, so both obey the same limits and rounding. An invalid QVariant means an empty number,
 * whereas an empty optional means refused input; the two must not be mixed up.
 */
#include "celltype.h"

#include "common/gridseparators.h"

#include <cmath>
#include <limits>

namespace tarvin {

CellType CellType::text(int maxLength)
{
    CellType type;
    type.maxLength = maxLength;
    return type;
}

// Decimals stay 0, which makes the shared number formatting and rounding yield whole numbers.
CellType CellType::integer()
{
    CellType type;
    type.kind = CellKind::Integer;
    return type;
}

CellType CellType::number(int decimals, bool grouping)
{
    CellType type;
    type.kind = CellKind::Number;
    type.decimals = decimals;
    type.grouping = grouping;
    return type;
}

CellType CellType::list(const QStringList &entries)
{
    CellType type;
    type.kind = CellKind::List;
    type.entries = entries;
    return type;
}

CellType CellType::checkBox()
{
    CellType type;
    type.kind = CellKind::CheckBox;
    return type;
}

CellType CellType::button()
{
    CellType type;
    type.kind = CellKind::Button;
    return type;
}

bool CellType::hasEditor() const
{
    return kind != CellKind::CheckBox && kind != CellKind::Button;
}

QVariant CellType::emptyValue() const
{
    switch (kind) {
    case CellKind::Integer:
    case CellKind::Number:
        return {};
    case CellKind::List:
        return -1;
    case CellKind::CheckBox:
        return false;
    default:
        return QString();
    }
}

Qt::Alignment CellType::defaultAlignment() const
{
    if (isNumeric())
        return Qt::AlignRight | Qt::AlignVCenter;
    if (kind == CellKind::CheckBox || kind == CellKind::Button)
        return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString CellType::display(const QVariant &value, const GridSeparators &separators) const
{
    switch (kind) {
    case CellKind::Integer:
    case CellKind::Number:
        return value.isValid() ? separators.format(value.toDouble(), decimals, grouping) : QString();
    case CellKind::List:
        // The index -1 of an empty list cell lies outside the entries, so value returns an empty
        // string instead of failing.
        return entries.value(value.toInt());
    case CellKind::CheckBox:
        return {};
    default:
        return value.toString();
    }
}

QString CellType::editText(const QVariant &value, const GridSeparators &separators) const
{
    if (isNumeric() && value.isValid())
        return separators.format(value.toDouble(), decimals, false);
    return display(value, separators);
}

std::optional<QVariant> CellType::parse(const QString &typed, const GridSeparators &separators) const
{
    switch (kind) {
    case CellKind::Text:
        // Text that is too long is cut, not refused: with a limit of 3, "abcd" becomes "abc".
        return maxLength > 0 ? typed.left(maxLength) : typed;
    case CellKind::Button:
        return typed;
    case CellKind::List: {
        // The text must match an entry exactly; among equal entries the first one's index is
        // taken.
        const qsizetype index = entries.indexOf(typed);
        return index < 0 ? std::nullopt : std::optional<QVariant>(int(index));
    }
    case CellKind::CheckBox:
        return std::nullopt;
    default:
        break;
    }
    // Checked before parsing, so that clearing the cell empties it instead of being refused.
    if (typed.trimmed().isEmpty())
        return QVariant();
    const std::optional<double> number = separators.parse(typed);
    if (!number)
        return std::nullopt;
    // Typed fractions are refused in an integer cell, whereas normalised would round 2.6 to 3.
    if (kind == CellKind::Integer && std::trunc(*number) != *number)
        return std::nullopt;
    return normalised(*number);
}

std::optional<QVariant> CellType::normalised(const QVariant &value) const
{
    switch (kind) {
    case CellKind::Integer:
    case CellKind::Number: {
        if (!value.isValid())
            return QVariant();
        const double number = value.toDouble();
        // Only integers are held to the 32-bit range; infinity and NaN are refused for both kinds.
        const bool fits = kind == CellKind::Number
            || (number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max());
        if (!std::isfinite(number) || !fits)
            return std::nullopt;
        // Going through text makes the value held equal to the one shown: with 2 decimals,
        // 1234.567 becomes 1234.57. Comparing old and new values then ignores digits the user
        // cannot see.
        return QString::number(number, 'f', decimals).toDouble();
    }
    case CellKind::List: {
        const int index = value.toInt();
        // -1 is accepted, as it stands for no choice; with 3 entries the range is -1 to 2.
        if (index < -1 || index >= entries.size())
            return std::nullopt;
        return index;
    }
    case CellKind::CheckBox:
        return value.toBool();
    default:
        return value.toString();
    }
}

QVariant CellType::fromStored(const QVariant &stored) const
{
    if (isNumeric()) {
        bool ok = false;
        const double number = stored.toDouble(&ok);
        // A null field or one that is not a number reads as an empty cell, not as 0.
        return stored.isNull() || !ok ? QVariant() : QVariant(number);
    }
    if (kind == CellKind::CheckBox)
        return stored.toInt() != 0;
    // Without the null check an empty field would convert to 0 and select the first entry.
    if (kind == CellKind::List)
        return stored.isNull() ? -1 : stored.toInt();
    return stored.toString();
}

QVariant CellType::toStored(const QVariant &value) const
{
    // Only the check box changes form, true to 1 and false to 0; reading back takes any number but
    // 0 as checked.
    if (kind == CellKind::CheckBox)
        return value.toBool() ? 1 : 0;
    return value;
}

} // namespace tarvin
