// The input as QZ_INIT\folder.cfg, read and written back as "folders rewrite"
// does, three times.
#include "common/foldertable.h"
#include "common/programstate.h"
#include "fuzzfiles.h"
#include "fuzzinput.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString file = fuzz::folderTableFile();
    fuzz::checkRewriteIsStable({file}, {fuzz::placeInput(data, size, 1).bytes}, [](const QList<QByteArray> &bytes) {
        ProgramState state;
        ParseFolderTable(bytes.first(), file, state);
        return QList<QByteArray>{FolderTableBytes(state)};
    });
    return 0;
}
