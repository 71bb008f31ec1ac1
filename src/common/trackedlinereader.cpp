/*
 * Passes each typed read to step as a lambda, so that counting and error notes happen in one
 * place. The step counts the line and checks for the end before reading; after a failure that
 * earlier state tells a file that is too short from a value that does not fit.
 */
#include "trackedlinereader.h"

namespace tarvin {

TrackedLineReader::TrackedLineReader(const QByteArray &windows1252Bytes, const QString &nativePath)
    : m_reader(windows1252Bytes)
    , m_path(nativePath)
{
}

void TrackedLineReader::noteFailure(bool atEndBefore)
{
    // The line was there, so its value is at fault; m_line already counts it, from 1.
    if (!atEndBefore) {
        m_problems << FileProblem{m_path, m_line, QStringLiteral("the value is out of range and was not taken")};
    } else if (!m_endNoted) {
        // Every later step fails for the same reason; one problem says it.
        m_endNoted = true;
        m_problems << FileProblem{m_path, 0,
                                  QStringLiteral("the file ends before line %1; the values from there on were not read")
                                      .arg(m_line)};
    }
}

bool TrackedLineReader::skipLine()
{
    return step([](LineFileReader &reader) { return reader.skipLine(); });
}

bool TrackedLineReader::readLine(QString &target)
{
    return step([&](LineFileReader &reader) { return reader.readLine(target); });
}

bool TrackedLineReader::readQuotedLine(QString &target)
{
    return step([&](LineFileReader &reader) { return reader.readQuotedLine(target); });
}

bool TrackedLineReader::readNumber(double &target)
{
    return step([&](LineFileReader &reader) { return reader.readNumber(target); });
}

bool TrackedLineReader::readSingle(float &target)
{
    return step([&](LineFileReader &reader) { return reader.readSingle(target); });
}

bool TrackedLineReader::readInt16(qint16 &target)
{
    return step([&](LineFileReader &reader) { return reader.readInt16(target); });
}

} // namespace tarvin
