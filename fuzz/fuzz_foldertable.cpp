// The input as QZ_INIT\folder.cfg, read and written back as "folders rewrite"
// does, three times.
#include "common/foldertable.h"
#include "common/programstate.h"
#include "fuzzfiles.h"
#include "fuzztree.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::FuzzTree tree;
    tree.write(fuzz::folderTableFile(), fuzz::placeInput(data, size, 1).bytes);

    fuzz::checkRewriteIsStable(tree, {fuzz::folderTableFile()}, [&] {
        ProgramState state;
        state.DataRoot = tree.dataRoot();
        ReadFolderTable(state);
        WriteFolderTable(state);
    });
    return 0;
}
