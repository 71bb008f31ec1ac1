#pragma once

#include "common/variantrecord.h"
#include "textscrambler.h"

#include <QString>

namespace tarvin {

// Builds the records of one protected file. A text is stored scrambled; when
// nothing of it is left, it is stored as an empty record, which reads back as the
// empty text.
class ProtectedRecordWriter : public VariantRecordWriter
{
public:
    explicit ProtectedRecordWriter(const TextScrambler &scrambler) : m_scrambler(scrambler) {}

    void writeTextA(const QString &text) { writeScrambled(m_scrambler.ScrambleA(text)); }
    void writeTextB(const QString &text) { writeScrambled(m_scrambler.ScrambleB(text)); }

private:
    void writeScrambled(const QString &scrambled);

    const TextScrambler &m_scrambler;
};

} // namespace tarvin
