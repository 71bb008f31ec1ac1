#include "dialogtextfiles.h"

#include "calcconfig/calcconfig.h"
#include "common/datafile.h"
#include "common/linefilereader.h"
#include "common/numberform.h"
#include "common/programstate.h"
#include "dialogtextcatalogue.h"

#include <algorithm>
#include <optional>

namespace tarvin {
namespace {

// Limits of the field tables: entries 0..41 per table, result texts 1..10.
constexpr int kLastFieldText = 41;
constexpr int kLastResultText = 10;
constexpr int kFieldTables = 14;
constexpr int kResultTable = 22;

// Number and text columns of the addressed line forms.
constexpr qsizetype kNumberedTextColumn = 9;
constexpr qsizetype kTwoIndexTextColumn = 8;

struct AddressedText
{
    int row = 0;
    int column = 0;
    QString text;
};

// The file's bytes, or none when it cannot be read, which is noted.
std::optional<QByteArray> readDialogFile(const QString &dataPath, ReadProblems &problems)
{
    DataFile::ReadResult file = DataFile::read(dataPath);
    if (file.ok())
        return std::move(file.bytes);
    problems << file.problem();
    return std::nullopt;
}

// The value of a few characters of a line as an index: leading blanks are allowed,
// no digits give 0, a fraction is rounded; nothing when it is no 16-bit integer.
std::optional<int> indexAt(QStringView line, qsizetype position, qsizetype length)
{
    const std::optional<double> value = NumberForm::parsePrefix(line.mid(position, length));
    const std::optional<qint16> index = value ? NumberForm::toInt16(*value) : std::nullopt;
    return index ? std::optional<int>(*index) : std::nullopt;
}

// A line too short to reach the text column carries no text at all.
std::optional<AddressedText> numberedText(const QString &line, qsizetype shortest)
{
    const std::optional<int> entry = line.size() >= shortest ? indexAt(line, 0, 3) : std::nullopt;
    if (!entry)
        return std::nullopt;
    return AddressedText{0, *entry, line.mid(kNumberedTextColumn)};
}

std::optional<AddressedText> twoIndexText(const QString &line)
{
    if (line.size() < kTwoIndexTextColumn)
        return std::nullopt;
    const std::optional<int> first = indexAt(line, 0, 2);
    const std::optional<int> second = indexAt(line, 2, 2);
    if (!first || !second)
        return std::nullopt;
    return AddressedText{*first, *second, line.mid(kTwoIndexTextColumn)};
}

std::optional<AddressedText> addressedText(DialogBlockForm form, const QString &line)
{
    switch (form) {
    case DialogBlockForm::Numbered:
        return numberedText(line, kNumberedTextColumn);
    case DialogBlockForm::LongNumbered:
        return numberedText(line, kNumberedTextColumn + 1);
    default:
        return twoIndexText(line);
    }
}

// Numbered and two-index forms: two headings, then lines in any order, each
// naming its own entry; a later line for the same entry wins.
void readAddressedLines(LineFileReader &file, const QString &key, const DialogBlockLayout &block,
                        DialogTextCatalogue &catalogue)
{
    file.skipLine();
    file.skipLine();
    for (int n = 0; n < block.lines; ++n) {
        QString line;
        if (!file.readLine(line))
            return;
        if (const std::optional<AddressedText> entry = addressedText(block.form, line))
            catalogue.setEntry(key, entry->row, entry->column, entry->text);
    }
}

void readListValue(LineFileReader &file, ListReadStep::Unit unit, const QString &key, int list,
                   int entry, DialogTextCatalogue &catalogue)
{
    QString value;
    const bool read = unit == ListReadStep::Unit::Item ? file.readItemText(value)
                                                       : file.readLine(value);
    if (read && list != ListReadStep::kNoList)
        catalogue.setEntry(key, list, entry, value);
}

void readLists(LineFileReader &file, const QString &key, const DialogBlockLayout &block,
               DialogTextCatalogue &catalogue)
{
    for (const ListReadStep &step : block.steps) {
        for (int entry = step.first; entry <= step.last; ++entry) {
            readListValue(file, step.unit, key, step.list, entry, catalogue);
            if (step.pairedList != ListReadStep::kNoList)
                readListValue(file, step.unit, key, step.pairedList, entry, catalogue);
        }
    }
}

// A count of the field table file: the item rounded, or the previous count when
// the item cannot be read. The stored count stays within 0..limit; the returned
// one says how many lines the file holds for it, so that the next table starts
// where it should.
int readCount(LineFileReader &file, qint16 &count, int limit)
{
    qint16 read = count;
    file.readInt16(read);
    count = qint16(std::clamp<int>(read, 0, limit));
    return read;
}

// Lines first..last; those above limit are read and dropped.
template<typename Store>
void readTexts(LineFileReader &file, int first, int last, int limit, Store store)
{
    for (int i = first; i <= last; ++i) {
        QString line;
        if (!file.readLine(line))
            return;
        if (i <= limit)
            store(i, line);
    }
}

void readFieldTable(LineFileReader &file, int k, DialogTextCatalogue &catalogue, CalcConfig &config)
{
    file.skipLine();
    const int n = readCount(file, config.IndividualDialogAnzahl[k], kLastFieldText);
    readTexts(file, 0, n, kLastFieldText, [&](int i, const QString &line) {
        catalogue.StandardDialogZeile[i][k] = line;
        config.IndividualDialogZeile[i][k] = line;
    });
}

void readResultTexts(LineFileReader &file, DialogTextCatalogue &catalogue, CalcConfig &config)
{
    file.skipLine();
    const int n = readCount(file, config.IndividualDialogAnzahl[kResultTable], kLastResultText);
    readTexts(file, 1, n, kLastResultText,
              [&](int i, const QString &line) { catalogue.StandardErgebnisText[i] = line; });
}

} // namespace

QString DialogFolder(const ProgramState &state)
{
    return state.DataRoot + QStringLiteral("QZ_INIT\\DIALOG\\") + state.LanguageSuffix.right(3)
           + QLatin1Char('\\');
}

ReadProblems LoadDialogTexts(const ProgramState &state, DialogTextCatalogue &catalogue,
                             CalcConfig &config)
{
    ReadProblems problems = ReadDialogBlocks(state, catalogue);
    problems += ReadFieldTableDefaults(state, catalogue, config);
    return problems;
}

ReadProblems ReadDialogBlocks(const ProgramState &state, DialogTextCatalogue &catalogue)
{
    ReadProblems problems;
    const QString folder = DialogFolder(state);
    for (const DialogBlockLayout &block : DialogTextCatalogue::blocks()) {
        const QString key(block.key);
        if (const auto bytes = readDialogFile(folder + key + state.LanguageSuffix, problems))
            ParseDialogBlock(block, *bytes, catalogue);
    }
    catalogue.setSearchTexts();
    return problems;
}

ReadProblems ReadFieldTableDefaults(const ProgramState &state, DialogTextCatalogue &catalogue,
                                    CalcConfig &config)
{
    ReadProblems problems;
    const QString path = DialogFolder(state) + QStringLiteral("fttable") + state.LanguageSuffix;
    if (const auto bytes = readDialogFile(path, problems))
        ParseFieldTableDefaults(*bytes, catalogue, config);
    return problems;
}

void ParseDialogBlock(const DialogBlockLayout &block, const QByteArray &bytes, DialogTextCatalogue &catalogue)
{
    LineFileReader file(bytes);
    const QString key(block.key);
    if (block.form == DialogBlockForm::Lists)
        readLists(file, key, block, catalogue);
    else
        readAddressedLines(file, key, block, catalogue);
}

void ParseFieldTableDefaults(const QByteArray &bytes, DialogTextCatalogue &catalogue, CalcConfig &config)
{
    LineFileReader file(bytes);
    file.skipItem(); // the title
    for (int k = 1; k <= kFieldTables; ++k)
        readFieldTable(file, k, catalogue, config);
    readResultTexts(file, catalogue, config);
}

} // namespace tarvin
