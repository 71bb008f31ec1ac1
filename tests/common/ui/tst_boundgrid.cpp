/*
 * Binds a Grid to a QSqlTableModel over a small SQLite table and checks display, editing, headings
 * and signals. An edit goes through the grid's model into the table model and on to the database,
 * where stored() looks it up with a query of its own. The grid's calls and signals count rows and
 * columns from 1, the model's indexes from 0. init() builds everything anew for each test and
 * cleanup() takes it down again.
 */
#include "common/ui/grid.h"
#include "common/ui/gridcolumns.h"
#include "common/ui/gridheading.h"
#include "common/ui/gridmodel.h"
#include "widgetlookup.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTest>

using namespace tarvin;
using namespace tarvin::test;

class TestBoundGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheTablesRowsAndFields();
    void numberColumnsInGridSeparators();
    void typedNumberIsWrittenToTheTable();
    void refusedInputNeverReachesTheTable_data();
    void refusedInputNeverReachesTheTable();
    void emptiedNumberWritesNull();
    void checkBoxColumn();
    void headingsReplaceFieldNames();
    void groupsOverTheFields();
    void cellLeftMovesBetweenRecords();

private:
    QVariant stored(const QString &field, int id);
    // Takes grid positions counted from 1, so at(1, 3) is the model's row 0 and column 2, the
    // price of the first record.
    QModelIndex at(int row, int column) { return m_grid->model()->index(row - 1, column - 1); }

    QSqlDatabase m_db;
    QSqlTableModel *m_table = nullptr;
    Grid *m_grid = nullptr;
};

void TestBoundGrid::init()
{
    // The connection has a name of its own and leaves the default connection alone; cleanup()
    // removes it under the same name.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("boundgrid"));
    // The database lives only as long as its connection, so no test sees the edits of another.
    m_db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(m_db.open());
    QSqlQuery query(m_db);
    QVERIFY(query.exec(QStringLiteral(
        "CREATE TABLE Kunststoffe (ID INTEGER PRIMARY KEY, Bezeichnung TEXT, Preis DOUBLE, Aktiv INTEGER)")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO Kunststoffe VALUES (1, 'PA6', 1234.5, 1)")));
    // The missing price is there to show how NULL is displayed.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO Kunststoffe VALUES (2, 'POM', NULL, 0)")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO Kunststoffe VALUES (3, 'PP', 2.25, 0)")));

    m_table = new QSqlTableModel(nullptr, m_db);
    m_table->setTable(QStringLiteral("Kunststoffe"));
    // An accepted edit reaches the database at once, without a submit, so stored() can see it
    // right after.
    m_table->setEditStrategy(QSqlTableModel::OnFieldChange);
    // Sorting by ID makes grid row n the record with ID n, which the tests rely on. The order has
    // to be set before select() to take effect there.
    m_table->setSort(0, Qt::AscendingOrder);
    QVERIFY(m_table->select());

    m_grid = new Grid(QStringLiteral("grid1"));
    // The decimal separator comes first and the thousands separator second.
    m_grid->setSeparators(GridSeparators(QChar(','), QChar('.')));
    m_grid->bind(m_table);
    m_grid->columns().setColumnType(3, CellType::number(2, true));
    m_grid->columns().setColumnType(4, CellType::checkBox());
    m_grid->resize(600, 300);
    m_grid->show();
    // The tests that click and type need the window on the screen with its cells laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_grid));
}

void TestBoundGrid::cleanup()
{
    // The order matters: the grid goes before the table it shows, and the table before its
    // connection. m_db is then reset because removeDatabase() expects that no QSqlDatabase still
    // uses the name.
    delete m_grid;
    delete m_table;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("boundgrid"));
}

// Asks the database directly and not the table model, which could show a value that was not
// written. A column name cannot be bound to a placeholder, so the field is put into the SQL text
// and only the id is bound.
QVariant TestBoundGrid::stored(const QString &field, int id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM Kunststoffe WHERE ID = ?").arg(field));
    query.addBindValue(id);
    // The marker text keeps a failed query apart from a field that is NULL, which a null QVariant
    // would hide.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no record>");
    return query.value(0);
}

void TestBoundGrid::showsTheTablesRowsAndFields()
{
    QVERIFY(m_grid->isBound());
    QCOMPARE(m_grid->model()->rowCount(), 3);
    QCOMPARE(m_grid->model()->columnCount(), 4);
    QCOMPARE(at(2, 2).data().toString(), QStringLiteral("POM"));
    QCOMPARE(at(3, 1).data().toString(), QStringLiteral("3"));
}

void TestBoundGrid::numberColumnsInGridSeparators()
{
    QCOMPARE(at(1, 3).data().toString(), QStringLiteral("1.234,50"));
    // The text for editing has the decimal comma but no thousands separator.
    QCOMPARE(at(1, 3).data(Qt::EditRole).toString(), QStringLiteral("1234,50"));
    // NULL shows as an empty cell, not as 0,00.
    QCOMPARE(at(2, 3).data().toString(), QString());
    QCOMPARE(at(3, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // New separators apply to the display straight away, without binding or selecting again.
    m_grid->setSeparators(GridSeparators(QChar('.'), QChar('\'')));
    QCOMPARE(at(1, 3).data().toString(), QStringLiteral("1'234.50"));
}

void TestBoundGrid::typedNumberIsWrittenToTheTable()
{
    QSignalSpy changed(m_grid, &Grid::cellChanged);
    const QModelIndex index = at(3, 3);
    m_grid->setCurrentIndex(index);
    m_grid->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(m_grid->indexWidget(index));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("2,25"));
    // The typed text replaces the 2,25 in the editor; added to it, the two would make no valid
    // number. The thousands separator is accepted on input although the editor does not show one.
    QTest::keyClicks(editor, QStringLiteral("1.007,25"));
    // Tab closes the editor and commits the value.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(stored(QStringLiteral("Preis"), 3).toDouble(), 1007.25);
    QCOMPARE(changed.count(), 1);
    // The signal names row and column counted from 1.
    QCOMPARE(changed.first(), (QVariantList{3, 3}));
}

void TestBoundGrid::refusedInputNeverReachesTheTable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "zwölf";
    // The comma is the decimal separator here, so a second one makes the text no number.
    QTest::newRow("point as decimal separator twice") << "1,2,3";
    QTest::newRow("sign only") << "-";
}

void TestBoundGrid::refusedInputNeverReachesTheTable()
{
    QFETCH(QString, typed);
    QSignalSpy changed(m_grid, &Grid::cellChanged);
    // setData() has to return false, and then neither the database nor the signal may show a
    // change.
    QVERIFY(!m_grid->model()->setData(at(1, 3), typed, Qt::EditRole));
    QCOMPARE(stored(QStringLiteral("Preis"), 1).toDouble(), 1234.5);
    QCOMPARE(changed.count(), 0);
}

void TestBoundGrid::emptiedNumberWritesNull()
{
    // An empty text is valid input for a number, unlike the refused ones, and is stored as NULL
    // instead of 0.
    QVERIFY(m_grid->model()->setData(at(1, 3), QString(), Qt::EditRole));
    QVERIFY(stored(QStringLiteral("Preis"), 1).isNull());
    QCOMPARE(at(1, 3).data().toString(), QString());
}

void TestBoundGrid::checkBoxColumn()
{
    QSignalSpy clicked(m_grid, &Grid::checkBoxClicked);
    QCOMPARE(at(1, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(at(2, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(at(2, 4).flags() & Qt::ItemIsUserCheckable);
    // The cell can be ticked but must not open a text editor.
    QVERIFY(!(at(2, 4).flags() & Qt::ItemIsEditable));
    // The record with ID 2 starts unticked, so one click stores 1 and the signal reports the new
    // state, true.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(at(2, 4)).center());
    QCOMPARE(stored(QStringLiteral("Aktiv"), 2).toInt(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), (QVariantList{2, 4, true}));
}

void TestBoundGrid::headingsReplaceFieldNames()
{
    QAbstractItemModel *model = m_grid->model();
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bezeichnung"));
    // Column 2 of the grid is section 1 of the model. The table's own field names stay, as Preis
    // beside it shows.
    m_grid->columns().setHeading(2, QStringLiteral("Material"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Material"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Preis"));
}

// A screen reader hears the group's caption before the field name.
void TestBoundGrid::groupsOverTheFields()
{
    // A group is its first column, its number of columns and its caption, so this one covers
    // columns 2 and 3. The heading fills the uncovered columns 1 and 4 with groups of one column
    // without a caption.
    m_grid->columns().setColumnGroups({{2, 2, QStringLiteral("Kunststoff")}});
    const auto *heading = qobject_cast<const GridHeading *>(m_grid->horizontalHeader());
    QCOMPARE(heading->groups(), (QList<ColumnGroup>{{1, 1, QString()}, {2, 2, QStringLiteral("Kunststoff")}, {4, 1, QString()}}));
    // A column whose group has no caption is spoken by its field name alone.
    QCOMPARE(spokenColumnHeading(*m_grid, 1), QStringLiteral("ID"));
    QCOMPARE(spokenColumnHeading(*m_grid, 3), QStringLiteral("Kunststoff Preis"));
}

void TestBoundGrid::cellLeftMovesBetweenRecords()
{
    m_grid->setCurrentCell(1, 2);
    m_grid->setFocus();
    // The spy starts after the first cell is set, so that only the move by key is counted.
    QSignalSpy left(m_grid, &Grid::cellLeft);
    QTest::keyClick(m_grid, Qt::Key_Down);
    QCOMPARE(left.count(), 1);
    // The first pair is the cell that was left, row 1 and column 2, and the second pair the cell
    // entered, row 2 and column 2.
    QCOMPARE(left.first(), (QVariantList{1, 2, 2, 2}));
}

QTEST_MAIN(TestBoundGrid)
#include "tst_boundgrid.moc"
