#pragma once

#include "common/gridseparators.h"

#include <QValidator>

namespace tarvin {

// Lets a number cell's editor take only what can become a number of the cell:
// a sign, digits, the grid's thousands separators before the decimal separator,
// and at most the cell's count of decimals. An empty editor is acceptable: it
// empties the cell.
class NumberValidator : public QValidator
{
    Q_OBJECT

public:
    NumberValidator(const GridSeparators &separators, int decimals, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    GridSeparators m_separators;
    int m_decimals;
};

} // namespace tarvin
