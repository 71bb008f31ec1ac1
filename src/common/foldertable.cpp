/*
 * Turns a firm folder index into the paths and captions of the program state, and carries the
 * language suffix, folder descriptions and activation flags between that state and folder.cfg.
 * Reading runs from DataFile::read into ParseFolderTable, which goes by line position alone and
 * ignores the headings' wording. Writing builds the content in FolderTableBytes and hands it to
 * DataFile::write. Parser and writer each spell out the same line order, so a line added, dropped
 * or moved in one has to change in the other. DataRoot has to be set before any path is built, and
 * VersionText before SelectFirmFolder.
 */
#include "foldertable.h"

#include "common/datafile.h"
#include "common/linefilewriter.h"
#include "common/linetext.h"
#include "common/trackedlinereader.h"

#include <algorithm>
#include <iterator>

namespace tarvin {
namespace {

// "folder 01: " before each description.
constexpr qsizetype kDescriptionPrefixLength = 11;

// Folder 3 gives "folder 03: ". The zero fill to two digits keeps the prefix at the 11 characters
// that descriptionOf cuts off; a three-digit number would make it 12.
QString descriptionPrefix(int folder)
{
    return QStringLiteral("folder %1: ").arg(folder, 2, 10, QLatin1Char('0'));
}

// Cuts by length without comparing the prefix, so "folder 03: Bridges" gives "Bridges" and a line
// of exactly 11 characters gives an empty description. A shorter line has no room for a prefix and
// is kept whole.
QString descriptionOf(const QString &line)
{
    return StripQuotes(line.size() < kDescriptionPrefixLength ? line
                                                              : line.mid(kDescriptionPrefixLength));
}

} // namespace

QString FolderTablePath(const ProgramState &state)
{
    // No separator is inserted, so DataRoot has to end with one.
    return state.DataRoot + QStringLiteral("QZ_INIT\\folder.cfg");
}

const IndexedArray<FirmFolder, 1, 11> &FirmFolderTable()
{
    // Built on the first call and kept until the program ends, so references into the table stay
    // valid.
    static const auto table = [] {
        // The sample folder's document database ends in ".MDB", the firm folders' in ".mdb".
        const FirmFolder rows[] = {
            {"QZ_SAMPLES", "BRESOLFT_SAMPLES.MDB", "QZ_PROJECTS_SAMPLES.MDB", "TARVIN_SAMPLES_DMS.MDB", " QZ_SAMPLES"},
            {"QZ_FIRM01", "BRESOLFT_FIRM01.MDB", "QZ_PROJECTS_FIRM01.MDB", "TARVIN_FIRM01_DMS.mdb", " QZ_FIRM01"},
            {"QZ_FIRM02", "BRESOLFT_FIRM02.MDB", "QZ_PROJECTS_FIRM02.MDB", "TARVIN_FIRM02_DMS.mdb", " QZ_FIRM02"},
            {"QZ_FIRM03", "BRESOLFT_FIRM03.MDB", "QZ_PROJECTS_FIRM03.MDB", "TARVIN_FIRM03_DMS.mdb", " QZ_FIRM03"},
            {"QZ_FIRM04", "BRESOLFT_FIRM04.MDB", "QZ_PROJECTS_FIRM04.MDB", "TARVIN_FIRM04_DMS.mdb", " QZ_FIRM04"},
            {"QZ_FIRM05", "BRESOLFT_FIRM05.MDB", "QZ_PROJECTS_FIRM05.MDB", "TARVIN_FIRM05_DMS.mdb", " QZ_FIRM05"},
            {"QZ_FIRM06", "BRESOLFT_FIRM06.MDB", "QZ_PROJECTS_FIRM06.MDB", "TARVIN_FIRM06_DMS.mdb", " QZ_FIRM06"},
            {"QZ_FIRM07", "BRESOLFT_FIRM07.MDB", "QZ_PROJECTS_FIRM07.MDB", "TARVIN_FIRM07_DMS.mdb", " QZ_FIRM07"},
            {"QZ_FIRM08", "BRESOLFT_FIRM08.MDB", "QZ_PROJECTS_FIRM08.MDB", "TARVIN_FIRM08_DMS.mdb", " QZ_FIRM08"},
            {"QZ_FIRM09", "BRESOLFT_FIRM09.MDB", "QZ_PROJECTS_FIRM09.MDB", "TARVIN_FIRM09_DMS.mdb", " QZ_FIRM09"},
            {"QZ_FIRM10", "BRESOLFT_FIRM10.MDB", "QZ_PROJECTS_FIRM10.MDB", "TARVIN_FIRM10_DMS.mdb", " QZ_FIRM10"},
        };
        IndexedArray<FirmFolder, 1, 11> indexed;
        // The first row lands at index 1. std::copy checks no bounds, so the number of rows must
        // not exceed the size of the IndexedArray.
        std::copy(std::begin(rows), std::end(rows), indexed.begin());
        return indexed;
    }();
    return table;
}

void SelectFirmFolder(ProgramState &state)
{
    // The corrected index is stored in the state, so later users see the folder actually chosen.
    // This has to come before the lookup, because operator[] guards its range by Q_ASSERT alone,
    // which release builds leave out.
    if (!FirmFolderTable().contains(state.FirmFolderIndex))
        state.FirmFolderIndex = kFirm01FolderIndex;
    const FirmFolder &folder = FirmFolderTable()[state.FirmFolderIndex];
    state.TitlePrefix = QStringLiteral("TARVIN\u00AE/BRESOL-FT-") + state.VersionText + QLatin1Char(' ');
    state.FirmFolderPath = state.DataRoot + folder.FolderName;
    const QString folderPrefix = state.FirmFolderPath + QLatin1Char('\\');
    state.MasterDatabase = folderPrefix + folder.MasterDatabase;
    state.ProjectDatabase = folderPrefix + folder.ProjectDatabase;
    state.DocumentDatabase = folderPrefix + folder.DocumentDatabase;
    // Needs the TitlePrefix set above. With version 1.2 and QZ_FIRM01 the blanks of the three
    // parts add up to two on each side of the bar: "TARVIN®/BRESOL-FT-1.2  |  QZ_FIRM01".
    state.MainWindowCaption = state.TitlePrefix + QStringLiteral(" | ") + folder.CaptionPart;
}

ReadProblems ReadFolderTable(ProgramState &state)
{
    // A missing file is read as an empty one, which empties LanguageSuffix.
    const DataFile::ReadResult file = DataFile::read(FolderTablePath(state));
    const ReadProblems problems = ParseFolderTable(file.bytes, file.nativePath, state);
    // A failed read reports its one problem in place of the parser's list.
    if (!file.ok())
        return {file.problem()};
    return problems;
}

ReadProblems ParseFolderTable(const QByteArray &bytes, const QString &path, ProgramState &state)
{
    TrackedLineReader reader(bytes, path);
    reader.skipLine();
    reader.skipLine();
    QString language;
    // Read into a fresh string and assigned unchecked: this is what clears the suffix on failure
    // instead of keeping the old one.
    reader.readQuotedLine(language);
    state.LanguageSuffix = language;
    reader.skipLine();
    for (int i = state.FolderDescription.first; i <= state.FolderDescription.last; ++i) {
        QString line;
        // The line goes through a local because its prefix must be cut; without the check, a short
        // file would overwrite the remaining descriptions with empty ones.
        if (reader.readLine(line))
            state.FolderDescription[i] = descriptionOf(line);
    }
    reader.skipLine();
    // Each flag stands alone on its line, so reading the item also passes the line end and the
    // next step starts on the following line.
    for (qint16 &active : state.FolderActive)
        reader.readInt16(active);
    reader.skipLine();
    return reader.problems();
}

std::optional<FileFailure> WriteFolderTable(const ProgramState &state)
{
    return DataFile::write(FolderTablePath(state), FolderTableBytes(state));
}

QByteArray FolderTableBytes(const ProgramState &state)
{
    LineFileWriter writer;
    writer.text(QStringLiteral("---------------- TARVIN\u00AE-Basic-Configuration -----------"));
    writer.text(QStringLiteral("---------------- Dialogsprache / Dialog language (.GER / .ENG)"));
    // Written bare although it is read with readQuotedLine, which accepts a line with or without
    // quotes.
    writer.text(state.LanguageSuffix);
    writer.text(QStringLiteral("---------------- TARVIN\u00AE : folder description : Firm01-Firm10 -----------"));
    for (int i = state.FolderDescription.first; i <= state.FolderDescription.last; ++i)
        writer.text(descriptionPrefix(i) + state.FolderDescription[i]);
    writer.text(QStringLiteral("---------------- TARVIN\u00AE : folder activation : 01-10 --------------"));
    for (const qint16 active : state.FolderActive)
        writer.quotedNumber(active);
    writer.text(QStringLiteral("---------------- END -----------"));
    return writer.bytes();
}

} // namespace tarvin
