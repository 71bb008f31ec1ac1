#pragma once

#include "common/fileproblem.h"
#include "common/linefilereader.h"

namespace tarvin {

// A LineFileReader that counts the lines of the layout it walks and notes where
// the file fell short: the line before which the file ended (once) and every value
// outside its type's range. Each step stands for one line of the layout, so the
// line numbers are those of the layout.
class TrackedLineReader
{
public:
    TrackedLineReader(const QByteArray &windows1252Bytes, const QString &nativePath);

    // One line of the layout, read by a step of its own on the underlying reader.
    template<typename Step>
    bool step(Step &&readStep)
    {
        ++m_line;
        const bool atEndBefore = m_reader.atEnd();
        if (readStep(m_reader))
            return true;
        noteFailure(atEndBefore);
        return false;
    }

    bool skipLine();
    bool readLine(QString &target);
    bool readQuotedLine(QString &target);
    bool readNumber(double &target);
    bool readSingle(float &target);
    bool readInt16(qint16 &target);

    // Each names the full path of the file.
    const ReadProblems &problems() const { return m_problems; }

private:
    void noteFailure(bool atEndBefore);

    LineFileReader m_reader;
    QString m_path;
    int m_line = 0;
    bool m_endNoted = false;
    ReadProblems m_problems;
};

} // namespace tarvin
