// The input as a line of the fixed-width price list with the column borders and
// prefixes of the import definition (fixedwidthinput.h): the line split into its
// ten fields, routed by the prefixes, and the key of its item number. A field that
// is not the line's text at its borders, cut only at the line's end, is a finding
// as much as a crash.
#include "calcconfig/calcconfig.h"
#include "fixedwidthinput.h"
#include "materialimport/importdefinition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace tarvin;

namespace {

// Where the borders of a field lie on a line, counted from 1 as the definition
// counts them: a start of 0 takes the first character up to end + 1.
struct Borders
{
    double first;
    double last;
};

std::optional<Borders> bordersOf(double start, qint16 end)
{
    // A fraction counts as its whole part; a start that is no position takes nothing.
    if (std::isnan(start) || start < 0)
        return std::nullopt;
    const double whole = std::trunc(start);
    if (whole == 0)
        return end == 0 ? std::nullopt : std::optional<Borders>({1, end + 1.0});
    return Borders{whole, double(end)};
}

void checkField(const QString &line, const QString &field, int number, double start, qint16 end)
{
    const auto fail = [&](const char *what) {
        qFatal("field %d (start %.17g, end %d) of the line \"%s\" (%lld characters) %s: \"%s\"", number, start,
               int(end), qPrintable(line), qlonglong(line.size()), what, qPrintable(field));
    };
    const std::optional<Borders> borders = bordersOf(start, end);
    // The line's characters within the borders: none when the start lies beyond the
    // line or the end before the start.
    const double last = borders ? std::min(borders->last, double(line.size())) : 0;
    const qsizetype within = borders && borders->first <= last ? qsizetype(last - borders->first + 1) : 0;
    if (within == 0) {
        if (!field.isEmpty())
            fail("holds characters where its borders take none");
        return;
    }
    const qsizetype from = qsizetype(borders->first) - 1;
    if (field.size() != within)
        fail("is not as long as what lies within its borders");
    if (QStringView(line).sliced(from, within) != field)
        fail("is not the text at its borders");
}

// The table each prefix setting routes to, as the router itself gives it for a
// definition with that prefix alone.
std::array<std::optional<ImportTarget>, 6> routeOfEachPrefix()
{
    std::array<std::optional<ImportTarget>, 6> routes;
    for (size_t i = 0; i < routes.size(); ++i) {
        fuzz::FixedWidthInput alone;
        alone.prefixes[i] = QStringLiteral("K");
        CalcConfig definition;
        alone.applyTo(definition);
        routes[i] = RouteImportRow(definition, u"K");
        if (!routes[i])
            qFatal("the prefix setting %zu alone routes nothing", i + 1);
    }
    return routes;
}

// A line goes to the table of a prefix it starts with, and a later prefix that
// matches wins over an earlier one. Where a prefix is stored with blanks around it,
// only the line that is the prefix itself is sure to match; the others may or may
// not, so they only restrict which table can come out.
void checkRoute(const fuzz::FixedWidthInput &input, std::optional<ImportTarget> route)
{
    static const auto routes = routeOfEachPrefix();
    std::optional<size_t> lastSure;
    bool possible = false;
    for (size_t i = 0; i < input.prefixes.size(); ++i) {
        const QString &stored = input.prefixes[i];
        const QString prefix = stored.trimmed();
        if (prefix.isEmpty() || !input.line.startsWith(prefix))
            continue;
        if (stored == prefix || input.line == prefix) {
            lastSure = i;
            possible = false;
        }
        possible = possible || routes[i] == route;
    }
    if (!route ? lastSure.has_value() : !possible)
        qFatal("the line \"%s\" was routed to table %d; the prefixes: \"%s\"", qPrintable(input.line),
               route ? int(*route) : -1,
               qPrintable(QStringList(input.prefixes.begin(), input.prefixes.end()).join(QStringLiteral("\", \""))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static CalcConfig definition;
    const fuzz::FixedWidthInput input = fuzz::FixedWidthInput::fromBytes(data, size);
    input.applyTo(definition);

    const QStringList fields = SplitFixedWidthLine(input.line, definition);
    if (fields.size() != kImportFields)
        qFatal("the line was split into %lld fields", qlonglong(fields.size()));
    for (int i = 0; i < kImportFields; ++i)
        checkField(input.line, fields[i], i + 1, input.starts[i], input.ends[i]);

    checkRoute(input, RouteImportRow(definition, input.line));

    // The key is the item number, less its first character when so chosen, without
    // the blanks around it.
    const QString &itemNumber = fields.first();
    const QString key = ImportKey(itemNumber, input.stripFirstCharacter);
    if (key != (input.stripFirstCharacter ? itemNumber.mid(1) : itemNumber).trimmed())
        qFatal("the item number \"%s\" has the key \"%s\"", qPrintable(itemNumber), qPrintable(key));
    return 0;
}
