#pragma once

#include "installationsettings.h"

#include <QString>

namespace tarvin {

// The character substitution of the protected files, shared with the calculation
// program. Pair A serves the user count and the user texts, pair B the password
// table and the free text of the user list. A character missing from the alphabet
// a text is mapped from is dropped.
class TextScrambler
{
public:
    // The alphabets as ReadInstallationSettings accepted them.
    explicit TextScrambler(const InstallationSettings &settings);

    QString ScrambleA(const QString &text) const;
    QString UnscrambleA(const QString &text) const;
    QString ScrambleB(const QString &text) const;
    QString UnscrambleB(const QString &text) const;

private:
    QString m_plainA;
    QString m_substituteA;
    QString m_plainB;
    QString m_substituteB;
};

} // namespace tarvin
