#pragma once

#include <QByteArray>
#include <QtEndian>

#include <bit>
#include <concepts>

namespace tarvin::LittleEndian {

// The Compound File and the BIFF records store every number with its lowest byte first.
template<std::integral T>
void append(QByteArray &bytes, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

inline void append(QByteArray &bytes, double value)
{
    append(bytes, std::bit_cast<quint64>(value));
}

} // namespace tarvin::LittleEndian
