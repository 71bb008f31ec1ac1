/*
 * Builds the paths, relative to the data root, that name fuzz inputs in findings and pick files
 * for seeds. Most come from the program's own path functions, run on a state without a data root;
 * a few are literals. A path's index in its list is the choice that the seed maker writes as the
 * leading byte and placeInput() reads back, so reordering a list sends existing seeds to other
 * files.
 */
#include "fuzzfiles.h"

#include "calcconfig/calcconfiglayouts.h"
#include "common/foldertable.h"
#include "common/programstate.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtextfiles.h"
#include "materialimport/importsource.h"
#include "settings/configmodulesettings.h"
#include "settings/passwordtable.h"
#include "settings/userlist.h"

namespace tarvin::fuzz {
namespace {

// A state without a data root gives the paths relative to it.
ProgramState relativeState()
{
    ProgramState state;
    SelectFirmFolder(state);
    return state;
}

} // namespace

// Keeps the order of CalcConfigFiles(), because the seed maker parses path i with layout i.
QStringList calcConfigFiles()
{
    QStringList paths;
    for (const CalcConfigFile &file : CalcConfigFiles())
        paths << relativeState().FirmFolderPath + QStringLiteral("\\firmdata\\") + file.fileName;
    return paths;
}

QStringList protectedFiles()
{
    const ProgramState state = relativeState();
    // The values of ProtectedFile index this list, so both must keep the same order.
    return {UserFilePath(state), QStringLiteral("QZ_INIT\\tarvin_00.cfg"), PasswordTablePath(state)};
}

QStringList dialogTextFiles()
{
    QStringList paths;
    // With n blocks, GER block i has index i, GER fttable n and ENG block i n + 1 + i.
    for (const QString &suffix : {QStringLiteral(".GER"), QStringLiteral(".ENG")}) {
        ProgramState state = relativeState();
        state.LanguageSuffix = suffix;
        for (const DialogBlockLayout &block : DialogTextCatalogue::blocks())
            paths << DialogFolder(state) + QString(block.key) + suffix;
        paths << DialogFolder(state) + QStringLiteral("fttable") + suffix;
    }
    return paths;
}

QString folderTableFile() { return FolderTablePath(relativeState()); }
QString moduleSettingsFile() { return ConfigModuleSettingsPath(relativeState()); }
QString installationFile() { return QStringLiteral("QZ_INIT\\installation.cfg"); }
QString pathFile() { return QStringLiteral("TARVIN-Path.cfg"); }
QString priceListWorkbook() { return ImportSourcePath(relativeState(), false, false); }
QString fixedWidthPriceList() { return ImportSourcePath(relativeState(), true, false); }

QList<TargetFiles> fileTargets()
{
    // The seed maker adds a leading choice byte only where a target has several paths.
    return {
        {QStringLiteral("calcconfig"), calcConfigFiles()},
        {QStringLiteral("foldertable"), {folderTableFile()}},
        {QStringLiteral("modulesettings"), {moduleSettingsFile()}},
        {QStringLiteral("installation"), {installationFile()}},
        {QStringLiteral("protectedfiles"), protectedFiles()},
        {QStringLiteral("dialogtexts"), dialogTextFiles()},
        {QStringLiteral("datapath"), {pathFile()}},
    };
}

} // namespace tarvin::fuzz
