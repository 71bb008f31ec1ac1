/*
 * Turns a row of a price list into field values for the table it was routed to, and reads and
 * writes numbers and dates in regional form. ImportFieldValues picks a function by target; that
 * function maps columns, counted from 1, to field names and adds either fixed defaults or the
 * additional columns of the long list. ApplyExcelDefaults fills gaps in a row's leading fields, so
 * it has to run before the mapping to have any effect. Values stay texts here; ImportNumberReader
 * turns such texts into numbers and remembers its results.
 */
#include "importfieldvalues.h"

#include "common/numberform.h"

#include <QLocale>

#include <algorithm>

namespace tarvin {
namespace {

// Field or column n (counted from 1) of a row.
class RowColumns
{
public:
    // Keeps a reference, not a copy: the list must outlive this object.
    explicit RowColumns(const QStringList &fields)
        : m_fields(fields)
    {
    }

    // A column beyond the row's end reads as an empty text: with 10 fields, column 14 asks for
    // index 13 and gets an empty string. Short rows therefore need no check of their own.
    QString operator[](int column) const { return m_fields.value(column - 1); }
    QString trimmed(int column) const { return (*this)[column].trimmed(); }
    // The column's text, or the replacement when it is blank.
    QString orWhenBlank(int column, const QString &replacement) const
    {
        // Trimming serves the test only. A text with content is returned with its blanks.
        const QString text = (*this)[column];
        return text.trimmed().isEmpty() ? replacement : text;
    }

private:
    const QStringList &m_fields;
};

const QString kDash = QStringLiteral("-");
const QString kZero = QStringLiteral("0");

// Fields that a record keeps where it holds a value, and a new record gets as given;
// made once, as every row of a list adds them.
QList<ImportFieldValue> keptWhereHeld(std::initializer_list<std::pair<const char *, const char *>> fields)
{
    QList<ImportFieldValue> values;
    for (const auto &[field, text] : fields)
        values.append({QString::fromUtf8(field), QString::fromLatin1(text), true});
    return values;
}

// These lists carry the true that marks a value as yielding to one already held, so a repeated
// import does not overwrite entries made by hand with a dash or 0.
const QList<ImportFieldValue> kPlasticColourDefaults =
    keptWhereHeld({{"Farbe_Bezeichnung", "-"}, {"Farbe_ID", "-"}, {"Farbe_Hersteller", "-"}, {"Farbe_Lieferant", "-"},
                   {"Farbe_Anteil_%", "0"}, {"Farbe_Kosten_/kg", "0"}});
const QList<ImportFieldValue> kPlasticDefaults =
    keptWhereHeld({{"Typ", "-"}, {"Fuellstoff", "-"}, {"Dichte", "0"}, {"Schuettfaktor", "0"}, {"Lieferform", "-"}});
const QList<ImportFieldValue> kColourDefaults =
    keptWhereHeld({{"Farbe_Hersteller", "-"}, {"Farbe_Lieferant", "-"}, {"Farbe_Anteil_%", "0"}});
const QList<ImportFieldValue> kPackagingDefaults =
    keptWhereHeld({{"Laenge", "0"}, {"Breite", "0"}, {"Hoehe", "0"}, {"Faktor_Schuettgut", "0"}, {"AussenLaenge", "0"},
                   {"AussenHoehe", "0"}, {"AussenBreite", "0"}});
const QList<ImportFieldValue> kPartDefaults =
    keptWhereHeld({{"Gewicht", "0"}, {"Lieferant", "-"}, {"Ausschuss", "0"}, {"GK", "0"}});

// Prices stand in the even columns 6, 8 and 10 and go to Staffel1 to Staffel3; the quantities
// before them, in 5, 7 and 9, go to Menge1 to Menge3. Swapping a pair would store quantities as
// prices.
QList<ImportFieldValue> kunststoffValues(const RowColumns &row, const ImportOptions &options)
{
    QList<ImportFieldValue> values{
        {QStringLiteral("Handelsname"), row.trimmed(2)},
        {QStringLiteral("Mat_Datum"), row.trimmed(3)},
        {QStringLiteral("Lieferant"), row[4]},
        {QStringLiteral("Staffel1"), row.orWhenBlank(6, kZero)},
        {QStringLiteral("Menge1"), row.orWhenBlank(5, kZero)},
        {QStringLiteral("Staffel2"), row.orWhenBlank(8, kZero)},
        {QStringLiteral("Menge2"), row.orWhenBlank(7, kZero)},
        {QStringLiteral("Staffel3"), row.orWhenBlank(10, kZero)},
        {QStringLiteral("Menge3"), row.orWhenBlank(9, kZero)},
    };
    values << kPlasticColourDefaults;
    // Either the defaults or the columns are added, not both, so no field appears twice. Values
    // read from columns lack the mark of the defaults.
    if (!options.additionalFields)
        return values << kPlasticDefaults;
    // Only an empty Schuettfaktor becomes 0; blanks are handed on as they are.
    const QString schuettfaktor = row[14].isEmpty() ? kZero : row[14];
    values << ImportFieldValue{QStringLiteral("Typ"), row.orWhenBlank(11, kDash)}
           << ImportFieldValue{QStringLiteral("Fuellstoff"), row.orWhenBlank(12, kDash)}
           << ImportFieldValue{QStringLiteral("Dichte"), row.orWhenBlank(13, kZero)}
           << ImportFieldValue{QStringLiteral("Schuettfaktor"), schuettfaktor}
           << ImportFieldValue{QStringLiteral("Lieferform"), row.orWhenBlank(15, kDash)};
    return values;
}

// The supplier in column 4 is used only with the additional fields; otherwise the field gets a
// dash that yields to a held value.
QList<ImportFieldValue> farbenValues(const RowColumns &row, const ImportOptions &options)
{
    QList<ImportFieldValue> values{
        {QStringLiteral("Farbe_Bezeichnung"), row.trimmed(2)},
        {QStringLiteral("Farbe_Kosten_/kg"), row.orWhenBlank(6, kZero)},
    };
    if (!options.additionalFields)
        return values << kColourDefaults;
    values << ImportFieldValue{QStringLiteral("Farbe_Hersteller"), row.orWhenBlank(16, kDash)}
           << ImportFieldValue{QStringLiteral("Farbe_Lieferant"), row[4]}
           << ImportFieldValue{QStringLiteral("Farbe_Anteil_%"), row.orWhenBlank(17, kZero)};
    return values;
}

// Kosten_Basis and Kosten of packaging and additional parts.
QList<ImportFieldValue> costValues(const RowColumns &row, const ImportOptions &options)
{
    // A basis given in the options overrides column 5 for the whole run. If the chosen text is
    // blank it becomes 1, whereas a blank cost becomes 0: without a given basis, blank columns 5
    // and 6 yield basis 1 and cost 0.
    const QString basis = options.basisGiven ? options.basis : row[5];
    return {
        {QStringLiteral("Kosten_Basis"), basis.trimmed().isEmpty() ? QStringLiteral("1") : basis},
        {QStringLiteral("Kosten"), row.orWhenBlank(6, kZero)},
    };
}

QList<ImportFieldValue> verpackungValues(const RowColumns &row, const ImportOptions &options)
{
    QList<ImportFieldValue> values{{QStringLiteral("Verpackung_Beschreibung"), row.trimmed(2)}};
    values << costValues(row, options);
    if (!options.additionalFields)
        return values << kPackagingDefaults;
    // The order of this array is the order of the columns, as the counter moves on by one per
    // field. A name inserted or moved here shifts the column of those after it.
    const QString measures[] = {QStringLiteral("Laenge"),       QStringLiteral("Breite"),      QStringLiteral("Hoehe"),
                                QStringLiteral("Faktor_Schuettgut"), QStringLiteral("AussenLaenge"),
                                QStringLiteral("AussenHoehe"),  QStringLiteral("AussenBreite"), QStringLiteral("Max_Gewicht")};
    int column = 17;
    for (const QString &field : measures)
        values << ImportFieldValue{field, row.orWhenBlank(column++, kZero)};
    return values;
}

QList<ImportFieldValue> zusatzValues(const RowColumns &row, const ImportOptions &options)
{
    QList<ImportFieldValue> values{{QStringLiteral("Bezeichnung"), row.trimmed(2)}};
    values << costValues(row, options);
    if (!options.additionalFields)
        return values << kPartDefaults;
    values << ImportFieldValue{QStringLiteral("Gewicht"), row.orWhenBlank(24, kZero)}
           << ImportFieldValue{QStringLiteral("Lieferant"), row[4]}
           << ImportFieldValue{QStringLiteral("Ausschuss"), row.orWhenBlank(25, kZero)}
           << ImportFieldValue{QStringLiteral("GK"), row.orWhenBlank(26, kZero)};
    return values;
}

} // namespace

QList<ImportFieldValue> ImportFieldValues(ImportTarget target, const QStringList &fields, const ImportOptions &options)
{
    const RowColumns row(fields);
    // Has no default branch, so that a compiler can warn when a target is added without its
    // mapping. A value outside the enumeration would be undefined behaviour.
    switch (target) {
    case ImportTarget::Kunststoffstammdaten:
        return kunststoffValues(row, options);
    case ImportTarget::Farben:
        return farbenValues(row, options);
    case ImportTarget::Verpackungskosten:
        return verpackungValues(row, options);
    case ImportTarget::ZusatzTeile:
        return zusatzValues(row, options);
    }
    Q_UNREACHABLE();
}

// Changes the list in place. Index 0, the item number, is left as it is, even when blank; a row
// holding only A1 becomes A1, dash, today's date, dash.
void ApplyExcelDefaults(QStringList &fields, const QDate &today)
{
    // Guarantees that indexes 1 to 3 exist before the loop below accesses them.
    while (fields.size() < 4)
        fields << QString();
    const QString replacements[] = {kDash, ImportDateText(today), kDash};
    for (int i = 1; i <= 3; ++i) {
        if (fields[i].trimmed().isEmpty())
            fields[i] = replacements[i - 1];
    }
}

QString ImportDateText(const QDate &date)
{
    // Some regional short formats have a two-digit year, which would lose the century: dd.MM.yy
    // becomes dd.MM.yyyy. The test comes first because replacing yy inside yyyy would double it to
    // eight letters.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

// Writes the shortest text that reads back as the same number, without group separators: on a
// German system 1234.5 becomes 1234,5.
QString ImportNumberText(double number)
{
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    return regional.toString(number, 'g', QLocale::FloatingPointShortest);
}

ImportNumberReader::ImportNumberReader()
    // The system's locale by its name: as itself, it asks the system for its
    // separators at every number.
    : m_regional(QLocale() == QLocale::system() ? QLocale(QLocale::system().name()) : QLocale())
{
}

// Changes the store m_read although it is const, so one reader must not be used by several threads
// at once without a lock.
std::optional<double> ImportNumberReader::read(const QString &text) const
{
    // Digits alone are the same number in either form, and most numbers of a list
    // (quantities, the 0 of a blank field) are such; up to 15 digits are exact.
    if (!text.isEmpty() && text.size() <= 15
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        double number = 0;
        // Builds the number digit by digit: 120 goes through 1 and 12 to 120. Fifteen digits stay
        // below 2 to the power of 53, up to which a double holds every whole number.
        for (const QChar c : text)
            number = number * 10 + (c.unicode() - u'0');
        return number;
    }
    // Texts that are no number are remembered too, as an empty result, and are not parsed again.
    if (const auto known = m_read.constFind(text); known != m_read.constEnd())
        return *known;
    // Bounded, as a list may hold as many different numbers as rows.
    constexpr qsizetype kKeptNumbers = 4096;
    // Drops the whole store at once; numbers needed again are simply parsed anew.
    if (m_read.size() >= kKeptNumbers)
        m_read.clear();
    return *m_read.insert(text, parse(text));
}

// The order decides for a text that both forms accept: the regional reading wins. The result is
// empty when neither form fits.
std::optional<double> ImportNumberReader::parse(const QString &text) const
{
    if (const std::optional<double> regional = NumberForm::parseRegional(text, m_regional))
        return regional;
    return NumberForm::parseInvariant(text);
}

// The names must match those the mapping functions use for columns 6, 8 and 10. Packaging and
// additional parts share one answer, since costValues fills the same field for both.
QStringList ImportPriceFields(ImportTarget target)
{
    switch (target) {
    case ImportTarget::Kunststoffstammdaten:
        return {QStringLiteral("Staffel1"), QStringLiteral("Staffel2"), QStringLiteral("Staffel3")};
    case ImportTarget::Farben:
        return {QStringLiteral("Farbe_Kosten_/kg")};
    case ImportTarget::Verpackungskosten:
    case ImportTarget::ZusatzTeile:
        return {QStringLiteral("Kosten")};
    }
    Q_UNREACHABLE();
}

} // namespace tarvin
