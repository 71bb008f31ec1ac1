/*
 * Builds the whole catalogue as one JSON object and, when a key is asked for, picks that member
 * out of it. The form of a block decides its JSON shape, and a shared helper turns one row into an
 * array for all forms. The field tables and search texts are not blocks, so they have their own
 * helpers and are added after the blocks.
 */
#include "dialogtextsjson.h"

#include "calcconfig/calcconfig.h"
#include "clijson.h"
#include "dialogtexts/dialogtextcatalogue.h"

#include <QJsonArray>

namespace tarvin {
namespace {

// lastEntry(row) is inclusive and is asked for each row, so rows can differ in length: a last
// entry of 3 gives four elements. Columns start at 0, which makes the position in the array the
// column number.
QJsonArray rowJson(const DialogTextCatalogue &catalogue, const QString &key,
                   const DialogBlockLayout &block, int row)
{
    QJsonArray entries;
    for (int column = 0; column <= block.lastEntry(row); ++column)
        entries.append(catalogue.entry(key, row, column));
    return entries;
}

// Numbered blocks: their entries; two-index blocks: an array over the first index;
// list blocks: an object keyed by list number.
QJsonValue blockJson(const DialogTextCatalogue &catalogue, const DialogBlockLayout &block)
{
    const QString key(block.key);
    if (block.form == DialogBlockForm::Lists) {
        QJsonObject lists;
        // JSON keys are strings, so list 3 stands under "3". The number survives even when the
        // first list is not 0.
        for (int list = block.firstRow(); list <= block.lastRow(); ++list)
            lists.insert(QString::number(list), rowJson(catalogue, key, block, list));
        return lists;
    }
    if (block.form == DialogBlockForm::TwoIndex) {
        QJsonArray rows;
        // The array starts at firstRow() and does not keep that number: with a first row of 1,
        // JSON element 0 is row 1.
        for (int first = block.firstRow(); first <= block.lastRow(); ++first)
            rows.append(rowJson(catalogue, key, block, first));
        return rows;
    }
    // A numbered block has a single row, addressed as row 0.
    return rowJson(catalogue, key, block, 0);
}

QJsonObject fieldTablesJson(const DialogTextCatalogue &catalogue, const CalcConfig &config)
{
    QJsonArray tables; // over k, each over i
    // Swaps the two indexes: the catalogue is walked over its entries for each k, so the output is
    // addressed as [k][entry] where the catalogue has [entry][k].
    for (int k = 0; k <= 15; ++k) {
        QJsonArray texts;
        for (const auto &entry : catalogue.StandardDialogZeile)
            texts.append(entry[k]);
        tables.append(texts);
    }
    return {{QStringLiteral("StandardDialogZeile"), tables},
            {QStringLiteral("StandardErgebnisText"), CliJson::array(catalogue.StandardErgebnisText)},
            {QStringLiteral("IndividualDialogAnzahl"), CliJson::array(config.IndividualDialogAnzahl)}};
}

QJsonArray searchTextsJson(const DialogTextCatalogue &catalogue)
{
    QJsonArray texts;
    // Search texts are numbered from 1, so JSON element 0 is search text 1.
    for (int number = 1; number <= 4; ++number)
        texts.append(catalogue.searchText(number));
    return texts;
}

QJsonObject catalogueJson(const DialogTextCatalogue &catalogue, const CalcConfig &config)
{
    QJsonObject all;
    for (const DialogBlockLayout &block : DialogTextCatalogue::blocks())
        all.insert(QString(block.key), blockJson(catalogue, block));
    all.insert(QStringLiteral("fttable"), fieldTablesJson(catalogue, config));
    all.insert(QStringLiteral("SearchTexts"), searchTextsJson(catalogue));
    return all;
}

} // namespace

QJsonObject DialogTextsJson(const DialogTextCatalogue &catalogue, const CalcConfig &config,
                            const QString &block)
{
    // Built in full even for one key, so that blocks and the two added members are looked up in
    // the same way.
    const QJsonObject all = catalogueJson(catalogue, config);
    if (block.isEmpty())
        return all;
    if (!all.contains(block))
        return {};
    return {{block, all.value(block)}};
}

} // namespace tarvin
