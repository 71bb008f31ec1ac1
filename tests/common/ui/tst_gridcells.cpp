/*
 * Drives a shown grid with simulated keys and clicks and checks what its cells then hold and which
 * signals it raises. A test gives cells a type through GridModel, attaches signal spies once that
 * setup is done, and then edits through the helpers, which open an editor, type into it and wait
 * for it to close. GridModel and the grid's signals count rows and columns from 1, while model
 * indexes and inherited view calls such as setColumnWidth() count from 0. User input has to raise
 * a signal when it changes a cell; changes made through GridModel must raise none.
 */
#include "calcconfig/calcconfig.h"
#include "calcconfig/configgridseparators.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tarvin;

namespace {

// Turns a row and column counted from 1 into the model's index counted from 0, so at(grid, 2, 3)
// is index(1, 2).
QModelIndex at(Grid &grid, int row, int column)
{
    return grid.model()->index(row - 1, column - 1);
}

// Opens the cell's editor as a double click or F2 would.
QWidget *openEditor(Grid &grid, int row, int column)
{
    const QModelIndex index = at(grid, row, column);
    // The cell has to be current before confirm() runs, because confirm() finds the edited cell
    // through currentIndex(). Making it current can itself raise cellLeft.
    grid.setCurrentIndex(index);
    grid.edit(index);
    // Null if no editor opened, which is what lockedCellsCannotBeEdited() checks for.
    return grid.indexWidget(index);
}

// Return in an editor commits once the event loop runs again.
void confirm(Grid &grid, QWidget *editor)
{
    // Read before the key press, so that the wait below watches the edited cell even if the
    // current cell moves on.
    const QModelIndex index = grid.currentIndex();
    QTest::keyClick(editor, Qt::Key_Return);
    // Runs the event loop until the editor is gone; reading the cell straight after the key press
    // could still find the old value.
    QTRY_VERIFY(!grid.indexWidget(index));
}

// Types into the cell's editor (replacing its text) and confirms with Return.
void type(Grid &grid, int row, int column, const QString &text)
{
    QWidget *editor = openEditor(grid, row, column);
    // Stops before a null editor reaches keyClicks(). On failure it returns from this helper, and
    // the calling test goes on.
    QVERIFY(editor);
    QTest::keyClicks(editor, text);
    confirm(grid, editor);
}

// visualRect() is in viewport coordinates, so the click goes to the viewport; sent to the grid
// itself it would be shifted by the headings.
void clickCentre(Grid &grid, int row, int column)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(at(grid, row, column)).center());
}

// A configuration with the grid's own separators switched on: comma for decimals, point for
// thousands. With SpezielleGridVorgaben at 0 these two characters are ignored and the default
// locale decides.
CalcConfig germanSeparators()
{
    CalcConfig config;
    config.SpezielleGridVorgaben = 1;
    config.Dezimaltrennung = QStringLiteral(",");
    config.TausenderTrennung = QStringLiteral(".");
    return config;
}

} // namespace

// init() and cleanup() run around every test and every data row, so a test may change its grid
// freely without affecting the next one.
class TestGridCells : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names();
    void textIsCutToMaximumLength_data();
    void textIsCutToMaximumLength();
    void integerRefusesWhatIsNoWholeNumber_data();
    void integerRefusesWhatIsNoWholeNumber();
    void validatorKeepsLettersOut();
    void numberInGridSeparators_data();
    void numberInGridSeparators();
    void emptiedNumberHoldsNoValue();
    void numberRoundsToItsDecimals();
    void keyOnCellStartsEditing();
    void lockedCellsCannotBeEdited_data();
    void lockedCellsCannotBeEdited();
    void checkBoxClickToggles();
    void checkBoxSpaceToggles();
    void clickBesideTheBoxDoesNotToggle();
    void listChoiceIsReported();
    void listCellTakesAnEntryAsText();
    void buttonClickIsReported();
    void lockedButtonIsNotClickable();
    void cellLeftReportsBothPositions();
    void firstCurrentCellComesFromNowhere();
    void tabFromEditorCommitsThenLeaves();
    void programChangesRaiseNoEvents();
    void finishEditingTakesOpenEditor();
    void separatorsReshowNumbers();
    void styleReachesTheView();
    void rowCountKeepsCellsAndTypes();

private:
    // Has no parent widget, so cleanup() must delete it.
    Grid *m_grid = nullptr;
};

void TestGridCells::init()
{
    // Set before the grid is built, so that expected texts such as 9.50 and 123,456.78 do not
    // depend on the regional settings of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_grid = new Grid(QStringLiteral("grid1"));
    // Six rows and four columns; the cells used by the tests have to stay within these.
    m_grid->cells().setSize(6, 4);
    m_grid->resize(600, 300);
    m_grid->show();
    // Mouse clicks and keyboard focus need a window that is on the screen, not just one that was
    // asked to show.
    QVERIFY(QTest::qWaitForWindowExposed(m_grid));
}

void TestGridCells::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
    // The default locale belongs to the whole process and numberInGridSeparators() changes it, so
    // it is put back here.
    QLocale::setDefault(QLocale::c());
}

// The one name given to the constructor has to arrive in both places: code finds the widget by its
// object name, assistive tools read the accessible name.
void TestGridCells::names()
{
    QCOMPARE(m_grid->objectName(), QStringLiteral("grid1"));
    QCOMPARE(m_grid->accessibleName(), QStringLiteral("grid1"));
}

void TestGridCells::textIsCutToMaximumLength_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one character") << 1 << "xyz" << "x";
    QTest::newRow("three characters") << 3 << "EURO" << "EUR";
    // The leading blanks have to survive, so the text must not be trimmed on its way into the
    // cell.
    QTest::newRow("shorter text whole") << 400 << "  Variante 1" << "  Variante 1";
    // A limit of 0 means no limit, so all 500 characters stay.
    QTest::newRow("no limit") << 0 << QString(500, QChar('a')) << QString(500, QChar('a'));
}

void TestGridCells::textIsCutToMaximumLength()
{
    QFETCH(int, maxLength);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    GridModel &cells = m_grid->cells();
    // {2, 3} is row 2, column 3.
    cells.setCellType({2, 3}, CellType::text(maxLength));
    QSignalSpy changed(m_grid, &Grid::cellChanged);

    type(*m_grid, 2, 3, typed);
    QCOMPARE(cells.text(2, 3), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QVariantList{2, 3}));

    // The cell cuts what reaches it without an editor, too.
    const QString longer = typed + QStringLiteral("!");
    // With a limit of 3, "EURO!" is cut to "EUR", which the cell already holds. setData() still
    // returns true: shortening a text is not a refusal, and neither is ending up with the same
    // text.
    QVERIFY(m_grid->model()->setData(at(*m_grid, 2, 3), longer, Qt::EditRole));
    QCOMPARE(cells.text(2, 3), maxLength > 0 ? longer.left(maxLength) : longer);
}

void TestGridCells::integerRefusesWhatIsNoWholeNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letter") << "12a";
    QTest::newRow("decimals") << "1.5";
    QTest::newRow("two signs") << "--3";
    // Above 2147483647, the largest signed 32-bit number, although it is made of digits alone.
    QTest::newRow("beyond 32 bits") << "3000000000";
}

void TestGridCells::integerRefusesWhatIsNoWholeNumber()
{
    QFETCH(QString, typed);
    GridModel &cells = m_grid->cells();
    cells.setCellType({1, 2}, CellType::integer());
    // The value that must outlast each refused input.
    QVERIFY(cells.setNumber(1, 2, 42));
    QSignalSpy changed(m_grid, &Grid::cellChanged);

    // setData() goes around the editor and its validator, so the model has to refuse the text by
    // itself, and without a signal.
    QVERIFY(!m_grid->model()->setData(at(*m_grid, 1, 2), typed, Qt::EditRole));
    QCOMPARE(cells.number(1, 2), std::optional<double>(42));
    QCOMPARE(changed.count(), 0);
}

void TestGridCells::validatorKeepsLettersOut()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({1, 2}, CellType::integer());
    auto *editor = qobject_cast<QLineEdit *>(openEditor(*m_grid, 1, 2));
    QVERIFY(editor);
    // The validator drops the letter and keeps the digits before it.
    QTest::keyClicks(editor, QStringLiteral("12a"));
    QCOMPARE(editor->text(), QStringLiteral("12"));
    // The point is dropped but the 5 is taken, so the text grows from 12 to 125 and the cell
    // receives 125, not 12.5.
    QTest::keyClicks(editor, QStringLiteral(".5"));
    QCOMPARE(editor->text(), QStringLiteral("125"));
    confirm(*m_grid, editor);
    QCOMPARE(cells.number(1, 2), std::optional<double>(125));
    QCOMPARE(cells.text(1, 2), QStringLiteral("125"));
}

// The typed text is read, and the shown text written, with the same pair of separators. They come
// from the configuration where special is true, otherwise from the locale.
void TestGridCells::numberInGridSeparators_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("special");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("shown");

    // Thousands separators may be left out when typing but appear in the cell: 1234,5 comes back
    // as 1.234,50, filled up to two decimals.
    QTest::newRow("German separators on an English system")
        << "en_US" << true << "1234,5" << 1234.5 << "1.234,50";
    QTest::newRow("German separators, thousands typed")
        << "en_US" << true << "1.234,56" << 1234.56 << "1.234,56";
    QTest::newRow("regional English") << "en_US" << false << "1,234.5" << 1234.5 << "1,234.50";
    QTest::newRow("regional German") << "de_DE" << false << "12,5" << 12.5 << "12,50";
    QTest::newRow("German separators on a German system")
        << "de_DE" << true << "-0,75" << -0.75 << "-0,75";
}

void TestGridCells::numberInGridSeparators()
{
    QFETCH(QString, locale);
    QFETCH(bool, special);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(QString, shown);

    // With special false the separators come from this locale, so it has to be in place before the
    // grid is given its separators.
    QLocale::setDefault(QLocale(locale));
    CalcConfig config = germanSeparators();
    // The German characters stay in the configuration either way. The regional English row would
    // show 1.234,50 instead of 1,234.50 if the switch were ignored.
    config.SpezielleGridVorgaben = special ? 1 : 0;
    m_grid->setSeparators(ConfigGridSeparators(config));
    GridModel &cells = m_grid->cells();
    cells.setCellType({3, 2}, CellType::number(2, true));

    type(*m_grid, 3, 2, typed);
    QCOMPARE(cells.number(3, 2), std::optional<double>(expected));
    QCOMPARE(cells.text(3, 2), shown);
    // The view draws from the display role, so the model must hand out the same text there as
    // GridModel does.
    QCOMPARE(at(*m_grid, 3, 2).data(Qt::DisplayRole).toString(), shown);
}

void TestGridCells::emptiedNumberHoldsNoValue()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({2, 2}, CellType::number(2));
    QVERIFY(cells.setNumber(2, 2, 3.5));
    QSignalSpy changed(m_grid, &Grid::cellChanged);

    QWidget *editor = openEditor(*m_grid, 2, 2);
    QVERIFY(editor);
    // The editor opens with its whole text selected, so a single Backspace empties it.
    QTest::keyClick(editor, Qt::Key_Backspace);
    confirm(*m_grid, editor);
    // An emptied cell holds no value at all, which differs from holding 0, and it shows nothing.
    // Losing the value counts as a change.
    QCOMPARE(cells.number(2, 2), std::nullopt);
    QCOMPARE(cells.text(2, 2), QString());
    QCOMPARE(changed.count(), 1);
}

void TestGridCells::numberRoundsToItsDecimals()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({1, 1}, CellType::number(1));
    // Rounding applies to the stored number and not just to its text: with one decimal, 2.36
    // becomes 2.4 here and 7.04 becomes 7.0 through setNumber() below.
    QVERIFY(m_grid->model()->setData(at(*m_grid, 1, 1), QStringLiteral("2.36"), Qt::EditRole));
    QCOMPARE(cells.number(1, 1), std::optional<double>(2.4));
    QVERIFY(cells.setNumber(1, 1, 7.04));
    QCOMPARE(cells.number(1, 1), std::optional<double>(7.0));
}

void TestGridCells::keyOnCellStartsEditing()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({2, 1}, CellType::number(0));
    m_grid->setCurrentCell(2, 1);
    m_grid->setFocus();
    // This key opens the editor and is also its first character, so the 3 that follows makes 73.
    // If the opening key were lost, the cell would hold 3.
    QTest::keyClick(m_grid, Qt::Key_7);
    QWidget *editor = m_grid->indexWidget(at(*m_grid, 2, 1));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_3);
    confirm(*m_grid, editor);
    QCOMPARE(cells.number(2, 1), std::optional<double>(73));
}

// The types that are edited through a widget. Locked check boxes and buttons are covered by
// checkBoxSpaceToggles() and lockedButtonIsNotClickable().
void TestGridCells::lockedCellsCannotBeEdited_data()
{
    QTest::addColumn<CellType>("type");
    QTest::newRow("text") << CellType::text();
    QTest::newRow("integer") << CellType::integer();
    QTest::newRow("number") << CellType::number(2);
    QTest::newRow("list") << CellType::list({QStringLiteral("ja"), QStringLiteral("nein")});
}

void TestGridCells::lockedCellsCannotBeEdited()
{
    QFETCH(CellType, type);
    GridModel &cells = m_grid->cells();
    cells.setCellType({4, 2}, type);
    // Locks all of column 2, so the cell in row 4 is locked through a range and not by its own
    // address.
    cells.setLocked(CellRange::column(2), true);
    QSignalSpy changed(m_grid, &Grid::cellChanged);
    QSignalSpy chosen(m_grid, &Grid::listChoiceChanged);
    const QString before = cells.text(4, 2);

    // Has to come before the attempt to edit. The view prints this warning when a cell refuses
    // editing, and QTest fails the test if an announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    QVERIFY(!openEditor(*m_grid, 4, 2));
    m_grid->setFocus();
    // Typing and F2 start editing by other routes than the edit() call in openEditor(), so they
    // are tried separately.
    QTest::keyClicks(m_grid, QStringLiteral("1"));
    QTest::keyClick(m_grid, Qt::Key_F2);
    QVERIFY(!m_grid->indexWidget(at(*m_grid, 4, 2)));
    QVERIFY(!m_grid->model()->setData(at(*m_grid, 4, 2), QStringLiteral("1"), Qt::EditRole));
    // The lock has to close this second role as well as the edit role.
    QVERIFY(!m_grid->model()->setData(at(*m_grid, 4, 2), 0, GridModel::ValueRole));
    QVERIFY(!(at(*m_grid, 4, 2).flags() & Qt::ItemIsEditable));
    QCOMPARE(cells.text(4, 2), before);
    QCOMPARE(changed.count() + chosen.count(), 0);

    // The program still fills a locked cell.
    QVERIFY(cells.setText(4, 2, type.kind == CellKind::List ? QStringLiteral("nein") : QStringLiteral("5")));
    QVERIFY(cells.text(4, 2) != before);
}

void TestGridCells::checkBoxClickToggles()
{
    GridModel &cells = m_grid->cells();
    cells.setColumnType(1, CellType::checkBox());
    // Row 5 starts checked and row 3 unchecked, so the two clicks cover both directions.
    cells.setChecked(5, 1, true);
    QSignalSpy clicked(m_grid, &Grid::checkBoxClicked);

    clickCentre(*m_grid, 5, 1);
    QVERIFY(!cells.isChecked(5, 1));
    clickCentre(*m_grid, 3, 1);
    QVERIFY(cells.isChecked(3, 1));

    QCOMPARE(clicked.count(), 2);
    // The third value is the state after the click, so a handler need not ask the cell for it.
    QCOMPARE(clicked.at(0), (QVariantList{5, 1, false}));
    QCOMPARE(clicked.at(1), (QVariantList{3, 1, true}));
    QCOMPARE(at(*m_grid, 3, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(at(*m_grid, 3, 1).flags() & Qt::ItemIsUserCheckable);
}

void TestGridCells::checkBoxSpaceToggles()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({2, 4}, CellType::checkBox());
    QSignalSpy clicked(m_grid, &Grid::checkBoxClicked);
    m_grid->setCurrentCell(2, 4);
    m_grid->setFocus();
    QTest::keyClick(m_grid, Qt::Key_Space);
    QVERIFY(cells.isChecked(2, 4));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), (QVariantList{2, 4, true}));

    // Locked while checked, so a toggle that slipped through would show up as an unchecked box as
    // well as in the signal count.
    cells.setLocked({2, 4}, true);
    QTest::keyClick(m_grid, Qt::Key_Space);
    clickCentre(*m_grid, 2, 4);
    QVERIFY(cells.isChecked(2, 4));
    QCOMPARE(clicked.count(), 1);
}

// The box stands in the middle of the cell; a click at the cell's left edge,
// where a plain check box would stand, changes nothing.
void TestGridCells::clickBesideTheBoxDoesNotToggle()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({2, 2}, CellType::checkBox());
    // An inherited view call counting from 0, so 1 is column 2. The extra width puts the left edge
    // well away from the box in the middle.
    m_grid->setColumnWidth(1, 200);
    const QRect cell = m_grid->visualRect(at(*m_grid, 2, 2));
    // Six pixels from the left edge of a cell about 200 wide, so more than 90 pixels from its
    // centre.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 6, cell.center().y()));
    QVERIFY(!cells.isChecked(2, 2));
    // Proves that the cell does react to clicks; without this the check above would also pass for
    // a box that cannot be toggled.
    clickCentre(*m_grid, 2, 2);
    QVERIFY(cells.isChecked(2, 2));
}

void TestGridCells::listChoiceIsReported()
{
    GridModel &cells = m_grid->cells();
    const QStringList entries{QStringLiteral("[kg]"), QStringLiteral("[g]"), QStringLiteral("[t]")};
    cells.setCellType({2, 2}, CellType::list(entries));
    // Chosen before the spies exist; the combo box must open on this entry.
    QVERIFY(cells.setListIndex(2, 2, 0));
    QSignalSpy chosen(m_grid, &Grid::listChoiceChanged);
    QSignalSpy changed(m_grid, &Grid::cellChanged);

    auto *combo = qobject_cast<QComboBox *>(openEditor(*m_grid, 2, 2));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 0);
    // A choice takes effect at once, while the combo box is still open, and does not wait for
    // Return.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(chosen.count(), 1);
    // Row and column count from 1, but the entry's index counts from 0: one step down from "[kg]"
    // is 1, "[g]".
    QCOMPARE(chosen.first(), (QVariantList{2, 2, 1}));
    QCOMPARE(cells.listIndex(2, 2), 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.last(), (QVariantList{2, 2, 2}));
    confirm(*m_grid, combo);
    QCOMPARE(cells.text(2, 2), QStringLiteral("[t]"));
    // Return closes the editor without reporting the last choice again. List cells use
    // listChoiceChanged, so cellChanged stays silent.
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(changed.count(), 0);
}

void TestGridCells::listCellTakesAnEntryAsText()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({1, 1}, CellType::list({QStringLiteral("nein"), QStringLiteral("ja")}));
    // A list cell starts without a choice, which is index -1 and an empty text.
    QCOMPARE(cells.listIndex(1, 1), -1);
    QCOMPARE(cells.text(1, 1), QString());
    QVERIFY(cells.setText(1, 1, QStringLiteral("ja")));
    QCOMPARE(cells.listIndex(1, 1), 1);
    // Text that is not in the list is refused, and so is index 2, one past the end of two entries.
    // Both leave the earlier choice standing.
    QVERIFY(!cells.setText(1, 1, QStringLiteral("vielleicht")));
    QVERIFY(!cells.setListIndex(1, 1, 2));
    QCOMPARE(cells.listIndex(1, 1), 1);
}

void TestGridCells::buttonClickIsReported()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({1, 3}, CellType::button());
    // The cell's text is the button's caption, and pressing the button must leave it alone.
    QVERIFY(cells.setText(1, 3, QStringLiteral("Seite vor")));
    QSignalSpy clicked(m_grid, &Grid::buttonClicked);

    clickCentre(*m_grid, 1, 3);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), (QVariantList{1, 3}));
    m_grid->setCurrentCell(1, 3);
    m_grid->setFocus();
    // Space on the current cell counts as a press, just like a click, and opens no editor.
    QTest::keyClick(m_grid, Qt::Key_Space);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(cells.text(1, 3), QStringLiteral("Seite vor"));
    QVERIFY(!m_grid->indexWidget(at(*m_grid, 1, 3)));
}

void TestGridCells::lockedButtonIsNotClickable()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({1, 3}, CellType::button());
    cells.setLocked({1, 3}, true);
    QSignalSpy clicked(m_grid, &Grid::buttonClicked);
    clickCentre(*m_grid, 1, 3);
    QCOMPARE(clicked.count(), 0);
    // Locking a button disables the cell, whereas the lock test for edited types checks that the
    // editable flag is gone.
    QVERIFY(!(at(*m_grid, 1, 3).flags() & Qt::ItemIsEnabled));
}

void TestGridCells::cellLeftReportsBothPositions()
{
    // Set before the spy is attached, so that reaching the starting cell is not counted.
    m_grid->setCurrentCell(2, 3);
    m_grid->setFocus();
    QSignalSpy left(m_grid, &Grid::cellLeft);
    QTest::keyClick(m_grid, Qt::Key_Down);
    QTest::keyClick(m_grid, Qt::Key_Right);
    clickCentre(*m_grid, 5, 1);

    QCOMPARE(left.count(), 3);
    // Old row and column first, then the new ones: Down leads from 2,3 to 3,3, Right to 3,4 and
    // the click to 5,1.
    QCOMPARE(left.at(0), (QVariantList{2, 3, 3, 3}));
    QCOMPARE(left.at(1), (QVariantList{3, 3, 3, 4}));
    QCOMPARE(left.at(2), (QVariantList{3, 4, 5, 1}));
    QCOMPARE(m_grid->currentRow(), 5);
    QCOMPARE(m_grid->currentColumn(), 1);
}

void TestGridCells::firstCurrentCellComesFromNowhere()
{
    // A grid of its own, neither shown nor focused, so that no cell is current yet.
    Grid grid(QStringLiteral("grid2"));
    grid.cells().setSize(3, 3);
    // 0 stands for no current cell, since real rows count from 1; cellLeft then gives 0,0 as the
    // old position.
    QCOMPARE(grid.currentRow(), 0);
    QSignalSpy left(&grid, &Grid::cellLeft);
    grid.setCurrentCell(3, 2);
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.first(), (QVariantList{0, 0, 3, 2}));
}

void TestGridCells::tabFromEditorCommitsThenLeaves()
{
    // Both signals write to one list, because separate spies would show how often each came but
    // not which came first.
    QStringList events;
    connect(m_grid, &Grid::cellChanged, this,
            [&events](int row, int column) { events << QStringLiteral("changed %1,%2").arg(row).arg(column); });
    connect(m_grid, &Grid::cellLeft, this, [&events](int oldRow, int oldColumn, int newRow, int newColumn) {
        events << QStringLiteral("left %1,%2 -> %3,%4").arg(oldRow).arg(oldColumn).arg(newRow).arg(newColumn);
    });
    QWidget *editor = openEditor(*m_grid, 1, 2);
    QVERIFY(editor);
    // openEditor() makes 1,2 the current cell and that may log a cellLeft of its own, so the list
    // starts afresh here.
    events.clear();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Tab);
    // A handler of cellLeft may read the cell just left, so its new value has to be stored and
    // reported first.
    QCOMPARE(events, (QStringList{QStringLiteral("changed 1,2"), QStringLiteral("left 1,2 -> 1,3")}));
    QCOMPARE(m_grid->cells().text(1, 2), QStringLiteral("abc"));
}

void TestGridCells::programChangesRaiseNoEvents()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({1, 1}, CellType::checkBox());
    cells.setCellType({1, 2}, CellType::list({QStringLiteral("a"), QStringLiteral("b")}));
    cells.setCellType({1, 3}, CellType::number(2));
    QSignalSpy changed(m_grid, &Grid::cellChanged);
    QSignalSpy chosen(m_grid, &Grid::listChoiceChanged);
    QSignalSpy clicked(m_grid, &Grid::checkBoxClicked);

    cells.setChecked(1, 1, true);
    QVERIFY(cells.setListIndex(1, 2, 1));
    QVERIFY(cells.setNumber(1, 3, 9.5));
    // This cell was given no type and takes plain text.
    QVERIFY(cells.setText(1, 4, QStringLiteral("x")));
    QCOMPARE(changed.count() + chosen.count() + clicked.count(), 0);
    QCOMPARE(cells.text(1, 3), QStringLiteral("9.50"));

    // Retyping the same value is no change.
    type(*m_grid, 1, 4, QStringLiteral("x"));
    QCOMPARE(changed.count(), 0);
}

void TestGridCells::finishEditingTakesOpenEditor()
{
    QSignalSpy changed(m_grid, &Grid::cellChanged);
    QWidget *editor = openEditor(*m_grid, 3, 3);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("typed, not left"));
    // Commits within the call; the test reads the cell straight away, without running the event
    // loop as confirm() does.
    m_grid->finishEditing();
    QCOMPARE(m_grid->cells().text(3, 3), QStringLiteral("typed, not left"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_grid->indexWidget(at(*m_grid, 3, 3)));
    // With no editor open the call does nothing, so it can be repeated without a second signal.
    m_grid->finishEditing();
    QCOMPARE(changed.count(), 1);
}

void TestGridCells::separatorsReshowNumbers()
{
    GridModel &cells = m_grid->cells();
    cells.setCellType({3, 3}, CellType::number(2, true));
    QVERIFY(cells.setNumber(3, 3, 123456.78));
    QCOMPARE(cells.text(3, 3), QStringLiteral("123,456.78"));
    m_grid->setSeparators(ConfigGridSeparators(germanSeparators()));
    // The number is kept as a value, so new separators change its text without it being entered
    // again.
    QCOMPARE(cells.text(3, 3), QStringLiteral("123.456,78"));
    // The editor gets the new decimal comma but no thousands separators, so that there are none to
    // step around while typing.
    QCOMPARE(at(*m_grid, 3, 3).data(Qt::EditRole).toString(), QStringLiteral("123456,78"));
    // Text set by the program is read with the new separators too: 1,5 is one and a half.
    QVERIFY(cells.setText(3, 3, QStringLiteral("1,5")));
    QCOMPARE(cells.number(3, 3), std::optional<double>(1.5));
}

void TestGridCells::styleReachesTheView()
{
    GridModel &cells = m_grid->cells();
    cells.setBackColour(CellRange::column(1), QColor(0xC0, 0xC0, 0xFF));
    cells.setTextColour({2, 2}, Qt::red);
    cells.setBold(CellRange::row(3), true);
    cells.setAlignment({4, 4}, Qt::AlignCenter);
    cells.setFontPointSize({5, 2}, 8);
    cells.setCellType({4, 3}, CellType::number(0));

    QCOMPARE(at(*m_grid, 6, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xC0, 0xC0, 0xFF));
    // Without a style of its own a cell returns an invalid value, which leaves the view to its
    // defaults. The font check on cell 2,4 relies on the same rule.
    QVERIFY(!at(*m_grid, 6, 2).data(Qt::BackgroundRole).isValid());
    QCOMPARE(at(*m_grid, 2, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    QVERIFY(at(*m_grid, 3, 4).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!at(*m_grid, 2, 4).data(Qt::FontRole).isValid());
    QCOMPARE(at(*m_grid, 5, 2).data(Qt::FontRole).value<QFont>().pointSizeF(), 8.0);
    QCOMPARE(at(*m_grid, 4, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // A number cell is aligned to the right unless told otherwise.
    QCOMPARE(at(*m_grid, 4, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(cells.isBold(3, 1));
    QCOMPARE(cells.textColour(2, 2), QColor(Qt::red));
}

void TestGridCells::rowCountKeepsCellsAndTypes()
{
    GridModel &cells = m_grid->cells();
    cells.setColumnType(2, CellType::number(2));
    QVERIFY(cells.setNumber(2, 2, 4.25));
    // Shrinks below the old six rows and then grows past them, so row 8 is new and can have its
    // type only from the column.
    cells.setRowCount(3);
    cells.setRowCount(8);
    QCOMPARE(m_grid->model()->rowCount(), 8);
    QCOMPARE(cells.number(2, 2), std::optional<double>(4.25));
    QCOMPARE(cells.cellType(8, 2), CellType::number(2));
    QCOMPARE(cells.number(8, 2), std::nullopt);
    // Column 2 is now the last one, and its value must survive the cut right beside it.
    cells.setColumnCount(2);
    QCOMPARE(m_grid->model()->columnCount(), 2);
    QCOMPARE(cells.number(2, 2), std::optional<double>(4.25));
}

// Provides main() with the QApplication that widgets need. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestGridCells)
#include "tst_gridcells.moc"
