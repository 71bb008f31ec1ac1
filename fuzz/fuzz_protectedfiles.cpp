// The input as the user file, the older user file (converted into a new user file)
// or the password table, unscrambled with the alphabets of a valid installation,
// read and written back as "users rewrite" does, three times.
#include "fuzzfiles.h"
#include "fuzzinput.h"
#include "settings/passwordtable.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"

#include <utility>

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList files = fuzz::protectedFiles();
    static const TextScrambler scrambler(fuzz::installation());
    const fuzz::PlacedInput input = fuzz::placeInput(data, size, files.size());
    if (input.choice == fuzz::PasswordTableFile) {
        const QString &file = files[fuzz::PasswordTableFile];
        fuzz::checkRewriteIsStable({file}, {input.bytes}, [&](const QList<QByteArray> &bytes) {
            PasswordTable table;
            ParsePasswordTable(bytes.first(), file, scrambler, table);
            return QList<QByteArray>{PasswordTableBytes(scrambler, table)};
        });
        return 0;
    }
    // The older file is read only while there is no user file: by the first rewrite.
    bool older = input.choice == fuzz::OlderUserFile;
    fuzz::checkRewriteIsStable({files[fuzz::UserFile]}, {input.bytes}, [&](const QList<QByteArray> &bytes) {
        UserList list;
        if (std::exchange(older, false))
            ParseOlderUserFile(bytes.first(), files[fuzz::OlderUserFile], scrambler, list);
        else
            ParseUserFile(bytes.first(), files[fuzz::UserFile], scrambler, list);
        return QList<QByteArray>{UserFileBytes(scrambler, list)};
    });
    return 0;
}
