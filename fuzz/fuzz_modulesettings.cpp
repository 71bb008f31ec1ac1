// The input as QZ_INIT\USER\config.cfi, read and written back as "settings
// rewrite" does, three times.
#include "common/programstate.h"
#include "fuzzfiles.h"
#include "fuzztree.h"
#include "settings/configmodulesettings.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::FuzzTree tree;
    tree.write(fuzz::moduleSettingsFile(), fuzz::placeInput(data, size, 1).bytes);

    fuzz::checkRewriteIsStable(tree, {fuzz::moduleSettingsFile()}, [&] {
        ProgramState state;
        state.DataRoot = tree.dataRoot();
        ConfigModuleSettings settings;
        ReadConfigModuleSettings(state, settings);
        WriteConfigModuleSettings(state, settings);
    });
    return 0;
}
