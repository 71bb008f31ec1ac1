#pragma once

#include "cellkind.h"

#include <QMetaType>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tarvin {

class GridSeparators;

// The kind of a cell with the options of that kind. It also fixes the value a
// cell holds: a text (Text, Button), a double or nothing (Integer, Number), the
// 0-based list index or -1 (List), a bool (CheckBox).
struct CellType
{
    CellKind kind = CellKind::Text;
    int maxLength = 0;     // Text: 0 = no limit
    int decimals = 0;      // Number
    bool grouping = false; // Number: thousands separators shown
    QStringList entries;   // List

    static CellType text(int maxLength = 0);
    static CellType integer();
    static CellType number(int decimals, bool grouping = false);
    static CellType list(const QStringList &entries);
    static CellType checkBox();
    static CellType button();

    bool isNumeric() const { return kind == CellKind::Integer || kind == CellKind::Number; }
    // Text, integer, number and list cells open an editor; check boxes and
    // buttons react to clicks and keys instead.
    bool hasEditor() const;
    QVariant emptyValue() const;
    Qt::Alignment defaultAlignment() const;

    QString display(const QVariant &value, const GridSeparators &separators) const;
    // The text an editor starts with: a number without thousands separators.
    QString editText(const QVariant &value, const GridSeparators &separators) const;
    // The value of a typed text; empty when the cell refuses it. An emptied
    // number cell holds no number.
    std::optional<QVariant> parse(const QString &typed, const GridSeparators &separators) const;
    // A value given by the program or by the user (list index, check state):
    // in the form of this kind, numbers rounded to the decimals shown; empty
    // when it does not fit (a list index outside the list).
    std::optional<QVariant> normalised(const QVariant &value) const;
    // A value as a table stores it, and back.
    QVariant fromStored(const QVariant &stored) const;
    QVariant toStored(const QVariant &value) const;

    bool operator==(const CellType &) const = default;
};

} // namespace tarvin

Q_DECLARE_METATYPE(tarvin::CellType)
