/*
 * Creates, reads and writes the password table and compares typed text with the two entries that
 * open the program. Reading and writing walk through the entries in the same order with one text
 * record each, so a file's records match the table by position alone. Texts are scrambled with
 * pair B on the way out and unscrambled on the way in. A missing file is first made from a new
 * table and then read like any other.
 */
#include "passwordtable.h"

#include "common/datafile.h"
#include "protectedrecordreader.h"
#include "protectedrecordwriter.h"

#include <QRandomGenerator>

namespace tarvin {
namespace {

PasswordTable newTable(const InstallationSettings &settings)
{
    PasswordTable table;
    // The upper bound of bounded is excluded, so 999 is the highest number. Every entry is filled
    // first; the two initial passwords then replace theirs.
    for (QString &entry : table.Entry)
        entry = QString::number(QRandomGenerator::global()->bounded(1, 1000)) + settings.PasswordFiller;
    table.Entry[50] = settings.InitialPassword50;
    table.Entry[70] = settings.InitialPassword70;
    return table;
}

} // namespace

QString PasswordTablePath(const ProgramState &state)
{
    return state.DataRoot + QStringLiteral("QZ_INIT\\tarvin_01.cfg");
}

ReadProblems ReadPasswordTable(const ProgramState &state, const InstallationSettings &settings,
                               const TextScrambler &scrambler, PasswordTable &table)
{
    if (!DataFile::exists(PasswordTablePath(state))) {
        // Should the file not be written, the new table still holds for this run.
        table = newTable(settings);
        if (const auto failure = WritePasswordTable(state, scrambler, table))
            return {FileProblem{failure->path, 0, failure->reason}};
    }
    // A table just written is read back too, so the caller gets what the file really holds.
    const auto file = DataFile::read(PasswordTablePath(state));
    if (!file.ok())
        return {file.problem()};
    return ParsePasswordTable(file.bytes, file.nativePath, scrambler, table);
}

ReadProblems ParsePasswordTable(const QByteArray &bytes, const QString &path, const TextScrambler &scrambler,
                                PasswordTable &table)
{
    // One reader serves all entries, as it carries the place in the file. Once it stops, the
    // remaining calls change nothing, so the loop needs no exit.
    ProtectedRecordReader reader(bytes, path, scrambler);
    for (QString &entry : table.Entry)
        reader.readTextB(entry);
    if (!reader.problem())
        return {};
    return {*reader.problem()};
}

std::optional<FileFailure> WritePasswordTable(const ProgramState &state, const TextScrambler &scrambler,
                                              const PasswordTable &table)
{
    return DataFile::write(PasswordTablePath(state), PasswordTableBytes(scrambler, table));
}

QByteArray PasswordTableBytes(const TextScrambler &scrambler, const PasswordTable &table)
{
    ProtectedRecordWriter writer(scrambler);
    for (const QString &entry : table.Entry)
        writer.writeTextB(entry);
    return writer.bytes();
}

QString NewPasswordProblem(const InstallationSettings &settings, const QString &password)
{
    // The length is counted before any character is looked at, so an empty password is refused
    // here.
    if (password.size() < 4 || password.size() > 8)
        return QStringLiteral("an access password has 4 to 8 characters, not %1").arg(password.size());
    for (const QChar c : password) {
        // A character that scrambling drops would leave a shorter entry in the file, and the
        // password as typed would no longer match it.
        if (!settings.ScramblerPlainB.contains(c))
            return QStringLiteral("the character '%1' cannot be stored in the password table").arg(c);
    }
    return {};
}

bool PasswordOpensProgram(const PasswordTable &table, const QString &typed)
{
    // The comparison is exact, with upper and lower case kept apart.
    const auto opens = [&](const QString &entry) { return !entry.isEmpty() && entry == typed; };
    return opens(table.Entry[50]) || opens(table.Entry[70]);
}

} // namespace tarvin
