/*
 * Decodes the bytes once and walks the text with one position, m_pos, which line steps and item
 * steps share. nextLine and nextItem do the moving; the public read methods convert their result
 * and store it through assign, which leaves the target alone when there is no value. A line step
 * that follows an item ended by a comma takes just the rest of that line, so the kind and order of
 * the steps have to match the file. Items are views into m_text.
 */
#include "linefilereader.h"

#include "numberform.h"
#include "linetext.h"
#include "windows1252.h"

namespace tarvin {
namespace {

// Closures rather than functions, so that scan() calls them directly.
constexpr auto isLineEnd = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
constexpr auto isValueEnd = [](QChar c) { return c == QLatin1Char(',') || isLineEnd(c); };
constexpr auto isNoBlank = [](QChar c) { return c != QLatin1Char(' '); };

// The position of the first character from `from` on that stop() takes, or the end.
template<typename Stop>
qsizetype scan(const QString &text, qsizetype from, Stop stop)
{
    const QChar *chars = text.constData();
    while (from < text.size() && !stop(chars[from]))
        ++from;
    return from;
}

template<typename T>
bool assign(const std::optional<T> &value, T &target)
{
    if (!value)
        return false;
    target = *value;
    return true;
}

bool assign(const std::optional<QStringView> &text, QString &target)
{
    if (!text)
        return false;
    target = text->toString();
    return true;
}

} // namespace

LineFileReader::LineFileReader(const QByteArray &windows1252Bytes)
    : m_text(Windows1252::decode(windows1252Bytes))
{
}

bool LineFileReader::nextIs(QChar c) const
{
    return m_pos < m_text.size() && m_text.constData()[m_pos] == c;
}

void LineFileReader::skipLineEnd()
{
    // CR is tested before LF so that CR LF counts as one line end; a lone CR or LF counts as one
    // too.
    if (nextIs(QLatin1Char('\r')))
        ++m_pos;
    if (nextIs(QLatin1Char('\n')))
        ++m_pos;
}

std::optional<QStringView> LineFileReader::nextLine()
{
    // Tells the end of the file from an empty line, which gives an empty view. A line end closing
    // the file adds no further line.
    if (atEnd())
        return std::nullopt;
    const qsizetype end = scan(m_text, m_pos, isLineEnd);
    const QStringView line = QStringView(m_text).mid(m_pos, end - m_pos);
    m_pos = end;
    skipLineEnd();
    return line;
}

bool LineFileReader::skipLine() { return nextLine().has_value(); }

bool LineFileReader::readLine(QString &target) { return assign(nextLine(), target); }

bool LineFileReader::readQuotedLine(QString &target)
{
    const auto line = nextLine();
    if (!line)
        return false;
    target = StripQuotes(line->toString());
    return true;
}

std::optional<QStringView> LineFileReader::nextItem()
{
    if (atEnd())
        return std::nullopt;
    m_pos = scan(m_text, m_pos, isNoBlank);
    QStringView item;
    if (nextIs(QLatin1Char('"'))) {
        // A quoted item may hold commas and line breaks, since the search looks for the next quote
        // alone: "a,b",2 gives a,b and then 2. Without a closing quote the item runs to the end of
        // the text.
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        const qsizetype end = close < 0 ? m_text.size() : close;
        item = QStringView(m_text).mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? end : close + 1;
        // Whatever stands between the closing quote and the delimiter is passed over.
        m_pos = scan(m_text, m_pos, isValueEnd);
    } else {
        const qsizetype end = scan(m_text, m_pos, isValueEnd);
        item = QStringView(m_text).mid(m_pos, end - m_pos);
        // Trailing blanks are dropped from bare items only; between quotes they belong to the
        // value.
        while (item.endsWith(QLatin1Char(' ')))
            item.chop(1);
        m_pos = end;
    }
    // Exactly one delimiter is passed. In a line "1,2" the first item stops after the comma and
    // the second also takes the line end.
    if (nextIs(QLatin1Char(',')))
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
    // The item is already passed when its conversion fails, so a bad number costs its own step and
    // does not shift the next one.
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
