/*
 * Moves values between record members of several types and plain text or numbers. A member
 * reference holds a pointer to one of these types, and each public function hands std::visit a
 * function object whose overloads handle them. Numbers pass through assignConverted, so one that
 * does not fit leaves the member as it was. Text from files goes through parsePrefix, while typed
 * text goes through parseInvariant and reports why it was refused. The references own nothing, so
 * the record has to outlive them.
 */
#include "memberref.h"

#include "numberform.h"

namespace tarvin {
namespace {

// The number is taken only when it fits the member's type.
template<typename T, typename Convert>
bool assignConverted(double value, T *target, Convert convert)
{
    // Converted into a temporary first, so the target is written only on success: 40000 for a
    // qint16 returns false and changes nothing.
    const std::optional<T> converted = convert(value);
    if (!converted)
        return false;
    *target = *converted;
    return true;
}

template<typename T, typename Convert>
bool assignNumber(QStringView text, T *target, Convert convert)
{
    const auto number = NumberForm::parsePrefix(text);
    return number && assignConverted(*number, target, convert);
}

// Gives double the same optional-returning form as the narrowing conversions, so it can share
// their templates; it refuses nothing.
std::optional<double> asDouble(double value) { return value; }

struct TextOf
{
    QString operator()(const double *value) const { return NumberForm::toInvariant(*value); }
    QString operator()(const float *value) const
    {
        // The float widens to double in this call, which would show 0.1f as 0.100000001490116;
        // Single passes on the precision it came from.
        return NumberForm::toInvariant(*value, NumberPrecision::Single);
    }
    QString operator()(const qint16 *value) const { return QString::number(*value); }
    QString operator()(const qint32 *value) const { return QString::number(*value); }
    QString operator()(const QString *value) const { return *value; }
    QString operator()(const NumberOrText *value) const
    {
        if (const auto *number = std::get_if<double>(value))
            return (*this)(number);
        return std::get<QString>(*value);
    }
};

// The four numeric overloads win for their exact types, and the template takes the rest. A
// NumberOrText member therefore holds text after this, even for "12".
struct AssignFrom
{
    QStringView text;

    bool operator()(double *target) const { return assignNumber(text, target, asDouble); }
    bool operator()(float *target) const { return assignNumber(text, target, NumberForm::toSingle); }
    bool operator()(qint16 *target) const { return assignNumber(text, target, NumberForm::toInt16); }
    bool operator()(qint32 *target) const { return assignNumber(text, target, NumberForm::toInt32); }
    // A text or number-or-text member takes the text as it is.
    template<typename Text>
    bool operator()(Text *target) const
    {
        *target = text.toString();
        return true;
    }
};

struct AssignTyped
{
    const QString &text;

    template<typename Number>
    ValueFit operator()(Number *target) const
    {
        // A blank entry counts as 0 for a numeric member instead of being refused.
        const std::optional<double> number =
            text.trimmed().isEmpty() ? std::optional<double>(0.0) : NumberForm::parseInvariant(text);
        if (!number)
            return ValueFit::NotANumber;
        // The text is a number by now, so a refusal here can only mean the range: for a qint16,
        // "40000" is OutOfRange.
        return AssignMemberNumber(target, *number) ? ValueFit::Taken : ValueFit::OutOfRange;
    }
    // The constraint makes this overload win over the unconstrained one above for text members,
    // which take the entry untrimmed and unparsed.
    template<typename Text>
        requires std::same_as<Text, QString> || std::same_as<Text, NumberOrText>
    ValueFit operator()(Text *target) const
    {
        *target = text;
        return ValueFit::Taken;
    }
};

struct NumberOf
{
    template<typename Number>
    double operator()(const Number *value) const
    {
        return double(*value);
    }
    // Text counts with the number it begins with, or 0 when there is none.
    double operator()(const QString *value) const { return NumberForm::parsePrefix(*value).value_or(0); }
    double operator()(const NumberOrText *value) const
    {
        if (const auto *number = std::get_if<double>(value))
            return *number;
        // The text alternative follows the same rule as a QString member.
        return (*this)(&std::get<QString>(*value));
    }
};

struct AssignNumber
{
    double value;

    bool operator()(double *target) const { return assignConverted(value, target, asDouble); }
    bool operator()(float *target) const { return assignConverted(value, target, NumberForm::toSingle); }
    bool operator()(qint16 *target) const { return assignConverted(value, target, NumberForm::toInt16); }
    bool operator()(qint32 *target) const { return assignConverted(value, target, NumberForm::toInt32); }
    // A plain text member refuses a number, whereas NumberOrText switches to its number
    // alternative.
    bool operator()(QString *) const { return false; }
    bool operator()(NumberOrText *target) const
    {
        *target = value;
        return true;
    }
};

} // namespace

ConstMemberRef ConstMember(const MemberRef &member)
{
    // Each pointer gains const on its way into the other variant; the value itself is not copied.
    return std::visit([](auto *value) -> ConstMemberRef { return value; }, member);
}

QString MemberText(ConstMemberRef member) { return std::visit(TextOf{}, member); }

bool AssignMemberText(MemberRef member, QStringView text)
{
    return std::visit(AssignFrom{text}, member);
}

ValueFit AssignMemberValue(MemberRef member, const QString &text)
{
    return std::visit(AssignTyped{text}, member);
}

double MemberNumber(ConstMemberRef member) { return std::visit(NumberOf{}, member); }

bool AssignMemberNumber(MemberRef member, double value)
{
    return std::visit(AssignNumber{value}, member);
}

} // namespace tarvin
