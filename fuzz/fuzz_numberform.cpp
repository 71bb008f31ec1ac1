// The input as the text of an item of the line files. A number the prefix parser
// takes is written back as the files hold it and must read back to the digits
// the written form keeps.
#include "common/numberform.h"
#include "common/windows1252.h"

#include <cmath>
#include <limits>

using namespace tarvin;

namespace {

// Values at the very ends of the range may round past them when written; they
// are left out of the check.
template<typename T>
void checkWrittenForm(T value, NumberPrecision precision, double tolerance)
{
    const double magnitude = std::fabs(double(value));
    if (magnitude < 1e3 * double(std::numeric_limits<T>::min())
        || magnitude > 1e-3 * double(std::numeric_limits<T>::max()))
        return;
    const QString written = NumberForm::toInvariant(value, precision);
    const std::optional<double> back = NumberForm::parsePrefix(written);
    if (!back || std::fabs(*back - double(value)) > tolerance * magnitude)
        qFatal("%.17g is written as %s, which reads back as %.17g", double(value),
               qPrintable(written), back ? *back : std::nan(""));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Windows1252::decode(QByteArrayView(data, qsizetype(size)));
    const std::optional<double> number = NumberForm::parsePrefix(text);
    if (!number)
        return 0;
    if (!std::isfinite(*number))
        qFatal("the prefix parser gave %f", *number);
    NumberForm::toInt16(*number);
    NumberForm::toInt32(*number);
    checkWrittenForm(*number, NumberPrecision::Double, 1e-14);
    if (const std::optional<float> single = NumberForm::toSingle(*number))
        checkWrittenForm(*single, NumberPrecision::Single, 1e-6);
    return 0;
}
