/*
 * Reads and writes the user list as a sequence of protected records. ReadUserFiles takes the
 * current file if there is one; otherwise it converts the older file and writes the result in the
 * current format. Both parsers fill the caller's list in place and share readUsers, while
 * UserFileBytes produces the same order of records for writing. A change to the record order must
 * therefore be made in readUsers or ParseUserFile and in UserFileBytes together. Failures are
 * shown through the prompter and also returned in the result.
 */
#include "userlist.h"

#include "common/datafile.h"
#include "protectedrecordreader.h"
#include "protectedrecordwriter.h"

namespace tarvin {
namespace {

// What the suite's runtime reports for a count that is no 16-bit whole number.
constexpr int kTypeMismatchError = 13;

QString olderFile(const ProgramState &state) { return state.DataRoot + QStringLiteral("QZ_INIT\\tarvin_00.cfg"); }

FileProblem notFound(const DataFile::ReadResult &file)
{
    return {file.nativePath, 0, QStringLiteral("file not found")};
}

// Everything after the count depends on it, so a count that cannot be taken ends
// the reading like a damaged record.
void readCount(ProtectedRecordReader &reader, UserList &list)
{
    QString text;
    if (!reader.readTextA(text))
        return;
    // toShort fails for text that is no number and for values outside 16 bits: "12" is taken,
    // "40000" is refused.
    bool ok = false;
    const qint16 count = text.toShort(&ok);
    if (!ok) {
        reader.refuseLastRecord(kTypeMismatchError,
                                QStringLiteral("holds no user count from -32768 to 32767"));
        return;
    }
    list.UserCount = count;
    // Makes room before readUsers asks for user(i) up to this count.
    list.holdUsers(count);
}

// The records both file formats share, from the rights of the first user to MultiUserMode.
void readUsers(ProtectedRecordReader &reader, UserList &list, int count)
{
    // The records are grouped by kind, not by user. With two users the file holds all rights of
    // user 1, all rights of user 2, then the three texts of user 1 and the three of user 2. The
    // list must already hold count users.
    for (int i = 1; i <= count; ++i) {
        for (VariantValue &rights : list.user(i).UserRights)
            reader.readVariant(rights);
    }
    for (int i = 1; i <= count; ++i) {
        User &user = list.user(i);
        // The file order is UserField2, UserField1, UserName; UserFileBytes writes the same order.
        reader.readTextA(user.UserField2);
        reader.readTextA(user.UserField1);
        reader.readTextA(user.UserName);
    }
    reader.readTextB(list.UserListText);
    // Steps over the record that UserFileBytes writes with writeEmpty; without it the options
    // would be read one record too early.
    reader.skipRecord();
    for (qint16 &option : list.UserOption)
        reader.readBareInt16(option);
    reader.readVariant(list.MultiUserMode);
}

// Only a stop for damage sets the error number, while a problem of any kind is added to the list.
// reportDamage goes by the number and so shows nothing for other problems.
ReadUserFilesResult parsed(const ProtectedRecordReader &reader)
{
    ReadUserFilesResult result;
    if (reader.stop() == ProtectedRecordReader::Stop::Damaged)
        result.damagedRecordError = reader.errorNumber();
    if (reader.problem())
        result.problems << *reader.problem();
    return result;
}

void reportDamage(const ReadUserFilesResult &result, Prompter &prompter)
{
    if (result.damagedRecordError == 0)
        return;
    // last() needs at least one entry, so a result with an error number must also carry its
    // problem.
    prompter.inform(kErrorTitle,
                    QStringLiteral("%1 : TARVIN-Error unknown\n%2")
                        .arg(QString::number(result.damagedRecordError), result.problems.last().text()),
                    PromptIcon::Critical);
}

ReadUserFilesResult unreadable(const DataFile::ReadResult &file, Prompter &prompter)
{
    const FileProblem problem = file.problem();
    prompter.inform(kErrorTitle,
                    QStringLiteral("53 : Program configuration was not successful - CFG-Files are missing\n")
                        + problem.text(),
                    PromptIcon::Critical);
    return {true, 0, {problem}};
}

// Runs when the current file is missing. If the older one is missing too, the result names both
// files; if it can be read, its list is written as the current file, so the next ReadUserFiles
// finds that and need not convert again.
ReadUserFilesResult convertOlderFile(const ProgramState &state, const TextScrambler &scrambler,
                                     UserList &list, Prompter &prompter,
                                     const DataFile::ReadResult &current)
{
    const auto older = DataFile::read(olderFile(state));
    if (older.missing()) {
        prompter.inform(QStringLiteral("TARVIN: Hinweis "),
                        QStringLiteral("Benutzerverwaltung nicht korrekt!\n") + current.nativePath,
                        PromptIcon::Warning);
        return {true, 0, {notFound(current), notFound(older)}};
    }
    if (!older.ok())
        return unreadable(older, prompter);
    ReadUserFilesResult result = ParseOlderUserFile(older.bytes, older.nativePath, scrambler, list);
    // Comes before a write failure is added to the problems, because reportDamage shows the last
    // one and that has to be the damaged record.
    reportDamage(result, prompter);
    if (const auto failure = WriteUserFile(state, scrambler, list)) {
        prompter.inform(kErrorTitle, failure->text(), PromptIcon::Critical);
        result.problems << FileProblem{failure->path, 0, failure->reason};
    }
    return result;
}

} // namespace

// The mode is stored as a variant and compared as a number; any value other than 1 counts as
// single-user.
bool IsMultiUser(const UserList &list)
{
    return VariantNumber(list.MultiUserMode) == 1;
}

// The folder name is appended without a separator, so DataRoot must end with one.
QString UserFilePath(const ProgramState &state)
{
    return state.DataRoot + QStringLiteral("QZ_INIT\\tarvin_10.cfg");
}

UserList::UserList() : m_users(kMinimumUsers) {}

// Users are numbered from 1, so user(1) is the first element of m_users. The range is checked by
// Q_ASSERT, which does nothing in release builds; callers make room with holdUsers first.
User &UserList::user(int i)
{
    Q_ASSERT(i >= 1 && i <= m_users.size());
    return m_users[i - 1];
}

const User &UserList::user(int i) const
{
    Q_ASSERT(i >= 1 && i <= m_users.size());
    return m_users[i - 1];
}

// Grows the storage but does not shrink it, so users beyond a reduced count keep their data and
// reappear when the count is raised again.
void UserList::holdUsers(qint16 count)
{
    if (count > m_users.size())
        m_users.resize(count);
}

ReadUserFilesResult ReadUserFiles(const ProgramState &state, const TextScrambler &scrambler,
                                  UserList &list, Prompter &prompter)
{
    const auto current = DataFile::read(UserFilePath(state));
    // Only a missing file leads to the older one. A file that exists but cannot be read is
    // reported, and the older file is not consulted.
    if (current.missing())
        return convertOlderFile(state, scrambler, list, prompter, current);
    if (!current.ok())
        return unreadable(current, prompter);
    ReadUserFilesResult result = ParseUserFile(current.bytes, current.nativePath, scrambler, list);
    reportDamage(result, prompter);
    return result;
}

ReadUserFilesResult ParseUserFile(const QByteArray &bytes, const QString &path, const TextScrambler &scrambler,
                                  UserList &list)
{
    ProtectedRecordReader reader(bytes, path, scrambler);
    readCount(reader, list);
    // Uses the count that readCount has just stored, so the two calls cannot be swapped.
    readUsers(reader, list, list.UserCount);
    for (qint16 &surchargeSwitch : list.SurchargeSwitch)
        reader.readBareInt16(surchargeSwitch);
    return parsed(reader);
}

// The older format has no count record, so the number of users is fixed at kMinimumUsers, which
// the constructor has already made room for. It has no surcharge switches either; those in the
// list keep their values.
ReadUserFilesResult ParseOlderUserFile(const QByteArray &bytes, const QString &path,
                                       const TextScrambler &scrambler, UserList &list)
{
    ProtectedRecordReader reader(bytes, path, scrambler);
    readUsers(reader, list, UserList::kMinimumUsers);
    list.UserCount = UserList::kMinimumUsers;
    return parsed(reader);
}

std::optional<FileFailure> WriteUserFile(const ProgramState &state, const TextScrambler &scrambler,
                                         UserList &list)
{
    return DataFile::write(UserFilePath(state), UserFileBytes(scrambler, list));
}

// The list is not const because writing can change it: a count of 0 becomes 1 in memory as well as
// in the file, and missing users are added as default entries.
QByteArray UserFileBytes(const TextScrambler &scrambler, UserList &list)
{
    if (list.UserCount == 0)
        list.UserCount = 1;
    // The count may have been raised without making room, and the loops below ask for every user
    // up to it.
    list.holdUsers(list.UserCount);
    ProtectedRecordWriter writer(scrambler);
    writer.writeTextA(QString::number(list.UserCount));
    for (int i = 1; i <= list.UserCount; ++i) {
        for (const VariantValue &rights : list.user(i).UserRights)
            writer.writeVariant(rights);
    }
    for (int i = 1; i <= list.UserCount; ++i) {
        const User &user = list.user(i);
        writer.writeTextA(user.UserField2);
        writer.writeTextA(user.UserField1);
        writer.writeTextA(user.UserName);
    }
    writer.writeTextB(list.UserListText);
    writer.writeEmpty();
    for (qint16 option : list.UserOption)
        writer.writeBareInt16(option);
    writer.writeVariant(list.MultiUserMode);
    // The switches come last, where ParseUserFile reads them after the records shared with the
    // older format.
    for (qint16 surchargeSwitch : list.SurchargeSwitch)
        writer.writeBareInt16(surchargeSwitch);
    return writer.bytes();
}

} // namespace tarvin
