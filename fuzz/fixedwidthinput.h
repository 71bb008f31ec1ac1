#pragma once

#include "materialimport/importdefinition.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvin {
struct CalcConfig;
}

namespace tarvin::fuzz {

// A line of a fixed-width price list with the parts of the import definition that
// take it apart, as the input of fuzz_fixedwidthsplit and its seeds. In the bytes,
// in this order (what the input lacks counts as zero bytes):
// - ten start borders, each led by a byte whose value modulo 4 says how it goes on:
//   0 a whole position of one byte; 1 a signed byte and a fraction byte (/256);
//   2 a byte choosing a special value (NaN, infinities, values beyond int and
//   qint64, -0); 3 the eight bytes of a double, little-endian;
// - ten end borders, each led by a byte: even, a position of one byte; odd, two
//   bytes of a qint16, little-endian;
// - a byte whose lowest bit strips the item number's first character;
// - six prefixes, each a length byte (modulo 8) and that many bytes, so at most
//   seven characters;
// - the line: the rest, Windows-1252 as the file holds it.
struct FixedWidthInput
{
    std::array<double, kImportFields> starts{};
    std::array<qint16, kImportFields> ends{};
    bool stripFirstCharacter = false;
    std::array<QString, 6> prefixes;
    QString line;

    static FixedWidthInput fromBytes(const uint8_t *data, size_t size);
    // The definition's borders and prefixes with a line, as seeds take them.
    static FixedWidthInput of(const CalcConfig &definition, const QString &line);

    QByteArray toBytes() const;
    // Sets the borders and prefixes of the definition; its other values stay.
    void applyTo(CalcConfig &definition) const;
};

} // namespace tarvin::fuzz
