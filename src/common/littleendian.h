#pragma once

#include <QByteArray>
#include <QtEndian>

#include <bit>
#include <concepts>
#include <initializer_list>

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

inline QByteArray words(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (const quint16 value : values)
        append(bytes, value);
    return bytes;
}

} // namespace tarvin::LittleEndian
