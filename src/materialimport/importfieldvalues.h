#pragma once

#include "materialimport/importdefinition.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvin {

// One field of the target record and the text the row gives it. The table's field
// type decides whether the text is read as a number.
struct ImportFieldValue
{
    QString field;
    QString text;
    bool onlyWhenNull = false; // kept where the record holds a value already
};

// The fields a row writes into its table, in their order, after the key field.
// fields holds fields 1..10 at 0..9 and, with additional fields, columns 11..27 at
// 10..26.
QList<ImportFieldValue> ImportFieldValues(ImportTarget target, const QStringList &fields, const ImportOptions &options);

// What an Excel row gives where its name, date or supplier is blank: "-", the date
// of the day, "-".
void ApplyExcelDefaults(QStringList &fields, const QDate &today);

// A date as a price list's text gives it: the regional short form with the whole
// year (18.12.2026 on a German system), as the dates of the tables stand.
QString ImportDateText(const QDate &date);
// A number cell of a workbook as the regional text that the display shows and the
// import reads (1,625 on a German system; no group separators).
QString ImportNumberText(double number);

// Reads the numbers of a price list: in the regional form of the default locale,
// and where that fails in the locale-independent form, so that "12,50" and "12.50"
// are both 12.5 on a German system ("12.50" is no regional number there: its group
// has two digits). Holds the locales of one run, and the numbers read lately, as
// the rows of a list ask for millions of numbers and repeat the same few texts.
class ImportNumberReader
{
public:
    ImportNumberReader();
    // None when the text is no number in either form.
    std::optional<double> read(const QString &text) const;

private:
    std::optional<double> parse(const QString &text) const;

    QLocale m_regional;
    mutable QHash<QString, std::optional<double>> m_read;
};

// The price fields of a table, whose changes of more than kPriceAlertPercent are
// pointed out (from 0 to any other price, too).
QStringList ImportPriceFields(ImportTarget target);
inline constexpr double kPriceAlertPercent = 20.0;

// A price of a found record that the import changes by more than kPriceAlertPercent.
struct PriceAlert
{
    ImportTarget target;
    QString key;
    QString field;
    double oldPrice = 0;
    double newPrice = 0;
};

} // namespace tarvin
