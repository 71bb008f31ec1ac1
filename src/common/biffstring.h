#pragma once

#include <QByteArray>
#include <QStringView>

namespace tarvin::BiffString {

// The option byte of a BIFF8 text: its characters are stored with one byte each
// (compressed) when every one of them is below U+0100, else as UTF-16.
char optionByte(QStringView text);

// The characters alone, in the form the option byte names.
QByteArray characters(QStringView text, char optionByte);

// A sheet or font name: character count in one byte, option byte, characters.
// The caller keeps the text within 255 characters.
QByteArray shortString(QStringView text);

} // namespace tarvin::BiffString
