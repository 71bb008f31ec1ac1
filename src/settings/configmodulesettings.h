#pragma once

#include "common/filefailure.h"
#include "common/fileproblem.h"
#include "common/indexedarray.h"
#include "common/programstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

// The configuration program's own settings, kept in QZ_INIT\USER\config.cfi.
struct ConfigModuleSettings
{
    // The column layout of one master-data table; the program keeps the table's
    // number and the positions only to write them back.
    struct TableColumn
    {
        double Width = 0;
        qint16 Position = 0;
        bool operator==(const TableColumn &) const = default;
    };
    struct TableLayout
    {
        double Number = 0;
        IndexedArray<TableColumn, 1, 30> Columns;
        bool operator==(const TableLayout &) const = default;
    };

    // The file's font size choice; the grids use ProgramState::GridFontSize, which
    // each read sets from it, so a screen that changes the font size sets both
    // before writing. 2 until a file says otherwise, as at start-up.
    double GridFontSize = 2;
    double EditMode = 0;       // 2 after every read
    double BackgroundFlag = 0; // 1 after every read
    double WindowArrangement = 0; // 0 = off, 1 = top left, 2 = maximised
    QString PdfProgramPath;
    IndexedArray<TableLayout, 1, 16> TabellenLayout; // by TabellenNr
    IndexedArray<float, 1, 15> Autowerte;            // of the machine-cost screen

    bool operator==(const ConfigModuleSettings &) const = default;
};

// DataRoot + "QZ_INIT\\USER\\config.cfi", in the suite's form.
QString ConfigModuleSettingsPath(const ProgramState &state);

// Every Autowert that is 0 takes the machine-cost screen's standard value.
void ApplyDefaultAutowerte(ConfigModuleSettings &settings);

// Reads QZ_INIT\USER\config.cfi. A file (or folder) that is missing or cannot be
// read changes nothing. Otherwise every value the file holds is taken, an
// Autowert of 0 takes its default, BackgroundFlag becomes 1 and EditMode 2, and
// state.GridFontSize takes GridFontSize rounded into 0..2. Returns what could not
// be read; the desktop program logs it and goes on without a word.
ReadProblems ReadConfigModuleSettings(ProgramState &state, ConfigModuleSettings &settings);
// ReadConfigModuleSettings on the bytes of a file that is there; path names the
// file in the problems.
ReadProblems ParseConfigModuleSettings(const QByteArray &bytes, const QString &path, ProgramState &state,
                                       ConfigModuleSettings &settings);

// Replaces QZ_INIT\USER\config.cfi with ConfigModuleSettingsBytes; a failure
// leaves the old file whole.
std::optional<FileFailure> WriteConfigModuleSettings(const ProgramState &state,
                                                     const ConfigModuleSettings &settings);
// The file's 1022 lines. A line break in the PDF program path becomes a blank, so
// that the path keeps its one line.
QByteArray ConfigModuleSettingsBytes(const ConfigModuleSettings &settings);

} // namespace tarvin
