#include "memberref.h"

#include "numberform.h"

namespace tarvin {
namespace {

// The number is taken only when it fits the member's type.
template<typename T, typename Convert>
bool assignNumber(const QString &text, T *target, Convert convert)
{
    const auto number = NumberForm::parsePrefix(text);
    if (!number)
        return false;
    const std::optional<T> converted = convert(*number);
    if (!converted)
        return false;
    *target = *converted;
    return true;
}

std::optional<double> asDouble(double value) { return value; }

struct TextOf
{
    QString operator()(const double *value) const { return NumberForm::toInvariant(*value); }
    QString operator()(const float *value) const
    {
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

struct AssignFrom
{
    const QString &text;

    bool operator()(double *target) const { return assignNumber(text, target, asDouble); }
    bool operator()(float *target) const { return assignNumber(text, target, NumberForm::toSingle); }
    bool operator()(qint16 *target) const { return assignNumber(text, target, NumberForm::toInt16); }
    bool operator()(qint32 *target) const { return assignNumber(text, target, NumberForm::toInt32); }
    // A text or number-or-text member takes the text as it is.
    template<typename Text>
    bool operator()(Text *target) const
    {
        *target = text;
        return true;
    }
};

} // namespace

QString MemberText(ConstMemberRef member) { return std::visit(TextOf{}, member); }

bool AssignMemberText(MemberRef member, const QString &text)
{
    return std::visit(AssignFrom{text}, member);
}

} // namespace tarvin
