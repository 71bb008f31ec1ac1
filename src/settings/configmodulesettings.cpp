/*
 * Reads and writes config.cfi as a fixed sequence of lines. The parser goes by position and skips
 * headings without comparing them, so ParseConfigModuleSettings and ConfigModuleSettingsBytes must
 * list the same lines in the same order. After parsing, applyAfterRead fills in standard values,
 * overrides two settings and passes the grid's font size to the ProgramState. Problems inside the
 * file are collected and returned at the end, whereas a file that cannot be read returns at once
 * and leaves settings and state as they were.
 */
#include "configmodulesettings.h"

#include "common/datafile.h"
#include "common/linefilewriter.h"
#include "common/linetext.h"
#include "common/trackedlinereader.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tarvin {
namespace {

// The machine-cost screen's standard values, taken by every Autowert read as 0.
constexpr float kDefaultAutowerte[] = {12, 8, 6, 4, 2, 1700, 3400, 5100, 6000, 7000,
                                       8.5f, 3.5f, 3.1f, 0.09f, 3.4f};
// Stops the build when the list and Autowerte differ in length, which would let
// ApplyDefaultAutowerte index past the end.
static_assert(std::size(kDefaultAutowerte) == IndexedArray<float, 1, 15>::size);

QString tableHeading(int table)
{
    // The table number follows the blank that stands before a positive number.
    return QStringLiteral("--------  Tabelle ( %1) ----------").arg(table);
}

void readTableLayouts(TrackedLineReader &reader, ConfigModuleSettings &settings)
{
    for (ConfigModuleSettings::TableLayout &table : settings.TabellenLayout) {
        // Passes the table's heading. Its number is not checked: which table the values belong to
        // follows from their place in the file.
        reader.skipLine();
        reader.readNumber(table.Number);
        for (ConfigModuleSettings::TableColumn &column : table.Columns) {
            reader.readNumber(column.Width);
            reader.readInt16(column.Position);
        }
    }
}

void applyAfterRead(ProgramState &state, ConfigModuleSettings &settings)
{
    ApplyDefaultAutowerte(settings);
    // This and the next setting are fixed whatever the file held; their lines are still read to
    // keep the position.
    settings.BackgroundFlag = 1;
    settings.EditMode = 2;
    // Clamped before rounding, so 5 becomes 2 and 1.4 becomes 1; in the default rounding mode a
    // half goes to the even number, 0.5 to 0. Only the state gets the rounded value, while
    // settings keeps the one read and writes it back.
    state.GridFontSize = int(std::nearbyint(std::clamp(settings.GridFontSize, 0.0, 2.0)));
}

void writeTableLayouts(LineFileWriter &writer, const ConfigModuleSettings &settings)
{
    // Mirrors readTableLayouts: heading, number, then width and position column by column.
    for (int t = settings.TabellenLayout.first; t <= settings.TabellenLayout.last; ++t) {
        const ConfigModuleSettings::TableLayout &table = settings.TabellenLayout[t];
        writer.text(tableHeading(t));
        writer.quotedNumber(table.Number);
        for (const ConfigModuleSettings::TableColumn &column : table.Columns) {
            writer.quotedNumber(column.Width);
            writer.quotedNumber(column.Position);
        }
    }
}

} // namespace

QString ConfigModuleSettingsPath(const ProgramState &state)
{
    return state.DataRoot + QStringLiteral("QZ_INIT\\USER\\config.cfi");
}

void ApplyDefaultAutowerte(ConfigModuleSettings &settings)
{
    for (int i = settings.Autowerte.first; i <= settings.Autowerte.last; ++i) {
        // Zero stands for "not set", so a 0 that was saved comes back as the standard value at the
        // next read. Autowerte[6] at 0 becomes 1700, entry 5 of the list, which counts from 0.
        if (settings.Autowerte[i] == 0)
            settings.Autowerte[i] = kDefaultAutowerte[i - settings.Autowerte.first];
    }
}

ReadProblems ReadConfigModuleSettings(ProgramState &state, ConfigModuleSettings &settings)
{
    const DataFile::ReadResult file = DataFile::read(ConfigModuleSettingsPath(state));
    if (!file.ok())
        return {file.problem()};
    return ParseConfigModuleSettings(file.bytes, file.nativePath, state, settings);
}

ReadProblems ParseConfigModuleSettings(const QByteArray &bytes, const QString &path, ProgramState &state,
                                       ConfigModuleSettings &settings)
{
    TrackedLineReader reader(bytes, path);
    // Passes the two title lines and the heading of the font size.
    for (int heading = 1; heading <= 3; ++heading)
        reader.skipLine();
    reader.readNumber(settings.GridFontSize);
    // Each value has a heading line before it, and the order is that of the writer.
    for (double *value : {&settings.EditMode, &settings.BackgroundFlag, &settings.WindowArrangement}) {
        reader.skipLine();
        reader.readNumber(*value);
    }
    reader.skipLine();
    reader.readLine(settings.PdfProgramPath);
    // Passes the heading of the whole layout section; the heading of each table is skipped in
    // readTableLayouts.
    reader.skipLine();
    readTableLayouts(reader, settings);
    reader.skipLine();
    for (float &value : settings.Autowerte)
        reader.readSingle(value);
    reader.skipLine();
    // Runs even when the reader met problems, so an Autowert still at 0 gets its standard value
    // then too.
    applyAfterRead(state, settings);
    return reader.problems();
}

std::optional<FileFailure> WriteConfigModuleSettings(const ProgramState &state,
                                                     const ConfigModuleSettings &settings)
{
    return DataFile::write(ConfigModuleSettingsPath(state), ConfigModuleSettingsBytes(settings));
}

QByteArray ConfigModuleSettingsBytes(const ConfigModuleSettings &settings)
{
    LineFileWriter writer;
    writer.text(QStringLiteral("TARVIN\u00AE/BRESOL-FT - Setup - Konfigurations-Modul"));
    writer.text(QStringLiteral("2017_12_09"));
    writer.text(QStringLiteral("-------- Schriftgroesse in den Tabellen"));
    writer.quotedNumber(settings.GridFontSize);
    writer.text(QStringLiteral("-------- Tabellen-EditierMode"));
    writer.quotedNumber(settings.EditMode);
    writer.text(QStringLiteral("-------- Hintergrundfarbe ein=0/aus(grau)=1"));
    writer.quotedNumber(settings.BackgroundFlag);
    writer.text(QStringLiteral("-------- Fensteranordnung aus=0/oben links=1/maximal=2"));
    writer.quotedNumber(settings.WindowArrangement);
    writer.text(QStringLiteral("-------- Acrobat-Pfad"));
    // The path has to stay on one line, since a line break in it would shift everything the parser
    // reads after it.
    writer.text(TrimBlanks(SingleLine(settings.PdfProgramPath)));
    writer.text(QStringLiteral("-------- Individuelles Layout der DB-Tabellen (Breite, Position, Splitter)---------"));
    writeTableLayouts(writer, settings);
    writer.text(QStringLiteral("-------- C310 - Autowerte ---------"));
    // The values are floats: written with double precision, 0.09 would carry its conversion error
    // along, as 0.0900000036.
    for (const float value : settings.Autowerte)
        writer.quotedNumber(value, NumberPrecision::Single);
    writer.text(QStringLiteral("-------- E N D -------------"));
    return writer.bytes();
}

} // namespace tarvin
