#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace tarvin {

// A member that holds whatever its last assignment gave it: a text after a file
// was read, a number after a grid edited it. An empty text until first set.
using NumberOrText = std::variant<QString, double>;

// One member of a record by its type, so that the line files, the command line
// tool and the screens can read and assign members without knowing the record.
using MemberRef = std::variant<double *, float *, qint16 *, qint32 *, QString *, NumberOrText *>;
using ConstMemberRef = std::variant<const double *, const float *, const qint16 *, const qint32 *,
                                    const QString *, const NumberOrText *>;

// Finds one member in a record, for changing it and for looking at it.
template<typename Record>
struct MemberAccess
{
    std::function<MemberRef(Record &)> ref;
    std::function<ConstMemberRef(const Record &)> cref;

    explicit operator bool() const { return bool(ref); }
};

// Both ways in from one accessor that takes the record as `auto &` and returns the
// member's address.
template<typename Record, typename Accessor>
MemberAccess<Record> MakeMemberAccess(Accessor accessor)
{
    return {accessor, accessor};
}

// The same member, for looking at it.
ConstMemberRef ConstMember(const MemberRef &member);

// The text a member is written as: numbers in the locale-independent form (7
// significant digits for a single), integers in decimal digits, texts unchanged.
QString MemberText(ConstMemberRef member);

// Assigns a text the way an item of the line files is read: a number through the
// locale-independent prefix parser, an integer then rounded (halves to even), a
// text or number-or-text member takes the text. False, and the member unchanged,
// when the number does not fit the member's type.
bool AssignMemberText(MemberRef member, QStringView text);

// How a value typed by an administrator fitted its member.
enum class ValueFit { Taken, NotANumber, OutOfRange };

// Assigns a value typed by an administrator, which must mean what it says: a
// number member takes only a whole number in the locale-independent form (an empty
// or blank text is 0), an integer member then its nearest integer (halves to even);
// a text or number-or-text member takes the text as it is. The member is unchanged
// unless the value was taken.
ValueFit AssignMemberValue(MemberRef member, const QString &text);

// The number a member holds; a text is read by the locale-independent prefix parser.
double MemberNumber(ConstMemberRef member);

// Assigns a number as a grid cell gives it: an integer member takes the nearest
// integer (halves to even), a single member the nearest single, a number-or-text
// member the number. False, and the member unchanged, when the number does not fit
// the member's type or the member holds texts only.
bool AssignMemberNumber(MemberRef member, double value);

} // namespace tarvin
