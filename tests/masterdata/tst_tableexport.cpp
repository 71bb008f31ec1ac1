/*
 * Exports the Farben table and hand-made rows to .xls files and checks what arrives by reading
 * each file again, in one test also with xlrd as a second, independent reader. Each test starts
 * with new databases and an empty export folder from init(), fills table 7 where it needs records,
 * exports, and then opens the file. The export gets the backslash path built on the program
 * state's firm folder, while the checks look below exportFolder(); both must name the same folder.
 * Two tests remove that folder to see the refusal.
 */
#include "masterdata/tableexport.h"

#include "common/excelworkbookreader.h"
#include "firmdatabases.h"
#include "masterdata/databasetable.h"
#include "xlrdsheets.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace tarvin;
using tarvin::test::FirmDatabases;

// The export of a table as an Excel 97 workbook, read back by the program's reader
// and by xlrd.
class TestTableExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void coloursWithHeadingsAndNumbers();
    void largeTableRunsOnOverSheets();
    void filteredExportHasTheFoundRowsOnly();
    void missingFolderIsReportedAndNotCreated();
    void logLineOfEachExport();
    void rowsOfAScreensGrid();

private:
    QString exportFolder() const { return m_databases->root().path(QStringLiteral("QZ_FIRM01/export")); }
    // The path in the form the program uses, with backslashes. On disk the tests find its file as
    // Stammdaten_Farben.xls below exportFolder().
    QString exportPath() const
    {
        return m_databases->state().FirmFolderPath + QStringLiteral("\\export\\") + ExportBaseName("Farben")
               + QStringLiteral(".xls");
    }

    // Held by pointer so that every test gets databases of its own: init() makes them, cleanup()
    // drops them.
    std::unique_ptr<FirmDatabases> m_databases;
};

void TestTableExport::init()
{
    m_databases = std::make_unique<FirmDatabases>();
    QVERIFY2(m_databases->error().isEmpty(), qPrintable(m_databases->error()));
    // The export does not make a missing folder, so it has to exist before a test writes into it.
    QVERIFY(QDir().mkpath(exportFolder()));
}

void TestTableExport::cleanup() { m_databases.reset(); }

void TestTableExport::coloursWithHeadingsAndNumbers()
{
    // F2 goes in before F1, so the row order read back shows that the export sorts by key. The
    // empty QVariant stores a NULL price.
    QCOMPARE(m_databases->executeEach(
                 7, QStringLiteral("INSERT INTO Farben (Farbe_ID, Farbe_Bezeichnung, \"Farbe_Kosten_/kg\") VALUES (?, ?, ?)"),
                 {{"F2", "Wei\u00DF", 4.25}, {"F1", "Schwarz", QVariant()}}),
             QString());
    // Only two headings are given; the columns after them fall back to their field names, as the
    // third heading below shows.
    const TableExportResult result = ExportTable(m_databases->table(7), {"Farbe", "Name"}, ExportBaseName("Farben"),
                                                 exportPath());
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.rows, 2);
    QCOMPARE(result.sheets, 1);
    const QString file = exportFolder() + QStringLiteral("/Stammdaten_Farben.xls");
    QVERIFY(QFile::exists(file));

    ExcelWorkbookReader reader(file);
    const ExcelWorkbookReader::Rows read = reader.readRows();
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(reader.sheetName(), QStringLiteral("Stammdaten_Farben"));
    QCOMPARE(read.rows.size(), 3);
    QCOMPARE(read.rows[0].mid(0, 3), (QStringList{"Farbe", "Name", "Farbe_Hersteller"}));
    QCOMPARE(read.rows[1].mid(0, 2), (QStringList{"F1", "Schwarz"}));
    QCOMPARE(read.rows[2].mid(0, 2), (QStringList{"F2", "Wei\u00DF"}));
    QCOMPARE(read.rows[2].last(), QStringLiteral("4.25"));
    // The NULL price comes back as an empty cell, not as 0.
    QCOMPARE(read.rows[1].last(), QString());

    QString error;
    const QJsonArray sheets = test::xlrdSheets(file, {}, error);
    // Asked before the error is looked at, so that a machine without xlrd skips the rest instead
    // of failing.
    if (!test::xlrdInstalled())
        QSKIP("/usr/bin/python3 has no xlrd (Debian package python3-xlrd)");
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(sheets.size(), 1);
    const QJsonArray cells = sheets[0].toObject().value("cells").toArray();
    QCOMPARE(cells[2].toArray()[1].toString(), QStringLiteral("Wei\u00DF"));
    // The type counts here: a cell holding the text "4.25" would pass the string comparison above,
    // but not this one.
    QVERIFY(cells[2].toArray().last().isDouble());
    QCOMPARE(cells[2].toArray().last().toDouble(), 4.25);
}

void TestTableExport::largeTableRunsOnOverSheets()
{
    QList<QVariantList> rows;
    // Keys are padded to five digits so that their text order is the number order: F00000 comes
    // first and F69999 last.
    for (int i = 0; i < 70000; ++i)
        rows << QVariantList{QStringLiteral("F%1").arg(i, 5, 10, QLatin1Char('0')), double(i % 100)};
    QCOMPARE(m_databases->executeEach(7, QStringLiteral("INSERT INTO Farben (Farbe_ID, \"Farbe_Anteil_%\") VALUES (?, ?)"),
                                      rows),
             QString());
    // The base is 41 characters long, but Excel allows 31 for a sheet name. The first sheet takes
    // the first 31, the second the first 29 and "_2", which is 31 again.
    const QString base = QStringLiteral("Stammdaten_Zuordnung_Peripherie_Maschinen");
    const TableExportResult result = ExportTable(m_databases->table(7), {}, base, exportPath());
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.rows, 70000);
    QCOMPARE(result.sheets, 2);
    // The file is named by the path, not by the base, which only names the sheets.
    const QString file = exportFolder() + QStringLiteral("/Stammdaten_Farben.xls");

    ExcelWorkbookReader reader(file);
    QCOMPARE(reader.readSheetNames(), QString());
    QCOMPARE(reader.sheetNames(),
             (QStringList{base.left(31), base.left(29) + QStringLiteral("_2")}));
    int lastRow = -1;
    QStringList heading;
    QStringList last;
    // The 1 picks the second sheet, counted from 0. Row 0 is its repeated heading, so the last row
    // number equals the number of records there: 70000 - 65535 = 4465.
    QCOMPARE(reader.forEachRow([&](int row, const QStringList &cells) {
                 if (row == 0)
                     heading = cells;
                 lastRow = row;
                 last = cells;
                 return true;
             }, 1),
             QString());
    // 65,535 records on the first sheet below its headings, the rest on the second.
    QCOMPARE(lastRow, 70000 - 65535);
    QCOMPARE(heading.first(), QStringLiteral("Farbe_ID"));
    QCOMPARE(last.first(), QStringLiteral("F69999"));
}

void TestTableExport::filteredExportHasTheFoundRowsOnly()
{
    QVERIFY(m_databases->addKeys(7, {"F1", "X2", "F3"}));
    // The lower-case "f" finds F1 and F3 but not X2, so case does not count in the filter.
    const TableExportResult result = ExportTable(m_databases->table(7), {}, ExportBaseName("Farben"), exportPath(),
                                                 QStringLiteral("f"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.rows, 2);
    const ExcelWorkbookReader::Rows read = ExcelWorkbookReader(exportFolder() + "/Stammdaten_Farben.xls").readRows();
    QCOMPARE(read.rows.size(), 3);
    QCOMPARE(read.rows[2].first(), QStringLiteral("F3"));
}

void TestTableExport::missingFolderIsReportedAndNotCreated()
{
    QVERIFY(QDir(exportFolder()).removeRecursively());
    QVERIFY(m_databases->addKeys(7, {"F1"}));
    const TableExportResult result = ExportTable(m_databases->table(7), {}, ExportBaseName("Farben"), exportPath());
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(QStringLiteral("Stammdaten_Farben.xls")), qPrintable(result.error));
    QVERIFY2(result.error.contains(QStringLiteral("does not exist")), qPrintable(result.error));
    const QString log = m_databases->state().FirmFolderPath + QStringLiteral("\\export\\excel.log");
    // The log gives no error for a missing folder, and the next check shows that it does not
    // create one either.
    QCOMPARE(AppendExportLog(log, exportPath(), result), std::nullopt);
    QVERIFY(!QFileInfo::exists(exportFolder()));
}

void TestTableExport::logLineOfEachExport()
{
    const QString log = m_databases->state().FirmFolderPath + QStringLiteral("\\export\\excel.log");
    const QDateTime time(QDate(2026, 12, 16), QTime(10, 30));
    // The members are error, rows and sheets. With an error the line carries its text in place of
    // the counts.
    QCOMPARE(AppendExportLog(log, "a.xls", TableExportResult{{}, 12, 1}, time), std::nullopt);
    QCOMPARE(AppendExportLog(log, "b.xls", TableExportResult{"disk full", 0, 0}, time), std::nullopt);
    QFile file(exportFolder() + QStringLiteral("/excel.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("2026-12-16T10:30:00 a.xls: records 12, sheets 1\r\n"
                                        "2026-12-16T10:30:00 b.xls: failed: disk full\r\n"));
}

void TestTableExport::rowsOfAScreensGrid()
{
    const QString path = m_databases->state().FirmFolderPath + QStringLiteral("\\export\\Stammdaten Blatt.xls");
    // The rows go out without a heading, so two rows in are two rows read. The second starts with
    // an empty cell, which must not shift 12.345 to the left.
    const TableExportResult result =
        ExportRows({{QStringLiteral("Grundpreis"), 100000.0}, {QString(), 12.345}}, QStringLiteral("Stammdaten Blatt"), path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.rows, 2);
    const ExcelWorkbookReader::Rows read = ExcelWorkbookReader(exportFolder() + "/Stammdaten Blatt.xls").readRows();
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.rows.size(), 2);
    QCOMPARE(read.rows[0], (QStringList{"Grundpreis", "100000"}));
    QCOMPARE(read.rows[1].last(), QStringLiteral("12.345"));
    QVERIFY(QDir(exportFolder()).removeRecursively());
    // The same refusal as for a table: without the folder there is no export.
    QVERIFY(!ExportRows({{1.0}}, QStringLiteral("Blatt"), path).ok());
}

QTEST_GUILESS_MAIN(TestTableExport)
#include "tst_tableexport.moc"
