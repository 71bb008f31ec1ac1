#include "fuzzinput.h"

#include "common/windows1252.h"
#include "fuzzfiles.h"

#include <algorithm>

namespace tarvin::fuzz {
namespace {

// Pair A holds exactly the characters its rules allow; the substitutes are made up
// and include characters outside ASCII, as real installations do.
const QString kPlainA = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ()-@_|");
const QString kPlainBExtra = QStringLiteral("!#$%&'./:=");
const QString kSubstituteBExtra = QStringLiteral("\u00C4\u00D6\u00DC\u00DF\u20AC\u00A7+*~?");

QString substituteA()
{
    QString reversed = kPlainA;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

InstallationSettings readInstallation()
{
    const QString lines = QStringLiteral("ScramblerPlainA=") + kPlainA
                          + QStringLiteral("\r\nScramblerSubstituteA=") + substituteA()
                          + QStringLiteral("\r\nScramblerPlainB=") + kPlainA + kPlainBExtra
                          + QStringLiteral("\r\nScramblerSubstituteB=") + substituteA() + kSubstituteBExtra
                          + QStringLiteral("\r\nPasswordFiller=x@Y_z\r\nInitialPassword50=Probe-50"
                                           "\r\nInitialPassword70=Probe-70\r\n");
    const InstallationSettingsReadResult read =
        ParseInstallationSettings(Windows1252::encode(lines), installationFile());
    if (!read.ok())
        qFatal("the fuzz installation settings are refused: %s", qPrintable(read.problems.first().text()));
    return read.settings;
}

// A line read with LQ loses one double quote at each end, and so does a folder
// description within its line: a value made to start or end with quotes loses one
// a rewrite, as the calculation program reads it. Nothing else may change.
bool losesOnlyQuotes(const QByteArray &was, const QByteArray &is)
{
    QByteArray wasWithout = was;
    QByteArray isWithout = is;
    return is.size() < was.size() && wasWithout.replace('"', "") == isWithout.replace('"', "");
}

} // namespace

PlacedInput placeInput(const uint8_t *data, size_t size, qsizetype choices)
{
    const auto bytes = [](const uint8_t *from, size_t count) {
        return QByteArray(reinterpret_cast<const char *>(from), qsizetype(count));
    };
    if (choices <= 1 || size == 0)
        return {0, bytes(data, size)};
    return {qsizetype(data[0]) % choices, bytes(data + 1, size - 1)};
}

void checkRewriteIsStable(const QStringList &dataPaths, const QList<QByteArray> &files, const Rewrite &rewrite)
{
    const QList<QByteArray> once = rewrite(files);
    const QList<QByteArray> first = rewrite(once);
    // A rewrite makes its bytes from the bytes it is given alone: when the second
    // rewrite changed nothing, the third cannot either.
    if (first == once)
        return;
    const QList<QByteArray> second = rewrite(first);
    for (qsizetype i = 0; i < dataPaths.size(); ++i) {
        if (first.value(i) == second.value(i))
            continue;
        const QList<QByteArray> was = first.value(i).split('\n');
        const QList<QByteArray> is = second.value(i).split('\n');
        for (qsizetype line = 0; line < std::max(was.size(), is.size()); ++line) {
            if (was.value(line) != is.value(line) && !losesOnlyQuotes(was.value(line), is.value(line)))
                qFatal("%s changes on its third rewrite: line %lld was \"%s\", is \"%s\"",
                       qPrintable(dataPaths[i]), qlonglong(line + 1),
                       was.value(line).toPercentEncoding(" ").constData(),
                       is.value(line).toPercentEncoding(" ").constData());
        }
    }
}

const InstallationSettings &installation()
{
    static const InstallationSettings settings = readInstallation();
    return settings;
}

} // namespace tarvin::fuzz
