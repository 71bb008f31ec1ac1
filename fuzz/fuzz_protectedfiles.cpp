// The input as the user file, the older user file (converted into a new user file)
// or the password table, unscrambled with the alphabets of a valid installation,
// read and written back as "users rewrite" does, three times.
#include "common/programstate.h"
#include "common/scriptedprompter.h"
#include "fuzzfiles.h"
#include "fuzztree.h"
#include "settings/passwordtable.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList files = fuzz::protectedFiles();
    const fuzz::PlacedInput input = fuzz::placeInput(data, size, files.size());
    const fuzz::FuzzTree tree;
    const InstallationSettings installation = tree.installation();
    const TextScrambler scrambler(installation);
    tree.write(files[input.choice], input.bytes);

    ProgramState state;
    state.DataRoot = tree.dataRoot();
    if (input.choice == fuzz::PasswordTableFile) {
        fuzz::checkRewriteIsStable(tree, {files[fuzz::PasswordTableFile]}, [&] {
            PasswordTable table;
            ReadPasswordTable(state, installation, scrambler, table);
            WritePasswordTable(state, scrambler, table);
        });
    } else {
        fuzz::checkRewriteIsStable(tree, {files[fuzz::UserFile]}, [&] {
            UserList list;
            ScriptedPrompter prompter;
            ReadUserFiles(state, scrambler, list, prompter);
            WriteUserFile(state, scrambler, list);
        });
    }
    return 0;
}
