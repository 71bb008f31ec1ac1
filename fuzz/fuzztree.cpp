#include "fuzztree.h"

#include "common/windows1252.h"
#include "fuzzfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tarvin::fuzz {
namespace {

const QTemporaryDir &processFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tarvin-fuzz-XXXXXX"));
    if (!folder.isValid())
        qFatal("cannot create the fuzz target's temporary folder in %s", qPrintable(QDir::tempPath()));
    return folder;
}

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

} // namespace

FuzzTree::FuzzTree() : m_dir(processFolder().filePath(QStringLiteral("input-XXXXXX")))
{
    if (!m_dir.isValid())
        qFatal("cannot create a fuzz data tree in %s", qPrintable(processFolder().path()));
}

QString FuzzTree::dataRoot() const { return m_dir.path() + QLatin1Char('\\'); }

QString FuzzTree::nativePath(const QString &dataPath) const
{
    return m_dir.filePath(QString(dataPath).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void FuzzTree::write(const QString &dataPath, const QByteArray &bytes) const
{
    const QString file = nativePath(dataPath);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write the fuzz input to %s", qPrintable(file));
}

QByteArray FuzzTree::read(const QString &dataPath) const
{
    QFile in(nativePath(dataPath));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

InstallationSettings FuzzTree::installation() const
{
    const QString lines = QStringLiteral("ScramblerPlainA=") + kPlainA
                          + QStringLiteral("\r\nScramblerSubstituteA=") + substituteA()
                          + QStringLiteral("\r\nScramblerPlainB=") + kPlainA + kPlainBExtra
                          + QStringLiteral("\r\nScramblerSubstituteB=") + substituteA() + kSubstituteBExtra
                          + QStringLiteral("\r\nPasswordFiller=x@Y_z\r\nInitialPassword50=Probe-50"
                                           "\r\nInitialPassword70=Probe-70\r\n");
    write(installationFile(), Windows1252::encode(lines));
    const InstallationSettingsReadResult read = ReadInstallationSettings(dataRoot());
    if (!read.ok())
        qFatal("the fuzz installation settings are refused: %s", qPrintable(read.error));
    return read.settings;
}

namespace {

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

void checkRewriteIsStable(const FuzzTree &tree, const QStringList &dataPaths,
                          const std::function<void()> &rewrite)
{
    const auto lines = [&](const QString &path) { return tree.read(path).split('\n'); };
    rewrite();
    rewrite();
    QList<QList<QByteArray>> first;
    for (const QString &path : dataPaths)
        first << lines(path);
    rewrite();
    for (qsizetype i = 0; i < dataPaths.size(); ++i) {
        const QList<QByteArray> second = lines(dataPaths[i]);
        for (qsizetype line = 0; line < std::max(first[i].size(), second.size()); ++line) {
            const QByteArray was = first[i].value(line);
            const QByteArray is = second.value(line);
            if (was != is && !losesOnlyQuotes(was, is))
                qFatal("%s changes on its third rewrite: line %lld was \"%s\", is \"%s\"",
                       qPrintable(dataPaths[i]), qlonglong(line + 1), was.toPercentEncoding(" ").constData(),
                       is.toPercentEncoding(" ").constData());
        }
    }
}

PlacedInput placeInput(const uint8_t *data, size_t size, qsizetype choices)
{
    const auto bytes = [](const uint8_t *from, size_t count) {
        return QByteArray(reinterpret_cast<const char *>(from), qsizetype(count));
    };
    if (choices <= 1 || size == 0)
        return {0, bytes(data, size)};
    return {qsizetype(data[0]) % choices, bytes(data + 1, size - 1)};
}

} // namespace tarvin::fuzz
