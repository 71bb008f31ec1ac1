// The input as one block file of the dialog texts (numbered lines, two-index
// lines, the FTConfig items, the ftdial line lists) or as fttable, in either
// language; the other files of the language are missing.
#include "calcconfig/calcconfig.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtextfiles.h"
#include "fuzzfiles.h"
#include "fuzzinput.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList files = fuzz::dialogTextFiles();
    const fuzz::PlacedInput input = fuzz::placeInput(data, size, files.size());
    // The file name without the language suffix names the block, or fttable.
    const QString key = files[input.choice].section(QLatin1Char('\\'), -1).chopped(4);
    const DialogBlockLayout *block = DialogTextCatalogue::layout(key);

    DialogTextCatalogue catalogue;
    CalcConfig config;
    if (!block) {
        ParseFieldTableDefaults(input.bytes, catalogue, config);
    } else {
        ParseDialogBlock(*block, input.bytes, catalogue);
        catalogue.setSearchTexts();
    }
    return 0;
}
