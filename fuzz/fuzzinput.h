#pragma once

#include "settings/installationsettings.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tarvin::fuzz {

// A fuzz input placed as one of several files: with more than one choice, its first
// byte chooses the file (modulo their number) and the rest is the file's content.
struct PlacedInput
{
    qsizetype choice = 0;
    QByteArray bytes;
};
PlacedInput placeInput(const uint8_t *data, size_t size, qsizetype choices);

// The files of a rewrite as the writer makes them: read from the bytes of the files
// before, one each, into a new record and written back.
using Rewrite = std::function<QList<QByteArray>(const QList<QByteArray> &files)>;

// Rewrites files three times. The first may still settle a value the way the
// suite's readers do (a text loses a leading quote, an empty line colour reads as
// 255); what the second wrote, the third must write unchanged, or a value would
// change on every save; only a value that still starts or ends with a quote may lose
// it, once more. dataPaths name the files in a finding.
void checkRewriteIsStable(const QStringList &dataPaths, const QList<QByteArray> &files, const Rewrite &rewrite);

// Settings as a valid installation holds them, read as the program reads them, so
// that the protected files are unscrambled as in real use.
const InstallationSettings &installation();

} // namespace tarvin::fuzz
