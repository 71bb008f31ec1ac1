#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace tarvin {

// The Key=Value files of the installation (installation.cfg, a firm's database.cfg):
// Windows-1252 lines ending CR LF, the key before the first "=", the value after it
// as it stands. Lines without "=" say nothing; a key given twice counts with its
// last line.
QHash<QString, QString> ParseKeyValueLines(const QByteArray &bytes);
// The lines of the pairs in their order.
QByteArray KeyValueLinesBytes(const QList<std::pair<QString, QString>> &pairs);

} // namespace tarvin
