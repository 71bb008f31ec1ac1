/*
 * Appends finished lines to one byte buffer. Text goes through line, which removes breaks and
 * encodes to Windows-1252; digits go through asciiLine, which needs neither. Both close with CR
 * LF, so one public call makes one line.
 */
#include "linefilewriter.h"

#include "linetext.h"
#include "windows1252.h"

namespace tarvin {

void LineFileWriter::text(const QString &text) { line({}, text, {}); }

void LineFileWriter::quotedNumber(double value, NumberPrecision precision)
{
    asciiLine("\"", NumberForm::invariantDigits(value, precision).view(), "\"");
}

void LineFileWriter::integer(qint64 value) { text(QString::number(value)); }

void LineFileWriter::bareNumber(double value, NumberPrecision precision)
{
    asciiLine({}, NumberForm::invariantDigits(value, precision).view(), {});
}

void LineFileWriter::quotedText(const QString &text) { line("\"", text, "\""); }

void LineFileWriter::line(QByteArrayView before, const QString &text, QByteArrayView after)
{
    // before and after go in as raw bytes, without conversion, so they must already be in the code
    // page.
    m_bytes.append(before);
    Windows1252::appendTo(m_bytes, SingleLine(text));
    m_bytes.append(after);
    m_bytes.append("\r\n");
}

void LineFileWriter::asciiLine(QByteArrayView before, QByteArrayView ascii, QByteArrayView after)
{
    m_bytes.append(before);
    m_bytes.append(ascii);
    m_bytes.append(after);
    m_bytes.append("\r\n");
}

} // namespace tarvin
