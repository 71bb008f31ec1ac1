#pragma once

#include <QByteArray>
#include <QString>

namespace tarvin::Windows1252 {

// Every text file the suite shares is Windows-1252. Decoding maps each of the 256
// byte values to one character (the five unassigned bytes to the C1 control of
// the same value), so any file decodes and encodes back to the same bytes.
QString decode(QByteArrayView bytes);

// A character that Windows-1252 cannot hold becomes "?".
QByteArray encode(QStringView text);
// The same, added at the end of bytes.
void appendTo(QByteArray &bytes, QStringView text);

} // namespace tarvin::Windows1252
