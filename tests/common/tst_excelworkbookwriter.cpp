#include "common/excelworkbookreader.h"
#include "common/excelworkbookwriter.h"

#include "testdataroot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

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
    void twentyThousandRowsQuickly();
};

namespace {

ExcelWorkbookReader::Rows writeAndRead(const TestDataRoot &root, const ExcelWorkbookWriter &writer)
{
    const QString path = root.dataRoot() + QStringLiteral("export\\book.xls");
    QDir().mkpath(root.path(QStringLiteral("export")));
    const QString error = FailureText(writer.write(path));
    if (!error.isEmpty())
        return {{}, error};
    return ExcelWorkbookReader(path).readRows();
}

} // namespace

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
    QTest::newRow("digits as text stay text") << QVariant(QStringLiteral("0815")) << "0815";
    QTest::newRow("integer") << QVariant(42) << "42";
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
    QTest::newRow("database null number") << QVariant(QMetaType::fromType<double>()) << "";
}

void TestExcelWorkbookWriter::cellValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    TestDataRoot root;
    ExcelWorkbookWriter writer(QStringLiteral("Sheet"));
    writer.appendRow({QStringLiteral("A"), value, QStringLiteral("Z")});
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows, QList<QStringList>({{QStringLiteral("A"), expected, QStringLiteral("Z")}}));
}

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
        const QString supplier = r % 5 ? QStringLiteral("Lieferant %1").arg(r % 13) : QString();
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

void TestExcelWorkbookWriter::textsAcrossRecords_data()
{
    QTest::addColumn<QStringList>("texts");

    QStringList many;
    for (int i = 0; i < 3000; ++i)
        many.append(QStringLiteral("Text %1 %2").arg(i).arg(QString(i % 23, i % 2 ? QChar(0x20AC) : QChar(u'x'))));
    QTest::newRow("3000 texts over several records") << many;
    QTest::newRow("Latin-1 text crossing one border") << QStringList{QString(500, u'a'), QString(8000, u'b')};
    QTest::newRow("wide text crossing one border") << QStringList{QString(300, u'a'), QString(4000, QChar(0x03A9))};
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
    QTest::newRow("cut to 31") << "Stammdaten_projects_single_parts" << "Stammdaten_projects_single_part";
    QTest::newRow("forbidden characters") << "a:b\\c/d?e*f[g]h" << "a_b_c_d_e_f_g_h";
    QTest::newRow("apostrophes at the ends") << "'Preise'" << "_Preise_";
    QTest::newRow("inner apostrophe stays") << "Kunde's" << "Kunde's";
    QTest::newRow("umlauts and euro") << "Zusatz_Teile €ä" << "Zusatz_Teile €ä";
    QTest::newRow("no half character at the cut")
        << QString(30, u'x') + QStringLiteral("\U0001F600") << QString(30, u'x');
}

void TestExcelWorkbookWriter::sheetName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TestDataRoot root;
    ExcelWorkbookWriter writer(name);
    QCOMPARE(writer.sheetName(), expected);
    writer.appendRow({1});
    const QString path = root.dataRoot() + QStringLiteral("book.xls");
    QCOMPARE(FailureText(writer.write(path)), QString());
    ExcelWorkbookReader reader(path);
    const auto read = reader.readRows();
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(reader.sheetName(), expected);
}

void TestExcelWorkbookWriter::limits_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("textLength");
    QTest::addColumn<QString>("error");

    QTest::newRow("65536 rows") << 65536 << 1 << 0 << "";
    QTest::newRow("65537 rows") << 65537 << 1 << 0 << "65537 rows; an Excel 97 worksheet holds at most 65536";
    QTest::newRow("256 columns") << 1 << 256 << 0 << "";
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
    QCOMPARE(result.bytes.isEmpty(), !error.isEmpty());
    if (!error.isEmpty() || textLength)
        return;
    TestDataRoot root;
    const auto read = writeAndRead(root, writer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), rows);
    QCOMPARE(read.rows.last().size(), columns);
    QCOMPARE(read.rows.last().last(), QString::number(rows - 1 + columns - 1));
}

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
    QVERIFY(error.startsWith(QDir::toNativeSeparators(root.path(QStringLiteral("QZ_FIRM01/export/Stammdaten_Farben.xls")))
                             + QStringLiteral(": ")));
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("QZ_FIRM01"))));
}

void TestExcelWorkbookWriter::twentyThousandRowsQuickly()
{
    ExcelWorkbookWriter writer(QStringLiteral("Stammdaten_Kunststoffstammdaten"));
    for (int r = 0; r < 20000; ++r) {
        QVariantList row;
        for (int c = 0; c < 27; ++c)
            row.append(c % 3 ? QVariant(r + c * 0.01) : QVariant(QStringLiteral("K%1-%2").arg(r).arg(c)));
        writer.appendRow(row);
    }
    QElapsedTimer timer;
    timer.start();
    TestDataRoot root;
    const auto read = writeAndRead(root, writer);
    // Far more than the second that writing and reading take, far less than a slow
    // (quadratic) writer would need.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), 20000);
    QCOMPARE(read.rows.last().first(), QStringLiteral("K19999-0"));
    QCOMPARE(read.rows.last().last(), QStringLiteral("19999.26"));
}

QTEST_GUILESS_MAIN(TestExcelWorkbookWriter)
#include "tst_excelworkbookwriter.moc"
