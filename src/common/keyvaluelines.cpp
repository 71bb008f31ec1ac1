/*
 * Converts between Key=Value text and key-value pairs, one line per pair; the parsed hash has no
 * order, whereas writing follows the list.
 */
#include "keyvaluelines.h"

#include "linefilereader.h"
#include "linefilewriter.h"

namespace tarvin {

QHash<QString, QString> ParseKeyValueLines(const QByteArray &bytes)
{
    QHash<QString, QString> values;
    LineFileReader reader(bytes);
    QString line;
    while (reader.readLine(line)) {
        // "A=B=C" gives key A with value "B=C", and "=X" gives an empty key.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

QByteArray KeyValueLinesBytes(const QList<std::pair<QString, QString>> &pairs)
{
    LineFileWriter lines;
    for (const auto &[key, value] : pairs)
        lines.text(key + QLatin1Char('=') + value);
    return lines.bytes();
}

} // namespace tarvin
