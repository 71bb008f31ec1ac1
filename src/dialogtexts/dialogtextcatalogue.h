#pragma once

#include <QString>

namespace tarvin {

// Every screen's texts of the active dialog language, addressed as entry n of a
// block ("C00", "A01", ...), entry n of an FTConfig or ftdial list, or two indexes.
class DialogTextCatalogue
{
public:
    // Entry n of a numbered-line block; empty for an entry never set or out of range.
    QString text(QStringView block, int entry) const;
};

} // namespace tarvin
