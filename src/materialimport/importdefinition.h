#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tarvin {

struct CalcConfig;

// The ten fields of a price-list row: item number, name, date of the price,
// supplier, then quantity and price 1, 2 and 3.
inline constexpr int kImportFields = 10;
// The long Excel list holds additional fields in columns 11 to 27.
inline constexpr int kImportColumnsLong = 27;

// The four tables a price list feeds, chosen by the prefix of the item number.
enum class ImportTarget { Kunststoffstammdaten, Farben, Verpackungskosten, ZusatzTeile };
inline constexpr ImportTarget kImportTargets[] = {ImportTarget::Kunststoffstammdaten, ImportTarget::Farben,
                                                  ImportTarget::Verpackungskosten, ImportTarget::ZusatzTeile};

// What the import screen's options choose for one run; not stored.
struct ImportOptions
{
    bool stripFirstCharacter = false; // the item number's first character is no part of the key
    bool basisGiven = false;          // the cost basis of packaging and additional parts is `basis`
    QString basis = QStringLiteral("100");
    bool additionalFields = false;    // the long Excel list with columns 11 to 27
};

// ImportDatenFormat "FixedWidth" (ASCII, fixed width), otherwise the Excel 97 list.
bool IsFixedWidthFormat(const CalcConfig &config);
// "FixedWidth", "EXCEL" or empty (taken as "EXCEL", as the import screen does when it
// opens); with any other format nothing is imported.
bool IsKnownImportFormat(const CalcConfig &config);

// Field 1 to 10 (index 0..9) of a fixed-width line by the column borders of the
// definition: from character ImportSpalteStart[i] to ImportSpalteEnde[i], counted
// from 1, both included; what lies beyond a short line is missing. A start of 0
// takes the characters from the first to end + 1. A field whose borders are both 0
// (field 10 after a start of the program, which file 5 does not store) is absent
// and empty, and so is a field the borders cannot take from this line (its start
// beyond the character after the line's end, its end two or more below its start).
QStringList SplitFixedWidthLine(QStringView line, const CalcConfig &config);

// The table whose prefix the compared text (the whole fixed-width line, or field 1
// of an Excel row as read) starts with; a later prefix that matches wins. A blank
// prefix routes nothing. None when no prefix matches.
std::optional<ImportTarget> RouteImportRow(const CalcConfig &config, QStringView compared);

// The key of the item number: without its first character when so chosen, trimmed.
QString ImportKey(const QString &itemNumber, bool stripFirstCharacter);

// The table's name in the master database and its number in the table catalogue.
QString ImportTableName(ImportTarget target);
int ImportTableNumber(ImportTarget target);

} // namespace tarvin
