#pragma once

#include "common/filefailure.h"
#include "common/fileproblem.h"
#include "common/indexedarray.h"
#include "common/programstate.h"
#include "common/prompter.h"
#include "common/variantrecord.h"
#include "textscrambler.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tarvin {

// One user of the suite's user list.
struct User
{
    QString UserField1;
    QString UserField2;
    QString UserName;
    // Per firm folder f (1..10 = QZ_FIRM01..QZ_FIRM10): empty or 0 none, 1 R,
    // 2 R and W, 3 R, W and S; kept as read.
    IndexedArray<VariantValue, 1, 10> UserRights;

    bool operator==(const User &) const = default;
};

// The user list of QZ_INIT\tarvin_10.cfg, shared with the calculation program.
struct UserList
{
    // The older file format holds this many users; the storage never holds fewer.
    static constexpr qint16 kMinimumUsers = 100;

    UserList();

    qint16 UserCount = 0;
    QString UserListText;
    IndexedArray<qint16, 1, 2> UserOption;
    VariantValue MultiUserMode; // 1 = several users
    IndexedArray<qint16, 1, 5> SurchargeSwitch;

    // User i, 1 .. storedUsers().
    User &user(int i);
    const User &user(int i) const;
    int storedUsers() const { return int(m_users.size()); }
    // Grows the storage to users 1..count; a count the 16-bit UserCount cannot
    // hold cannot be asked for.
    void holdUsers(qint16 count);

    bool operator==(const UserList &) const = default;

private:
    QList<User> m_users;
};

struct ReadUserFilesResult
{
    // The user files cannot be read: the program ends once the message is closed.
    bool programMustEnd = false;
    // The number of the error the suite reports for the damaged record the reading
    // stopped at (its problem is the last one); 0 when there was none.
    int damagedRecordError = 0;
    // What went wrong, each naming the file.
    ReadProblems problems;
};

// MultiUserMode 1: every user row can be edited and the start menu offers the users.
bool IsMultiUser(const UserList &list);

QString UserFilePath(const ProgramState &state); // DataRoot + "QZ_INIT\tarvin_10.cfg"

// Reads QZ_INIT\tarvin_10.cfg; when it is missing, converts QZ_INIT\tarvin_00.cfg
// (100 users) and writes tarvin_10.cfg. A short file leaves what it does not hold
// unchanged, silently; a damaged record is reported and ends the reading of the
// file. Messages go through the prompter.
ReadUserFilesResult ReadUserFiles(const ProgramState &state, const TextScrambler &scrambler,
                                  UserList &list, Prompter &prompter);
// The reading of tarvin_10.cfg on its bytes, without a message; path names the file
// in the problems.
ReadUserFilesResult ParseUserFile(const QByteArray &bytes, const QString &path, const TextScrambler &scrambler,
                                  UserList &list);
// The same for the older tarvin_00.cfg, whose 100 users become UserCount.
ReadUserFilesResult ParseOlderUserFile(const QByteArray &bytes, const QString &path,
                                       const TextScrambler &scrambler, UserList &list);

// Replaces QZ_INIT\tarvin_10.cfg with UserFileBytes; a failure leaves the old file whole.
std::optional<FileFailure> WriteUserFile(const ProgramState &state, const TextScrambler &scrambler,
                                         UserList &list);
// The records of users 1..UserCount; a UserCount of 0 becomes 1 first.
QByteArray UserFileBytes(const TextScrambler &scrambler, UserList &list);

} // namespace tarvin
