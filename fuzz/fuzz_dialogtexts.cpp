// The input as one block file of the dialog texts (numbered lines, two-index
// lines, the FTConfig items, the ftdial line lists) or as fttable, in either
// language; the other files of the language are missing.
#include "calcconfig/calcconfig.h"
#include "common/programstate.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtextfiles.h"
#include "fuzzfiles.h"
#include "fuzztree.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList files = fuzz::dialogTextFiles();
    const fuzz::PlacedInput input = fuzz::placeInput(data, size, files.size());
    const fuzz::FuzzTree tree;
    const QString &file = files[input.choice];
    tree.write(file, input.bytes);

    ProgramState state;
    state.DataRoot = tree.dataRoot();
    state.LanguageSuffix = file.right(4); // ".GER" or ".ENG"
    DialogTextCatalogue catalogue;
    CalcConfig config;
    LoadDialogTexts(state, catalogue, config);
    return 0;
}
