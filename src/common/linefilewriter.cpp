#include "linefilewriter.h"

#include "linetext.h"
#include "windows1252.h"

namespace tarvin {

void LineFileWriter::text(const QString &text)
{
    m_bytes += Windows1252::encode(SingleLine(text));
    m_bytes += "\r\n";
}

void LineFileWriter::quotedNumber(double value, NumberPrecision precision)
{
    quotedText(NumberForm::toInvariant(value, precision));
}

void LineFileWriter::integer(qint64 value) { text(QString::number(value)); }

void LineFileWriter::bareNumber(double value, NumberPrecision precision)
{
    text(NumberForm::toInvariant(value, precision));
}

void LineFileWriter::quotedText(const QString &text)
{
    this->text(QLatin1Char('"') + text + QLatin1Char('"'));
}

} // namespace tarvin
