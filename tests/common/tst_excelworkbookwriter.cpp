/*
 * Tests the Excel 97 workbook writer by building workbooks in memory, writing them under a fresh
 * test data root and reading them back, mostly with the project's own reader and twice with xlrd
 * as an independent judge. Rows go to the sheet begun last, so a test names a sheet first and then
 * appends its rows. The writer notes a refused row or sheet while it is being filled, but the
 * tests see the reason later, from toBytes() or write(). Errors travel as texts, and an empty text
 * means success.
 */
#include "common/excelworkbookreader.h"
#include "common/excelworkbookwriter.h"

#include "testdataroot.h"
#include "xlrdsheets.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QtEndian>

using namespace tarvin;
using tarvin::test::xlrdInstalled;
using tarvin::test::xlrdSheets;
using tarvin::test::TestDataRoot;

// QtTest runs the private slots in the order declared. A slot whose name ends in _data fills a
// table first, and the slot of the same name without the ending then runs once for each table row,
// fetching the columns by name; the strings in QFETCH and addColumn must therefore agree.
class TestExcelWorkbookWriter : public QObject
{
    Q_OBJECT

private slots:
    void cellValues_data();
    void cellValues();
    void emptyCellsAndRows();
    void twoThousandRows();
    void textsAcrossRecords_data();
    void textsAcrossRecords();
    void sheetName_data();
    void sheetName();
    void limits_data();
    void limits();
    void refusedWorkbookNamesFileAndKeepsOldOne();
    void missingFolderNamesFile();
    void twentyThousandRows();
    void threeSheetsReadBack();
    void threeSheetsReadByXlrd();
    void refusedRowOrSheet_data();
    void refusedRowOrSheet();
    void continuationSheetName_data();
    void continuationSheetName();
    void exportOverTwoSheets();
    void allocationTableBeyondTheHeaderReadByXlrd();
};

namespace {

// The backslash is deliberate: reader and writer get a Windows path here, while the tests look for
// the same file as export/book.xls through root.path(). The relative part is appended directly, so
// dataRoot() has to end in a separator.
QString bookPath(const TestDataRoot &root) { return root.dataRoot() + QStringLiteral("export\\book.xls"); }

// Writes the workbook into the root's export folder; the failure's text, or empty.
QString writeBook(const TestDataRoot &root, const ExcelWorkbookWriter &writer)
{
    // The folder has to exist before the write, because the writer does not create it;
    // missingFolderNamesFile() holds it to that.
    QDir().mkpath(root.path(QStringLiteral("export")));
    return FailureText(writer.write(bookPath(root)));
}

// Passes a write error on in place of a read result, so that a caller checks one outcome for both
// steps. The QtTest check macros would not do here: on failure they return without a value, which
// only a void function allows.
ExcelWorkbookReader::Rows writeAndRead(const TestDataRoot &root, const ExcelWorkbookWriter &writer)
{
    const QString error = writeBook(root, writer);
    if (!error.isEmpty())
        return {{}, error};
    return ExcelWorkbookReader(bookPath(root)).readRows();
}

struct SheetContent
{
    QString name;
    QList<QVariantList> rows;
};

// Three sheets of different widths: texts, numbers, empty cells and an empty row.
QList<SheetContent> threeSheets()
{
    // Each sheet brings its own edge cases. The first has a zero that must stay a number and a
    // euro sign outside Latin-1; the second has a gap inside a row, a row without cells and a line
    // break within a text; the third is a single cell, so a width carried over from an earlier
    // sheet would show.
    return {{QStringLiteral("Stammdaten_Farben"),
             {{QStringLiteral("Farbe"), QStringLiteral("Preis"), QStringLiteral("Menge")},
              {QStringLiteral("Grün"), 12.5, 3},
              {QStringLiteral("Blau €"), -0.25, 0}}},
            {QStringLiteral("Preise 2026"),
             {{QStringLiteral("K1001"), QVariant(), QStringLiteral("Ω 中")}, {}, {1e16, QStringLiteral("a\nb")}}},
            {QStringLiteral("Zusatz_Teile"), {{42}}}};
}

// Expects at least one sheet, since the constructor already opens the first one under its name.
// The loop therefore adds sheets only from index 1 on, and does so before appending that sheet's
// rows.
ExcelWorkbookWriter writerOf(const QList<SheetContent> &sheets)
{
    ExcelWorkbookWriter writer(sheets.first().name);
    for (int i = 0; i < sheets.size(); ++i) {
        if (i > 0)
            writer.addSheet(sheets[i].name);
        for (const QVariantList &row : sheets[i].rows)
            writer.appendRow(row);
    }
    return writer;
}

// A cell as xlrd gives it, told apart by kind: a text, a number, or none.
QString xlrdCell(const QJsonValue &value)
{
    if (value.isString())
        return QStringLiteral("text ") + value.toString();
    // Seventeen significant digits tell any two different doubles apart, so both overloads can
    // compare numbers as text without hiding a small deviation. The prefix keeps the text "42" and
    // the number 42 from comparing equal.
    if (value.isDouble())
        return QStringLiteral("number ") + QString::number(value.toDouble(), 'g', 17);
    if (value.isNull())
        return QStringLiteral("empty");
    return QStringLiteral("other ") + QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson());
}

// Gives the cell handed to the writer in the same notation as the cell xlrd returns. An empty text
// counts as no cell at all, like a null value, and whatever is neither text nor null is taken as a
// number.
QString xlrdCell(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty() ? QStringLiteral("empty") : QStringLiteral("text ") + value.toString();
    if (value.isNull())
        return QStringLiteral("empty");
    return QStringLiteral("number ") + QString::number(value.toDouble(), 'g', 17);
}

// FullSheet is the accepted counterpart of OneRowTooMany: it fills the sheet exactly to the limit
// and must not be refused.
enum class Fault { None, FullSheet, OneRowTooMany, TooManyCells, TooLongText };

// Three rows, then the fault.
void fillSheet(ExcelWorkbookWriter &writer, Fault fault)
{
    // The three good rows make a refused fourth row show up as "row 4", so the tests can tell that
    // rows are counted from 1 and within their own sheet.
    for (int r = 0; r < 3; ++r)
        writer.appendRow({QStringLiteral("K%1").arg(r), r * 1.5});
    switch (fault) {
    case Fault::FullSheet:
    case Fault::OneRowTooMany:
        // The comparison adds 0 or 1 to the limit. With 65536 as the maximum, FullSheet appends r
        // = 3 to 65535 and ends at 65536 rows, while OneRowTooMany goes on to r = 65536 and so
        // tries a 65537th row.
        for (int r = 3; r < ExcelWorkbookWriter::kMaximumRows + (fault == Fault::OneRowTooMany); ++r)
            writer.appendRow({r});
        break;
    case Fault::TooManyCells:
        // One cell more than the 256 columns a sheet can hold.
        writer.appendRow(QVariantList(257, 1));
        break;
    case Fault::TooLongText:
        // The short text in front puts the overlong one in the second cell, so the message must
        // name column 2. 32768 is one character above the limit.
        writer.appendRow({QStringLiteral("x"), QString(32768, u'y')});
        break;
    case Fault::None:
        break;
    }
}

} // namespace

// The expected texts are in the reader's notation: a fraction below one has no zero before the
// point (0.5 gives .5, -0.25 gives -.25), and 1e16 turns to exponent form.
void TestExcelWorkbookWriter::cellValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("umlauts") << QVariant(QStringLiteral("Größe Übermaß äöü ß")) << "Größe Übermaß äöü ß";
    QTest::newRow("euro, not Latin-1") << QVariant(QStringLiteral("12 € je kg")) << "12 € je kg";
    QTest::newRow("commas and quotes") << QVariant(QStringLiteral("Druckfeder 0,8 x 6 \"A2\", 'fein'"))
                                       << "Druckfeder 0,8 x 6 \"A2\", 'fein'";
    QTest::newRow("blanks kept") << QVariant(QStringLiteral("  K1001 ")) << "  K1001 ";
    QTest::newRow("line break") << QVariant(QStringLiteral("a\nb")) << "a\nb";
    QTest::newRow("Greek and CJK") << QVariant(QStringLiteral("Ω 中")) << "Ω 中";
    // Read as a number this would lose its leading zero and come back as 815.
    QTest::newRow("digits as text stay text") << QVariant(QStringLiteral("0815")) << "0815";
    QTest::newRow("integer") << QVariant(42) << "42";
    // Too large for 32 bits, so it shows that a wide integer is neither cut nor put into exponent
    // form.
    QTest::newRow("large integer") << QVariant(qlonglong(123456789012)) << "123456789012";
    QTest::newRow("zero") << QVariant(0) << "0";
    QTest::newRow("negative integer") << QVariant(-17) << "-17";
    QTest::newRow("fraction") << QVariant(12.5) << "12.5";
    QTest::newRow("fraction below one") << QVariant(0.5) << ".5";
    QTest::newRow("negative fraction") << QVariant(-0.25) << "-.25";
    QTest::newRow("two decimals") << QVariant(3.85) << "3.85";
    QTest::newRow("1E+16") << QVariant(1e16) << "1E+16";
    QTest::newRow("float") << QVariant(2.5f) << "2.5";
    QTest::newRow("unsigned") << QVariant(65535u) << "65535";
    QTest::newRow("empty text") << QVariant(QString()) << "";
    QTest::newRow("null") << QVariant() << "";
    // A null variant that still carries the type double. Converting it without asking for null
    // first would give 0, yet the cell must stay empty.
    QTest::newRow("database null number") << QVariant(QMetaType::fromType<double>()) << "";
}

void TestExcelWorkbookWriter::cellValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    TestDataRoot root;
    ExcelWorkbookWriter writer(QStringLiteral("Sheet"));
    // The value stands between two filled cells, so an empty one has to keep its place: the row
    // must still come back three wide with Z in the third column.
    writer.appendRow({QStringLiteral("A"), value, QStringLiteral("Z")});
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows, QList<QStringList>({{QStringLiteral("A"), expected, QStringLiteral("Z")}}));
}

// Covers the different ways to have nothing in a cell: a null value, an empty text, a row without
// entries and a row of nulls only. The last row reaches column five and so sets the width of all
// four rows.
void TestExcelWorkbookWriter::emptyCellsAndRows()
{
    TestDataRoot root;
    ExcelWorkbookWriter writer(QStringLiteral("Sheet"));
    writer.appendRow({QVariant(), QString(), QStringLiteral("C1")});
    writer.appendRow({});
    writer.appendRow({QVariant(), QVariant()});
    writer.appendRow({1, QVariant(), 3, QString(), QStringLiteral("E4")});
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Every row comes back as wide as the sheet; the rows without a cell stay.
    QCOMPARE(read.rows, QList<QStringList>({{"", "", "C1", "", ""},
                                            {"", "", "", "", ""},
                                            {"", "", "", "", ""},
                                            {"1", "", "3", "", "E4"}}));
}

void TestExcelWorkbookWriter::twoThousandRows()
{
    TestDataRoot root;
    ExcelWorkbookWriter writer(QStringLiteral("Stammdaten_Farben"));
    QList<QStringList> expected;
    for (int r = 0; r < 2000; ++r) {
        const QString key = QStringLiteral("F%1").arg(r, 4, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("Farbe Grün, \"Nr. %1\" – %2 €").arg(r).arg(r % 17);
        // Every fifth row, beginning with row 0, has no supplier, so gaps occur throughout the
        // sheet and not just at its end.
        const QString supplier = r % 5 ? QStringLiteral("Lieferant %1").arg(r % 13) : QString();
        // The sign alternates and the amount is never below 1: row 0 gives 1, row 1 gives -1.25,
        // row 1999 gives -500.75. That keeps QString::number() and the reader in agreement, as
        // they differ on the zero before the point, and its default six digits are enough.
        const double price = (r % 2 ? -1 : 1) * (r * 0.25 + 1);
        writer.appendRow({key, name, price, r, supplier, QStringLiteral("gleich")});
        expected.append({key, name, QString::number(price), QString::number(r), supplier, QStringLiteral("gleich")});
    }
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        QCOMPARE(read.rows[r], expected[r]);
}

// A BIFF8 record holds at most 8224 bytes of data, so a large shared string table runs on in
// continuation records. These rows place the borders between texts, inside one-byte texts and
// inside two-byte texts.
void TestExcelWorkbookWriter::textsAcrossRecords_data()
{
    QTest::addColumn<QStringList>("texts");

    QStringList many;
    // The running number makes all texts distinct, so none can share an entry. Odd ones are padded
    // with euro signs and need two bytes per character, even ones with x; where i is a multiple of
    // 23 the padding is empty and the text ends in a blank.
    for (int i = 0; i < 3000; ++i)
        many.append(QStringLiteral("Text %1 %2").arg(i).arg(QString(i % 23, i % 2 ? QChar(0x20AC) : QChar(u'x'))));
    QTest::newRow("3000 texts over several records") << many;
    // The table starts with 8 bytes of counts, and each text has 3 bytes in front of its
    // characters. 8 + 3 + 500 + 3 + 8000 = 8514 bytes, so the second text crosses the border at
    // 8224.
    QTest::newRow("Latin-1 text crossing one border") << QStringList{QString(500, u'a'), QString(8000, u'b')};
    // Two bytes per character for the omegas: 8 + 3 + 300 + 3 + 8000 = 8314 bytes, again past
    // 8224, so the border falls among wide characters.
    QTest::newRow("wide text crossing one border") << QStringList{QString(300, u'a'), QString(4000, QChar(0x03A9))};
    // 8 + 3 + 8213 = 8224 bytes fill the record to the last byte, so "next" has to begin in the
    // record that follows.
    QTest::newRow("text filling the first record") << QStringList{QString(8213, u'c'), QStringLiteral("next")};
}

void TestExcelWorkbookWriter::textsAcrossRecords()
{
    QFETCH(QStringList, texts);
    TestDataRoot root;
    ExcelWorkbookWriter writer(QStringLiteral("Texts"));
    for (const QString &text : texts)
        writer.appendRow({text});
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(read.rows[i].value(0), texts[i]);
}

void TestExcelWorkbookWriter::sheetName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("31 characters stay") << "Stammdaten_Kunststoffstammdaten" << "Stammdaten_Kunststoffstammdaten";
    // The name has 32 characters and loses its last one.
    QTest::newRow("cut to 31") << "Stammdaten_projects_single_parts" << "Stammdaten_projects_single_part";
    QTest::newRow("forbidden characters") << "a:b\\c/d?e*f[g]h" << "a_b_c_d_e_f_g_h";
    QTest::newRow("apostrophes at the ends") << "'Preise'" << "_Preise_";
    QTest::newRow("inner apostrophe stays") << "Kunde's" << "Kunde's";
    QTest::newRow("umlauts and euro") << "Zusatz_Teile €ä" << "Zusatz_Teile €ä";
    // The emoji takes two UTF-16 units, so the name is 32 units long. A cut at 31 would leave half
    // of the pair behind; the whole character goes instead and 30 remain.
    QTest::newRow("no half character at the cut")
        << QString(30, u'x') + QStringLiteral("\U0001F600") << QString(30, u'x');
}

void TestExcelWorkbookWriter::sheetName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TestDataRoot root;
    ExcelWorkbookWriter writer(name);
    // The constructor already cleans and shortens the name, so the result can be seen before
    // anything is written. The check after reading shows that the file carries the same name.
    QCOMPARE(writer.sheetName(), expected);
    writer.appendRow({1});
    const QString path = root.dataRoot() + QStringLiteral("book.xls");
    QCOMPARE(FailureText(writer.write(path)), QString());
    ExcelWorkbookReader reader(path);
    const auto read = reader.readRows();
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(reader.sheetName(), expected);
}

// Each limit is tested at the last value allowed and at the first one refused. An empty error
// means the workbook must be accepted.
void TestExcelWorkbookWriter::limits_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("textLength");
    QTest::addColumn<QString>("error");

    QTest::newRow("65536 rows") << 65536 << 1 << 0 << "";
    QTest::newRow("65537 rows") << 65537 << 1 << 0 << "65537 rows; an Excel 97 worksheet holds at most 65536";
    QTest::newRow("256 columns") << 1 << 256 << 0 << "";
    // Both rows are too wide, and the message has to name the first of them.
    QTest::newRow("257 columns")
        << 2 << 257 << 0 << "row 1 has 257 cells; an Excel 97 worksheet holds at most 256 columns";
    QTest::newRow("32767 characters") << 1 << 1 << 32767 << "";
    QTest::newRow("32768 characters")
        << 1 << 1 << 32768 << "the text in row 1, column 1 has 32768 characters; an Excel 97 cell holds at most 32767";
}

void TestExcelWorkbookWriter::limits()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, textLength);
    QFETCH(QString, error);
    ExcelWorkbookWriter writer(QStringLiteral("Limits"));
    for (int r = 0; r < rows; ++r) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row.append(textLength ? QVariant(QString(textLength, u'y')) : QVariant(r + c));
        writer.appendRow(row);
    }
    const auto result = writer.toBytes();
    QCOMPARE(result.error, error);
    // There are bytes exactly when there is no error; a refused workbook must not yield a partial
    // file.
    QCOMPARE(result.bytes.isEmpty(), !error.isEmpty());
    // Only the row and column limits go on to the round trip; the values expected below do not
    // apply to the text cells.
    if (!error.isEmpty() || textLength)
        return;
    TestDataRoot root;
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), rows);
    QCOMPARE(read.rows.last().size(), columns);
    QCOMPARE(read.rows.last().last(), QString::number(rows - 1 + columns - 1));
}

// The path is given in another case and with a backslash, yet the message must show the file as it
// is spelled on disk. The refusal must also come before the old file is touched, as its content
// has to survive.
void TestExcelWorkbookWriter::refusedWorkbookNamesFileAndKeepsOldOne()
{
    TestDataRoot root;
    root.writeBytes(QStringLiteral("export/Stammdaten_Farben.xls"), "old content");
    ExcelWorkbookWriter writer(QStringLiteral("Stammdaten_Farben"));
    writer.appendRow(QVariantList(300, 1));
    const QString error = FailureText(writer.write(root.dataRoot() + QStringLiteral("EXPORT\\stammdaten_farben.xls")));
    QCOMPARE(error, QDir::toNativeSeparators(root.path(QStringLiteral("export/Stammdaten_Farben.xls")))
                        + QStringLiteral(": row 1 has 300 cells; an Excel 97 worksheet holds at most 256 columns"));
    QCOMPARE(root.readBytes(QStringLiteral("export/Stammdaten_Farben.xls")), QByteArray("old content"));
}

void TestExcelWorkbookWriter::missingFolderNamesFile()
{
    TestDataRoot root;
    ExcelWorkbookWriter writer(QStringLiteral("Stammdaten_Farben"));
    writer.appendRow({1});
    const QString error = FailureText(writer.write(root.dataRoot() + QStringLiteral("QZ_FIRM01\\export\\Stammdaten_Farben.xls")));
    // Only the path and the separator after it are compared, since the wording of the reason is
    // not fixed here. The folder must not appear as a side effect of the failed write.
    QVERIFY(error.startsWith(QDir::toNativeSeparators(root.path(QStringLiteral("QZ_FIRM01/export/Stammdaten_Farben.xls")))
                             + QStringLiteral(": ")));
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("QZ_FIRM01"))));
}

void TestExcelWorkbookWriter::twentyThousandRows()
{
    ExcelWorkbookWriter writer(QStringLiteral("Stammdaten_Kunststoffstammdaten"));
    for (int r = 0; r < 20000; ++r) {
        QVariantList row;
        // Columns 0, 3, 6 and so on up to 24 hold texts that occur only once, 180000 in the whole
        // sheet, which puts load on the shared string table. The last column, 26, holds a number:
        // 19999 + 0.26 in the last row.
        for (int c = 0; c < 27; ++c)
            row.append(c % 3 ? QVariant(r + c * 0.01) : QVariant(QStringLiteral("K%1-%2").arg(r).arg(c)));
        writer.appendRow(row);
    }
    TestDataRoot root;
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), 20000);
    QCOMPARE(read.rows.last().first(), QStringLiteral("K19999-0"));
    QCOMPARE(read.rows.last().last(), QStringLiteral("19999.26"));
}

void TestExcelWorkbookWriter::threeSheetsReadBack()
{
    const ExcelWorkbookWriter writer = writerOf(threeSheets());
    QCOMPARE(writer.sheetCount(), 3);
    // Name and row count refer to the sheet added last, not to the first one.
    QCOMPARE(writer.sheetName(), QStringLiteral("Zusatz_Teile"));
    QCOMPARE(writer.rowCount(), 1);
    TestDataRoot root;
    QCOMPARE(writeBook(root, writer), QString());

    ExcelWorkbookReader reader(bookPath(root));
    // The sheet names can be read without reading rows; the call returns an error text and leaves
    // the names in the reader.
    QCOMPARE(reader.readSheetNames(), QString());
    QCOMPARE(reader.sheetNames(), QStringList({"Stammdaten_Farben", "Preise 2026", "Zusatz_Teile"}));
    // Every sheet as wide as its own cells reach.
    const QList<QList<QStringList>> expected{
        {{"Farbe", "Preis", "Menge"}, {"Grün", "12.5", "3"}, {"Blau €", "-.25", "0"}},
        {{"K1001", "", "Ω 中"}, {"", "", ""}, {"1E+16", "a\nb", ""}},
        {{"42"}}};
    for (int sheet = 0; sheet < 3; ++sheet) {
        const auto read = reader.readRows(sheet);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.rows, expected[sheet]);
        // After a read, sheetName() gives the sheet just read, so it has to follow the index.
        QCOMPARE(reader.sheetName(), reader.sheetNames()[sheet]);
    }
}

void TestExcelWorkbookWriter::threeSheetsReadByXlrd()
{
    if (!xlrdInstalled())
        QSKIP("/usr/bin/python3 has no xlrd (Debian package python3-xlrd)");
    const QList<SheetContent> sheets = threeSheets();
    TestDataRoot root;
    QCOMPARE(writeBook(root, writerOf(sheets)), QString());
    QString error;
    const QJsonArray read = xlrdSheets(root.path(QStringLiteral("export/book.xls")), {}, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(read.size(), sheets.size());
    for (int i = 0; i < sheets.size(); ++i) {
        const QJsonObject sheet = read[i].toObject();
        QCOMPARE(sheet.value(QLatin1String("name")).toString(), sheets[i].name);
        // The workbook opens on its first sheet, the only one selected.
        QCOMPARE(sheet.value(QLatin1String("selected")).toBool(), i == 0);
        QCOMPARE(sheet.value(QLatin1String("shown")).toBool(), i == 0);
        // Rows are compared at the width xlrd reports. QList::value() gives a null value past the
        // end of a row, so the row without cells in "Preise 2026" becomes three empty entries.
        const int columns = sheet.value(QLatin1String("columns")).toInt();
        QList<QStringList> expected;
        for (const QVariantList &row : sheets[i].rows) {
            expected.append(QStringList());
            for (int c = 0; c < columns; ++c)
                expected.last().append(xlrdCell(row.value(c)));
        }
        QList<QStringList> cells;
        for (const QJsonValue &row : sheet.value(QLatin1String("cells")).toArray()) {
            cells.append(QStringList());
            for (const QJsonValue &cell : row.toArray())
                cells.last().append(xlrdCell(cell));
        }
        QCOMPARE(sheet.value(QLatin1String("rows")).toInt(), sheets[i].rows.size());
        QCOMPARE(cells, expected);
    }
}

// The row counts are taken as each sheet has been filled. A refused row is not counted, and after
// the first refusal every later sheet stays at 0, as in {3, 65536, 0}. A faulty sheet of -1
// matches no index: there the sheet names alone cause the refusal.
void TestExcelWorkbookWriter::refusedRowOrSheet_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("faultySheet");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QList<int>>("rowCounts");
    QTest::addColumn<QString>("error");

    const QStringList daten{"Daten", "Daten_2", "Daten_3"};
    QTest::newRow("65536 rows on the second sheet")
        << daten << 1 << Fault::FullSheet << QList<int>{3, 65536, 3} << "";
    QTest::newRow("row 65537 of the second sheet")
        << daten << 1 << Fault::OneRowTooMany << QList<int>{3, 65536, 0}
        << "worksheet \"Daten_2\": 65537 rows; an Excel 97 worksheet holds at most 65536";
    QTest::newRow("257 cells, rows counted in their sheet")
        << daten << 1 << Fault::TooManyCells << QList<int>{3, 3, 0}
        << "worksheet \"Daten_2\": row 4 has 257 cells; an Excel 97 worksheet holds at most 256 columns";
    QTest::newRow("long text on the third sheet")
        << QStringList{"Daten", "Preise", "Kosten"} << 2 << Fault::TooLongText << QList<int>{3, 3, 3}
        << "worksheet \"Kosten\": the text in row 4, column 2 has 32768 characters; "
           "an Excel 97 cell holds at most 32767";
    QTest::newRow("one sheet is not named")
        << QStringList{"Daten"} << 0 << Fault::TooManyCells << QList<int>{3}
        << "row 4 has 257 cells; an Excel 97 worksheet holds at most 256 columns";
    QTest::newRow("the first of two sheets is named")
        << QStringList{"Daten", "Daten_2"} << 0 << Fault::TooManyCells << QList<int>{3, 0}
        << "worksheet \"Daten\": row 4 has 257 cells; an Excel 97 worksheet holds at most 256 columns";
    // Without a name to quote, the message identifies the sheet by its position, counted from 1.
    QTest::newRow("a further sheet without a name")
        << QStringList{"Daten", "", "Kosten"} << -1 << Fault::None << QList<int>{3, 0, 0}
        << "worksheet 2: the worksheet has no name";
    // Names are compared without regard to case.
    QTest::newRow("the name of an earlier sheet in capitals")
        << QStringList{"Daten", "Preise", "DATEN"} << -1 << Fault::None << QList<int>{3, 3, 0}
        << "worksheet \"DATEN\": worksheet 1 has the same name; Excel 97 refuses two worksheets of the same name";
    // Both the slash and the colon become underscores, so two different names meet as
    // Preise_Kosten. The comparison has to work on the cleaned names.
    QTest::newRow("names that are the same once cleaned")
        << QStringList{"Preise/Kosten", "Preise:Kosten"} << -1 << Fault::None << QList<int>{3, 0}
        << "worksheet \"Preise_Kosten\": worksheet 1 has the same name; Excel 97 refuses two worksheets of the "
           "same name";
    // The second sheet is refused for its name before the third one gets its overlong row; the
    // later fault must not replace the first message.
    QTest::newRow("the first refusal is the one reported")
        << QStringList{"Daten", "daten", "Kosten"} << 2 << Fault::TooManyCells << QList<int>{3, 0, 0}
        << "worksheet \"daten\": worksheet 1 has the same name; Excel 97 refuses two worksheets of the same name";
}

void TestExcelWorkbookWriter::refusedRowOrSheet()
{
    QFETCH(QStringList, names);
    QFETCH(int, faultySheet);
    QFETCH(Fault, fault);
    QFETCH(QList<int>, rowCounts);
    QFETCH(QString, error);
    ExcelWorkbookWriter writer(names.first());
    QList<int> counts;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            writer.addSheet(names[i]);
        fillSheet(writer, i == faultySheet ? fault : Fault::None);
        counts.append(writer.rowCount());
    }
    // A refused sheet still counts as a sheet, so the number matches the names given even where
    // the workbook is refused.
    QCOMPARE(writer.sheetCount(), names.size());
    QCOMPARE(counts, rowCounts);
    const auto result = writer.toBytes();
    QCOMPARE(result.error, error);
    TestDataRoot root;
    const QString failure = writeBook(root, writer);
    if (!error.isEmpty()) {
        QVERIFY(result.bytes.isEmpty());
        const QString nativePath = QDir::toNativeSeparators(root.path(QStringLiteral("export/book.xls")));
        // write() reports the same reason as toBytes() and puts the path of the file in front.
        QCOMPARE(failure, nativePath + QStringLiteral(": ") + error);
        QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("export/book.xls"))));
        return;
    }
    QCOMPARE(failure, QString());
    ExcelWorkbookReader reader(bookPath(root));
    for (int i = 0; i < names.size(); ++i) {
        int rows = 0;
        // The callback returns the count after raising it, at least 1 and therefore true for every
        // row. Counting this way avoids keeping 65536 rows in memory.
        QCOMPARE(reader.forEachRow([&rows](int, const QStringList &) { return ++rows; }, i), QString());
        QCOMPARE(reader.sheetName(), names[i]);
        QCOMPARE(rows, rowCounts[i]);
    }
}

// The number is appended as a suffix from 2 on, and the base is shortened so that both fit into 31
// characters: "_2" leaves 29 for the base, "_10" leaves 28 and "_100" leaves 27.
void TestExcelWorkbookWriter::continuationSheetName_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    const QString kunststoffe = QStringLiteral("Stammdaten_Kunststoffstammdaten"); // 31 characters
    QTest::newRow("first sheet: the base name") << "Stammdaten_Farben" << 1 << "Stammdaten_Farben";
    QTest::newRow("short base") << "Stammdaten_Farben" << 2 << "Stammdaten_Farben_2";
    QTest::newRow("first sheet of a long base, cut as every name")
        << "Stammdaten_projects_single_parts" << 1 << "Stammdaten_projects_single_part";
    QTest::newRow("31 characters, number 2") << kunststoffe << 2 << "Stammdaten_Kunststoffstammdat_2";
    QTest::newRow("31 characters, number 10") << kunststoffe << 10 << "Stammdaten_Kunststoffstammda_10";
    QTest::newRow("31 characters, number 100") << kunststoffe << 100 << "Stammdaten_Kunststoffstammd_100";
    // The base may keep 29 units, but the emoji occupies units 29 and 30. It is dropped whole, and
    // the name ends up 30 units long.
    QTest::newRow("surrogate pair at the cut")
        << QString(28, u'x') + QStringLiteral("\U0001F600yz") << 2 << QString(28, u'x') + QStringLiteral("_2");
    // Here the emoji occupies units 28 and 29 and just fits, so it stays and the name uses all 31.
    QTest::newRow("surrogate pair before the cut")
        << QString(27, u'x') + QStringLiteral("\U0001F600yz") << 2
        << QString(27, u'x') + QStringLiteral("\U0001F600_2");
    QTest::newRow("forbidden characters") << "Preise/Kosten [EUR]" << 3 << "Preise_Kosten _EUR__3";
    // Only an apostrophe at an end of the finished name is replaced. The suffix moves the closing
    // one inside, where it is allowed, so cleaning must take the suffix into account.
    QTest::newRow("apostrophes, one now inside") << "'Preise'" << 2 << "_Preise'_2";
}

void TestExcelWorkbookWriter::continuationSheetName()
{
    QFETCH(QString, baseName);
    QFETCH(int, number);
    QFETCH(QString, expected);
    const QString name = ExcelWorkbookWriter::continuationSheetName(baseName, number);
    QCOMPARE(name, expected);
    // A sheet takes the name as it is.
    ExcelWorkbookWriter writer(QStringLiteral("Erstes"));
    writer.addSheet(name);
    QCOMPARE(writer.sheetName(), name);
}

void TestExcelWorkbookWriter::exportOverTwoSheets()
{
    // The size of a large table's export: 70,000 rows of 30 columns, some 35 MB, so
    // that the file's allocation table runs on beyond the header (DIFAT).
    constexpr int kRows = 70000;
    constexpr int kColumns = 30;
    const QString base = QStringLiteral("Stammdaten_Kunststoffstammdaten");
    // Few distinct texts: the shared string table stays small, as the writer's own
    // part in the time should.
    const auto key = [](int r) { return QStringLiteral("K%1").arg(r % 50); };
    // Numbers the cells through the whole table, across the sheet change, so a row that is lost or
    // doubled shifts all values after it.
    const auto number = [](int r, int c) { return r * kColumns + c; };
    const auto row = [&](int r) {
        QVariantList cells{key(r)};
        // Columns 5, 10, 15, 20 and 25 are texts that are the same in every row; with the 50 keys
        // that makes 55 distinct texts. The last column, 29, is a number, which the check after
        // reading relies on.
        for (int c = 1; c < kColumns; ++c)
            cells.append(c % 5 ? QVariant(number(r, c)) : QVariant(QStringLiteral("Lieferant %1").arg(c)));
        return cells;
    };
    ExcelWorkbookWriter writer(base);
    for (int r = 0; r < kRows; ++r) {
        // The sheet must be changed before the append, as row 65537 would make the writer refuse
        // the workbook. The new sheet gets number 2 and takes the remaining 4464 rows.
        if (writer.rowCount() == ExcelWorkbookWriter::kMaximumRows)
            writer.addSheet(ExcelWorkbookWriter::continuationSheetName(base, writer.sheetCount() + 1));
        writer.appendRow(row(r));
    }
    QCOMPARE(writer.sheetCount(), 2);
    QCOMPARE(writer.rowCount(), kRows - ExcelWorkbookWriter::kMaximumRows);
    TestDataRoot root;
    QCOMPARE(writeBook(root, writer), QString());
    QFile file(root.path(QStringLiteral("export/book.xls")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(qFromLittleEndian<quint32>(file.read(512).constData() + 0x48) > 0); // DIFAT sectors

    ExcelWorkbookReader reader(bookPath(root));
    // Runs on over both sheets and is not reset: the second sheet has to begin with row 65536,
    // whose key is K36 and whose last number is 1966109.
    int r = 0;
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QString error = reader.forEachRow([&](int, const QStringList &cells) {
            const bool same = cells.size() == kColumns && cells.first() == key(r)
                              && cells.last() == QString::number(number(r, kColumns - 1));
            ++r;
            return same;
        }, sheet);
        QCOMPARE(error, QString());
        QCOMPARE(r, sheet == 0 ? ExcelWorkbookWriter::kMaximumRows : kRows);
    }
    QCOMPARE(reader.sheetNames(), QStringList({base, QStringLiteral("Stammdaten_Kunststoffstammdat_2")}));
}

// Lets a second implementation follow the chain of allocation sectors. With 512-byte sectors each
// one covers 128 sectors, so the header's 109 places reach 109 x 128 x 512 = 7143424 bytes, and
// the rest must be found through DIFAT sectors.
void TestExcelWorkbookWriter::allocationTableBeyondTheHeaderReadByXlrd()
{
    if (!xlrdInstalled())
        QSKIP("/usr/bin/python3 has no xlrd (Debian package python3-xlrd)");
    // Some 10 MB: the header's 109 places for allocation table sectors do not suffice.
    const QStringList names{"Daten", "Daten_2"};
    ExcelWorkbookWriter writer(names[0]);
    for (int r = 0; r < 75000; ++r) {
        if (writer.rowCount() == ExcelWorkbookWriter::kMaximumRows)
            writer.addSheet(names[1]);
        writer.appendRow({QStringLiteral("Z%1").arg(r % 7), r, r + 0.5, r * 2, r * 3, r * 4, r * 5, r * 6});
    }
    TestDataRoot root;
    QCOMPARE(writeBook(root, writer), QString());
    QFile file(root.path(QStringLiteral("export/book.xls")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(qFromLittleEndian<quint32>(file.read(512).constData() + 0x48) > 0); // DIFAT sectors

    QString error;
    // One row of cells per sheet is enough for the checks below, while the row count is still
    // expected to be that of the whole sheet.
    const QJsonArray read = xlrdSheets(file.fileName(), {QStringLiteral("--rows"), QStringLiteral("1")}, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(read.size(), 2);
    const QList<int> firstRows{0, ExcelWorkbookWriter::kMaximumRows};
    const QList<int> rowCounts{ExcelWorkbookWriter::kMaximumRows, 75000 - ExcelWorkbookWriter::kMaximumRows};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject sheet = read[i].toObject();
        QCOMPARE(sheet.value(QLatin1String("name")).toString(), names[i]);
        QCOMPARE(sheet.value(QLatin1String("rows")).toInt(), rowCounts[i]);
        QCOMPARE(sheet.value(QLatin1String("columns")).toInt(), 8);
        const QJsonArray first = sheet.value(QLatin1String("cells")).toArray().first().toArray();
        // The second sheet starts at r = 65536, so its first row must hold Z2 (65536 % 7) and end
        // in 393216, which is six times r.
        const int r = firstRows[i];
        QCOMPARE(first.first().toString(), QStringLiteral("Z%1").arg(r % 7));
        QCOMPARE(first.last().toDouble(), r * 6.0);
    }
}

// Supplies main() with a QCoreApplication only, so the tests need no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExcelWorkbookWriter)
#include "tst_excelworkbookwriter.moc"
