#pragma once

#include "calcconfig/calcconfig.h"
#include "calcconfig/calcconfigmembers.h"

#include <QStringList>

namespace tarvin::test {

// Calls visit(path, access) for every element and field of every member.
template<typename Visit>
void ForEachElement(Visit visit)
{
    for (const CalcConfigMember &member : CalcConfigMembers()) {
        QList<int> indexes(member.indexes.size());
        const auto walk = [&](const auto &self, qsizetype depth) -> void {
            if (depth == indexes.size()) {
                for (const CalcConfigField &field : member.fields)
                    visit(MemberPath(member.name, indexes, field.name), field.at(indexes));
                return;
            }
            for (int i = member.indexes[depth].first; i <= member.indexes[depth].last; ++i) {
                indexes[depth] = i;
                self(self, depth + 1);
            }
        };
        walk(walk, 0);
    }
}

// The elements whose values (in their written form) differ, by name.
inline QStringList MemberDifferences(const CalcConfig &left, const CalcConfig &right)
{
    QStringList differences;
    ForEachElement([&](const MemberPath &path, const MemberAccess<CalcConfig> &access) {
        const QString a = MemberText(access.cref(left));
        const QString b = MemberText(access.cref(right));
        if (a != b)
            differences << QStringLiteral("%1: %2 / %3").arg(path.toString(), a, b);
    });
    return differences;
}

// Every element gets a value of its own, so that a value written to or read from
// the wrong line shows: numbers n/8 with alternating signs (fractions below 1 and
// negative values included), singles n/4, integers n, texts from textPattern with
// %1 replaced by n.
inline void FillDistinct(CalcConfig &config, const QString &textPattern)
{
    int n = 0;
    ForEachElement([&](const MemberPath &, const MemberAccess<CalcConfig> &access) {
        ++n;
        const double number = (n % 2 ? -1 : 1) * n / 8.0;
        const MemberRef member = access.ref(config);
        if (auto *value = std::get_if<double *>(&member))
            **value = number;
        else if (auto *single = std::get_if<float *>(&member))
            **single = float(n) / 4;
        else if (auto *int16 = std::get_if<qint16 *>(&member))
            **int16 = qint16(n);
        else if (auto *int32 = std::get_if<qint32 *>(&member))
            **int32 = n * 1000;
        else
            AssignMemberText(member, textPattern.arg(n));
    });
}

// A configuration with distinct values everywhere that is also just as a read of
// its own files leaves it: values within the ranges the reader enforces, nothing
// where the files hold nothing, the values that the reader and writer always set.
inline CalcConfig ReadableSample(const QString &textPattern)
{
    CalcConfig config;
    FillDistinct(config, textPattern);
    config.Kalkulationsbasis = 250;
    config.FertigungskostenFlexibel = 1;
    config.E101StandardLayout = 1;
    for (int i = 1; i <= 25; ++i)
        config.EinBlattLayout[i] = i % 2;
    for (auto &field : config.ProjektFeld)
        field.Flag = 1;
    for (auto &field : config.BaugruppenFeld)
        field.Flag = 1;
    config.FertigungszeitEingabe = 3;
    config.RuestkostenPauschal = -1;
    config.WartungskostenProzent = 1;
    config.VersandkostenAnzahl = 15;
    config.EinBlattLinienFarbe = 16711680.0;
    config.Waehrungsumrechnung[2].IstWaehrung = 840.0;
    config.IndividualDialogName[0] = QStringLiteral("-");
    // Field tables of several lengths, tables 2 and 7 with no field text at all.
    const QList<qint16> counts = {0, 3, 0, 41, 5, 1, 4, 0, 3, 6, 2, 5, 1, 4, 2};
    for (int k = 0; k <= 22; ++k)
        config.IndividualDialogAnzahl[k] = k <= 14 ? counts[k] : 0;
    config.IndividualDialogAnzahl[15] = 30;
    config.IndividualDialogAnzahl[16] = 20;
    config.IndividualDialogAnzahl[22] = 3;
    for (int k = 1; k <= 14; ++k) {
        for (int i = config.IndividualDialogAnzahl[k] + 1; i <= 41; ++i)
            config.IndividualDialogZeile[i][k].clear();
    }
    for (int i = config.IndividualDialogAnzahl[22] + 1; i <= 10; ++i)
        config.IndividualErgebnisText[i].clear();
    config.ImportSpalteStart[10] = 0;
    config.ImportSpalteEnde[10] = 0;
    config.WaehrungsKuerzel = MemberText(&config.WaehrungsEinheit);
    return config;
}

} // namespace tarvin::test
