#include "linefilereader.h"

#include "numberform.h"
#include "linetext.h"
#include "windows1252.h"

namespace tarvin {
namespace {

bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

template<typename T>
bool assign(const std::optional<T> &value, T &target)
{
    if (!value)
        return false;
    target = *value;
    return true;
}

} // namespace

LineFileReader::LineFileReader(const QByteArray &windows1252Bytes)
    : m_text(Windows1252::decode(windows1252Bytes))
{
}

void LineFileReader::skipLineEnd()
{
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
        ++m_pos;
}

std::optional<QString> LineFileReader::nextLine()
{
    if (atEnd())
        return std::nullopt;
    qsizetype end = m_pos;
    while (end < m_text.size() && !isLineEnd(m_text[end]))
        ++end;
    QString line = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    skipLineEnd();
    return line;
}

bool LineFileReader::skipLine() { return nextLine().has_value(); }

bool LineFileReader::readLine(QString &target) { return assign(nextLine(), target); }

bool LineFileReader::readQuotedLine(QString &target)
{
    const auto line = nextLine();
    return line && assign(std::optional<QString>(StripQuotes(*line)), target);
}

std::optional<QString> LineFileReader::nextItem()
{
    if (atEnd())
        return std::nullopt;
    while (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' '))
        ++m_pos;
    QString item;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        const qsizetype end = close < 0 ? m_text.size() : close;
        item = m_text.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? end : close + 1;
        // Whatever stands between the closing quote and the delimiter is passed over.
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        qsizetype end = m_pos;
        while (end < m_text.size() && m_text[end] != QLatin1Char(',') && !isLineEnd(m_text[end]))
            ++end;
        item = m_text.mid(m_pos, end - m_pos);
        while (item.endsWith(QLatin1Char(' ')))
            item.chop(1);
        m_pos = end;
    }
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(','))
        ++m_pos;
    else
        skipLineEnd();
    return item;
}

bool LineFileReader::skipItem() { return nextItem().has_value(); }

bool LineFileReader::readItemText(QString &target) { return assign(nextItem(), target); }

std::optional<double> LineFileReader::nextNumber()
{
    const auto item = nextItem();
    if (!item)
        return std::nullopt;
    return NumberForm::parsePrefix(*item);
}

bool LineFileReader::readNumber(double &target) { return assign(nextNumber(), target); }

bool LineFileReader::readSingle(float &target)
{
    const auto number = nextNumber();
    return number && assign(NumberForm::toSingle(*number), target);
}

bool LineFileReader::readInt16(qint16 &target)
{
    const auto number = nextNumber();
    return number && assign(NumberForm::toInt16(*number), target);
}

bool LineFileReader::readInt32(qint32 &target)
{
    const auto number = nextNumber();
    return number && assign(NumberForm::toInt32(*number), target);
}

} // namespace tarvin
