#pragma once

#include "common/linefilereader.h"

#include <QStringList>

namespace tarvin {

// A LineFileReader that counts the lines of the layout it walks and notes where
// the file fell short, for the command line tool to report: the line before which
// the file ended (once) and every value outside its type's range. Each step
// stands for one line of the layout, so the line numbers are those of the layout.
class TrackedLineReader
{
public:
    TrackedLineReader(const QByteArray &windows1252Bytes, const QString &nativePath);

    bool skipLine();
    bool readLine(QString &target);
    bool readQuotedLine(QString &target);
    bool readNumber(double &target);
    bool readSingle(float &target);
    bool readInt16(qint16 &target);

    // Each names the full path of the file.
    const QStringList &problems() const { return m_problems; }

private:
    template<typename Step>
    bool step(Step &&readStep);

    LineFileReader m_reader;
    QString m_path;
    int m_line = 0;
    bool m_endNoted = false;
    QStringList m_problems;
};

} // namespace tarvin
