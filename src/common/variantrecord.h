#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace tarvin {

// One value of the protected binary files, in the form the record-write statement
// of the suite uses for a variant: empty (never set), a 16-bit integer or a text.
using VariantValue = std::variant<std::monostate, qint16, QString>;

// The number a variant stands for where the suite compares it with a number: the
// integer itself, a text that holds a whole number (blanks around it aside), 0 for
// anything else and for empty.
int VariantNumber(const VariantValue &value);

class VariantRecordReader
{
public:
    enum class Status { Ok, EndOfFile, Damaged };

    explicit VariantRecordReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // Each read leaves its target unchanged unless it returns Ok. A record that
    // runs past the end of the file is EndOfFile; an unknown type code is Damaged.
    Status readVariant(VariantValue &target);
    Status readBareInt16(qint16 &target);

    qsizetype offset() const { return m_pos; }

private:
    bool take(qsizetype count, QByteArrayView &out);
    bool takeInt16(qint16 &out);

    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

class VariantRecordWriter
{
public:
    void writeVariant(const VariantValue &value);
    void writeEmpty();
    void writeInt16(qint16 value);
    // Texts longer than a record can hold (65535 bytes) are cut there.
    void writeText(const QString &text);
    void writeBareInt16(qint16 value);

    const QByteArray &bytes() const { return m_bytes; }

private:
    void appendUInt16(quint16 value);

    QByteArray m_bytes;
};

} // namespace tarvin
