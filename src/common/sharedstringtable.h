#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tarvin {

class BiffStream;

// The shared string table of a BIFF8 workbook: every distinct cell text once, cells
// refer to it by index.
class SharedStringTable
{
public:
    // The index of the text, added when new; every call counts one cell that uses it.
    quint32 add(const QString &text);

    // Writes SST, its CONTINUE records and EXTSST (the index Excel uses to find a
    // text quickly) to the stream.
    void writeTo(BiffStream &stream) const;

private:
    struct Bucket
    {
        quint32 streamOffset;
        quint16 recordOffset;
    };

    QList<Bucket> writeStrings(BiffStream &stream, int stringsPerBucket) const;
    static void writeIndex(BiffStream &stream, int stringsPerBucket, const QList<Bucket> &buckets);

    QHash<QString, quint32> m_indexes;
    QStringList m_strings;
    quint32 m_uses = 0;
};

} // namespace tarvin
