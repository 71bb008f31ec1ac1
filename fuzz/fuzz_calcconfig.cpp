// The input as one of the six configuration files of a firm folder whose other
// files are missing (the read goes on past them), read and written back as
// "config rewrite" does, three times.
#include "calcconfig/calcconfig.h"
#include "calcconfig/calcconfigfiles.h"
#include "common/foldertable.h"
#include "common/programstate.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/missingfilequestion.h"
#include "fuzzfiles.h"
#include "fuzztree.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList files = fuzz::calcConfigFiles();
    const fuzz::PlacedInput input = fuzz::placeInput(data, size, files.size());
    const fuzz::FuzzTree tree;
    tree.write(files[input.choice], input.bytes);

    fuzz::checkRewriteIsStable(tree, files, [&] {
        ProgramState state;
        state.DataRoot = tree.dataRoot();
        SelectFirmFolder(state);
        CalcConfig config;
        ScriptedPrompter prompter(PromptAnswer::Yes);
        ReadCalcConfig(state, config, MissingConfigFileQuestion(DialogTextCatalogue()), prompter);
        WriteCalcConfig(state, config, prompter);
    });
    return 0;
}
