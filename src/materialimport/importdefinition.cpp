#include "importdefinition.h"

#include "calcconfig/calcconfig.h"
#include "masterdata/tablecatalogue.h"

#include <algorithm>
#include <limits>

namespace tarvin {
namespace {

// The six prefix settings in their order and the table each routes to.
struct PrefixSetting
{
    QString CalcConfig::*prefix;
    ImportTarget target;
};

const PrefixSetting kPrefixes[] = {
    {&CalcConfig::ImportZuordnung1, ImportTarget::Kunststoffstammdaten},
    {&CalcConfig::ImportZuordnung2, ImportTarget::Kunststoffstammdaten},
    {&CalcConfig::ImportZuordnung3, ImportTarget::Kunststoffstammdaten},
    {&CalcConfig::ImportZuordnung4, ImportTarget::Farben},
    {&CalcConfig::ImportZuordnung5, ImportTarget::Verpackungskosten},
    {&CalcConfig::ImportZuordnung6, ImportTarget::ZusatzTeile},
};


QStringView field(QStringView line, double startBorder, int end)
{
    // Borders are whole character positions; a fraction in the file counts as its
    // whole part. A negative or absurd start cannot be applied to any line.
    if (!(startBorder >= 0 && startBorder <= std::numeric_limits<int>::max()))
        return {};
    const qint64 start = qint64(startBorder);
    if (start == 0 && end == 0)
        return {};
    const qint64 first = start == 0 ? 1 : start;
    const qint64 last = start == 0 ? qint64(end) + 1 : end;
    if (first < 1 || last < first - 1 || first > line.size() + 1)
        return {};
    return line.mid(first - 1, std::min<qint64>(last, line.size()) - first + 1);
}

} // namespace

bool IsFixedWidthFormat(const CalcConfig &config)
{
    return config.ImportDatenFormat == u"FixedWidth";
}

bool IsKnownImportFormat(const CalcConfig &config)
{
    return IsFixedWidthFormat(config) || config.ImportDatenFormat == u"EXCEL" || config.ImportDatenFormat.isEmpty();
}

QStringList SplitFixedWidthLine(QStringView line, const CalcConfig &config)
{
    QStringList fields;
    fields.reserve(kImportFields);
    for (int i = 1; i <= kImportFields; ++i)
        fields << field(line, config.ImportSpalteStart[i], config.ImportSpalteEnde[i]).toString();
    return fields;
}

std::optional<ImportTarget> RouteImportRow(const CalcConfig &config, QStringView compared)
{
    std::optional<ImportTarget> chosen;
    for (const PrefixSetting &setting : kPrefixes) {
        const QString &stored = config.*setting.prefix;
        const QString prefix = stored.trimmed();
        // The first characters of the compared text, as many as the stored setting
        // has, are compared with the trimmed prefix: a prefix stored with blanks
        // around it matches only a text that is exactly the prefix.
        if (!prefix.isEmpty() && compared.left(stored.size()) == prefix)
            chosen = setting.target;
    }
    return chosen;
}

QString ImportKey(const QString &itemNumber, bool stripFirstCharacter)
{
    return (stripFirstCharacter ? itemNumber.mid(1) : itemNumber).trimmed();
}

int ImportTableNumber(ImportTarget target)
{
    switch (target) {
    case ImportTarget::Kunststoffstammdaten:
        return 6;
    case ImportTarget::Farben:
        return 7;
    case ImportTarget::ZusatzTeile:
        return 8;
    case ImportTarget::Verpackungskosten:
        return 9;
    }
    Q_UNREACHABLE();
}

QString ImportTableName(ImportTarget target)
{
    return TableCatalogue::entry(ImportTableNumber(target))->Table;
}

} // namespace tarvin
