#include "trackedlinereader.h"

namespace tarvin {

TrackedLineReader::TrackedLineReader(const QByteArray &windows1252Bytes, const QString &nativePath)
    : m_reader(windows1252Bytes)
    , m_path(nativePath)
{
}

template<typename Step>
bool TrackedLineReader::step(Step &&readStep)
{
    ++m_line;
    const bool atEndBefore = m_reader.atEnd();
    if (readStep())
        return true;
    if (!atEndBefore) {
        m_problems << QStringLiteral("%1: line %2: the value is out of range and was not taken")
                          .arg(m_path)
                          .arg(m_line);
    } else if (!m_endNoted) {
        // Every later step fails for the same reason; one line says it.
        m_endNoted = true;
        m_problems << QStringLiteral("%1: the file ends before line %2; the values from there on were not read")
                          .arg(m_path)
                          .arg(m_line);
    }
    return false;
}

bool TrackedLineReader::skipLine()
{
    return step([this] { return m_reader.skipLine(); });
}

bool TrackedLineReader::readLine(QString &target)
{
    return step([&] { return m_reader.readLine(target); });
}

bool TrackedLineReader::readQuotedLine(QString &target)
{
    return step([&] { return m_reader.readQuotedLine(target); });
}

bool TrackedLineReader::readNumber(double &target)
{
    return step([&] { return m_reader.readNumber(target); });
}

bool TrackedLineReader::readSingle(float &target)
{
    return step([&] { return m_reader.readSingle(target); });
}

bool TrackedLineReader::readInt16(qint16 &target)
{
    return step([&] { return m_reader.readInt16(target); });
}

} // namespace tarvin
