#pragma once

#include "numberform.h"

#include <QByteArray>
#include <QString>

namespace tarvin {

// Builds a position-based text file line by line in the forms the calculation
// program reads: Windows-1252, every line ending CR LF.
class LineFileWriter
{
public:
    // P: the text unchanged, but for line breaks, which become blanks.
    void text(const QString &text);
    // Q: the number in the locale-independent form, between double quotes.
    void quotedNumber(double value, NumberPrecision precision = NumberPrecision::Double);
    // N: an integer, bare.
    void integer(qint64 value);
    // F: the number in the locale-independent form, bare.
    void bareNumber(double value, NumberPrecision precision = NumberPrecision::Double);
    // T: the text between double quotes; inner quotes are not escaped.
    void quotedText(const QString &text);

    const QByteArray &bytes() const { return m_bytes; }

private:
    void line(QByteArrayView before, const QString &text, QByteArrayView after);
    // A line of ASCII alone, which is already in the code page and has no break.
    void asciiLine(QByteArrayView before, QByteArrayView ascii, QByteArrayView after);

    QByteArray m_bytes;
};

} // namespace tarvin
