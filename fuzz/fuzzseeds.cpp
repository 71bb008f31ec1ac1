// Writes the seed corpus of every fuzz target into OUTDIR/<target>/: the files of
// the installation data tree, installed as the program installs it (Windows-1252
// with CR LF), and those of every data tree in the TREES folders (the trees that
// the tests write), each placed as its target reads it: led by the byte of its
// choice where the target has several files. The RTF reader takes every help
// page, the number parser every line with a digit of the files of the calculation
// configuration, the workbook reader every workbook (the demo price lists) and the
// workbooks written here by the program's own writer, the fixed-width splitter
// every line of the fixed-width price list with the import definition of the
// tree's firm. Files larger than 64 KiB are left out.
//
// Usage: fuzz-seed-maker OUTDIR [TREES...]
#include "calcconfig/calcconfig.h"
#include "calcconfig/calcconfigfiles.h"
#include "calcconfig/calcconfiglayouts.h"
#include "common/datafile.h"
#include "common/excelworkbookwriter.h"
#include "common/windows1252.h"
#include "fixedwidthinput.h"
#include "fuzzfiles.h"
#include "session/datatreeinstaller.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace tarvin;

namespace {

// The tests' files of many megabytes would make every mutation slow; what such
// sizes do is the tests' business.
constexpr qint64 kLargestSeed = 64 * 1024;

bool hasDigit(const QByteArray &line)
{
    return std::any_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

qsizetype indexOf(const QStringList &dataPaths, const QString &dataPath)
{
    const auto found = std::find_if(dataPaths.begin(), dataPaths.end(), [&](const QString &path) {
        return path.compare(dataPath, Qt::CaseInsensitive) == 0;
    });
    return found == dataPaths.end() ? -1 : found - dataPaths.begin();
}

// The import definition of the firm QZ_FIRM01 of a tree, read from its six files.
CalcConfig firmDefinition(const QString &root)
{
    const QString dataRoot = QDir::toNativeSeparators(root) + QLatin1Char('\\');
    const QStringList paths = fuzz::calcConfigFiles();
    CalcConfig definition;
    StartCalcConfigRead(definition);
    for (qsizetype i = 0; i < paths.size(); ++i)
        ParseCalcConfigFile(CalcConfigFiles()[i], DataFile::read(dataRoot + paths[i]).bytes, paths[i], definition);
    FinishCalcConfigRead(definition);
    return definition;
}

// Workbooks of the program's own writer beside the demo price lists: every kind of
// value it writes, empty cells, three sheets (one without rows), a text that runs
// on into a second record of the shared strings, a text outside Latin-1; and a
// workbook of one cell, quick to take apart.
QList<QByteArray> writtenWorkbooks()
{
    ExcelWorkbookWriter list(QStringLiteral("Preisliste"));
    list.appendRow({QStringLiteral("Artikelnummer"), QStringLiteral("Bezeichnung"), QStringLiteral("Preisdatum"),
                    QStringLiteral("Lieferant"), QStringLiteral("Menge1"), QStringLiteral("Preis1")});
    list.appendRow({QStringLiteral("K1001"), QStringLiteral("Ultramid B3S schwarz, Säcke à 25 kg"),
                    QDate(2026, 11, 1), QStringLiteral("BASF"), 25, 3.05});
    list.appendRow({QStringLiteral("K1002"), QString(), QVariant(), QStringLiteral("Lieferant ohne Menge"),
                    QVariant(), -0.5});
    list.appendRow({QVariant(), QStringLiteral("ohne Nummer"), QDateTime(QDate(2026, 12, 31), QTime(23, 59)),
                    QStringLiteral("Müller & Söhne"), 1e16, 1234567.875});
    list.appendRow({QStringLiteral("Z3001"), QStringLiteral("Zubehör für Größe Ä ").repeated(420),
                    QStringLiteral("01.11.2026"), QStringLiteral("Ω-Technik"), 1, 0.001});
    list.addSheet(QStringLiteral("Farben €"));
    list.appendRow({QStringLiteral("F2001"), QStringLiteral("Grün RAL 6018"), 12.5});
    list.appendRow({QStringLiteral("F2002"), QStringLiteral("Verkehrsweiß"), -7});
    list.addSheet(QStringLiteral("Leer"));
    ExcelWorkbookWriter single(QStringLiteral("artlist"));
    single.appendRow({QStringLiteral("K1")});
    return {list.toBytes().bytes, single.toBytes().bytes};
}

class SeedWriter
{
public:
    explicit SeedWriter(const QString &folder) : m_folder(folder) {}

    void addTree(const QString &root)
    {
        static const QList<fuzz::TargetFiles> targets = fuzz::fileTargets();
        static const QStringList numberFiles = fuzz::calcConfigFiles();
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString dataPath = QDir(root).relativeFilePath(file).replace(QLatin1Char('/'), QLatin1Char('\\'));
            QFile in(file);
            if (in.size() > kLargestSeed || !in.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = in.readAll();
            for (const fuzz::TargetFiles &target : targets) {
                const qsizetype choice = indexOf(target.dataPaths, dataPath);
                if (choice >= 0)
                    add(target.target, target.dataPaths.size() > 1 ? char(choice) + bytes : bytes);
            }
            if (dataPath.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
                add(QStringLiteral("rtfreader"), bytes);
            if (dataPath.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
                add(QStringLiteral("excelworkbook"), bytes);
            if (dataPath.compare(fuzz::fixedWidthPriceList(), Qt::CaseInsensitive) == 0)
                addPriceListLines(firmDefinition(root), bytes);
            if (indexOf(numberFiles, dataPath) >= 0) {
                for (const QByteArray &line : bytes.split('\n')) {
                    if (hasDigit(line))
                        add(QStringLiteral("numberform"), line.trimmed());
                }
            }
        }
    }

    void addWrittenWorkbooks()
    {
        for (const QByteArray &workbook : writtenWorkbooks())
            add(QStringLiteral("excelworkbook"), workbook);
    }

    int count() const { return m_count; }

private:
    void addPriceListLines(const CalcConfig &definition, const QByteArray &list)
    {
        for (QByteArray line : list.split('\n')) {
            while (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                add(QStringLiteral("fixedwidthsplit"),
                    fuzz::FixedWidthInput::of(definition, Windows1252::decode(line)).toBytes());
        }
    }

    void add(const QString &target, const QByteArray &seed)
    {
        const QString name = QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex();
        const QString path = m_folder + QLatin1Char('/') + target + QLatin1Char('/') + name;
        if (QFile::exists(path))
            return;
        QDir().mkpath(m_folder + QLatin1Char('/') + target);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(seed) != seed.size())
            qFatal("cannot write the seed %s", qPrintable(path));
        ++m_count;
    }

    QString m_folder;
    int m_count = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: fuzz-seed-maker OUTDIR [TREES...]\n");
        return 2;
    }
    SeedWriter seeds(arguments.first());

    const QTemporaryDir installed;
    if (const QString error = InstallDataTree(installed.path()); !error.isEmpty()) {
        std::fprintf(stderr, "fuzz-seed-maker: %s\n", qPrintable(error));
        return 1;
    }
    seeds.addTree(installed.path());
    seeds.addWrittenWorkbooks();
    for (const QString &trees : arguments.mid(1)) {
        for (const QString &tree : QDir(trees).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            seeds.addTree(QDir(trees).filePath(tree));
    }
    std::printf("fuzz-seed-maker: %d seeds in %s\n", seeds.count(), qPrintable(arguments.first()));
    return 0;
}
