#pragma once

#include "common/filefailure.h"
#include "common/fileproblem.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

class Prompter;
struct CalcConfig;
struct CalcConfigFile;
struct ProgramState;

// The words of the question asked for a missing file (entries 53, 60, 61, 62 of
// block A01): "<fileMissing|folderMissing> <firm folder> <goOn>" under the title.
struct MissingFileQuestion
{
    QString title;
    QString fileMissing;
    QString folderMissing;
    QString goOn;
};

struct CalcConfigReadResult
{
    // A file was missing and the user chose not to go on: the read ended there.
    bool fallbackRequested = false;
    // What could not be read: missing or unreadable files, files that end early,
    // values outside their member's type.
    ReadProblems problems;
};

// An empty currency unit becomes "EUR", an empty decimal separator "," and an
// empty thousands separator ".".
void ApplyCurrencyStartValues(CalcConfig &config);

// Reads the six files of the active firm folder into the record. What a file does
// not hold keeps its value; a missing file asks whether to go on. Answered No, the read ends there with fallbackRequested.
// The closing steps (the currency defaults, WaehrungsKuerzel, the counts of field
// tables 15 and 16) apply in every case.
CalcConfigReadResult ReadCalcConfig(const ProgramState &state, CalcConfig &config,
                                    const MissingFileQuestion &question, Prompter &prompter);

// ReadCalcConfig, and when the user chose not to go on in another folder than
// QZ_FIRM01, selects QZ_FIRM01 and reads that instead. The problems of both reads
// are returned; fallbackRequested stays set only when QZ_FIRM01 itself was refused.
CalcConfigReadResult ReadCalcConfigForFirm(ProgramState &state, CalcConfig &config,
                                           const MissingFileQuestion &question, Prompter &prompter);

// ReadCalcConfig on the files' bytes, without questions, in three steps: the start
// (two values of file 3 that a firm whose file 3 is missing must not inherit become
// 0), each file in the order of CalcConfigFiles() (path names it in the problems; a
// missing file is read as no bytes, and its problems say nothing), and the closing
// steps, which apply however many files were read.
void StartCalcConfigRead(CalcConfig &config);
ReadProblems ParseCalcConfigFile(const CalcConfigFile &file, const QByteArray &bytes, const QString &path,
                                 CalcConfig &config);
void FinishCalcConfigRead(CalcConfig &config);

// Writes the six files, each replaced as a whole with its layout's bytes; the
// values the files always hold are assigned into the record. On the first file
// that cannot be written the writing stops: the files before it stay written, it
// and those after it keep their old content, and its failure is returned.
std::optional<FileFailure> WriteCalcConfig(const ProgramState &state, CalcConfig &config);

// Tells the user that WriteCalcConfig stopped at the file of failure, and what
// that means for the six files.
void ReportCalcConfigWriteFailure(Prompter &prompter, const FileFailure &failure);

} // namespace tarvin
