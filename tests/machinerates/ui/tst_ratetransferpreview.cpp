/*
 * Fills the preview panel with hand-made rate changes and checks what a user would see: cell
 * texts, marked cells, the summary sentence and the signals of the two buttons. init() shows the
 * three machines of changes() before each test function and data row, so row numbers refer to that
 * list until a test calls showChanges() again. Table, label and buttons are found by object name,
 * so renaming one in the panel breaks the tests that look for it.
 */
#include "machinerates/ui/ratechangemodel.h"
#include "machinerates/ui/ratetransferpreview.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace tarvin;

// The panel that shows the machines a transfer would write before it writes them.
class TestRateTransferPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void cellTexts_data();
    void cellTexts();
    void markedRates_data();
    void markedRates();
    void summaryCountsNewAndMarkedMachines();
    void answerButtons_data();
    void answerButtons();
    void secondPreviewReplacesTheFirst();
    void screenshotWhenAsked();

private:
    QAbstractItemModel *model() const;
    QString summary() const;

    std::unique_ptr<RateTransferPreview> m_preview;
};

namespace {

using Rates = PerShiftModel<double>;

// Places the values from index 1 on, the index of the first shift model: rates({5, 6}) sets [1] to
// 5 and [2] to 6.
Rates rates(std::initializer_list<double> values)
{
    Rates result;
    int j = 1;
    for (const double value : values)
        result[j++] = value;
    return result;
}

// Leaves the old rates and the added flag at their defaults; kept() and added() fill in what sets
// their kind of change apart.
RateChange planned(const QString &table, const QString &machine, const Rates &newVariable, const Rates &newFull)
{
    RateChange change;
    change.table = table;
    change.machine = machine;
    change.newVariable = newVariable;
    change.newFull = newFull;
    return change;
}

RateChange kept(const QString &machine, const Rates &oldVariable, const Rates &newVariable, const Rates &oldFull,
                const Rates &newFull)
{
    RateChange change = planned(QStringLiteral("SpritzgiessMaschinen1"), machine, newVariable, newFull);
    change.oldVariable = oldVariable;
    change.oldFull = oldFull;
    return change;
}

// The old rates stay unset, and the panel must not show them: the expected cell reads 2.000 and
// not 0.000 → 2.000.
RateChange added(const QString &machine, const Rates &newVariable, const Rates &newFull)
{
    RateChange change = planned(QStringLiteral("Fertigung_Maschinen"), machine, newVariable, newFull);
    change.added = true;
    return change;
}

// Row 0: a machine whose rates change by +5.6 %, +12 % (full, 2nd shift model), not at
// all from 0, from 0 to 3, by exactly -10 %, and +20 % (variable, 5th shift model);
// row 1: a machine added; row 2: a machine whose rates change by less than 10 %.
QList<RateChange> changes()
{
    return {
        kept(QStringLiteral("S100"), rates({5, 5, 0, 0, 5}), rates({5.2, 5.3, 0, 0, 6}), rates({12.5, 12.5, 0, 0, 12}),
             rates({13.2, 14, 0, 3, 10.8})),
        added(QStringLiteral("F7"), rates({2, 2, 2, 2, 0}), rates({13, 10, 8, 7, 0})),
        kept(QStringLiteral("S200"), rates({1, 1, 1, 1, 1}), rates({1.05, 1, 1, 1, 1}), rates({9, 9, 9, 9, 9}),
             rates({9.5, 9, 9, 9, 8.2})),
    };
}

int var(int shiftModel) { return RateChangeModel::rateColumn(shiftModel, false); }
int full(int shiftModel) { return RateChangeModel::rateColumn(shiftModel, true); }

} // namespace

void TestRateTransferPreview::init()
{
    m_preview = std::make_unique<RateTransferPreview>();
    m_preview->showChanges(changes());
}

// Looked up anew at each use, so the tests do not depend on showChanges() keeping the same model.
// It is null when the table is not found, which is why the tests verify it before they read cells.
QAbstractItemModel *TestRateTransferPreview::model() const
{
    auto *table = m_preview->findChild<QTableView *>(QStringLiteral("Aenderungen"));
    return table ? table->model() : nullptr;
}

// A missing label gives an empty text, so the comparison fails with a message instead of a crash.
QString TestRateTransferPreview::summary() const
{
    auto *label = m_preview->findChild<QLabel *>(QStringLiteral("Zusammenfassung"));
    return label ? label->text() : QString();
}

void TestRateTransferPreview::cellTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Qt Test turns the plain literals of the rows into QString from UTF-8. It converts no other
    // types, so the column enum is cast to int in the rows.
    QTest::addColumn<QString>("text");

    QTest::newRow("table") << 0 << int(RateChangeModel::Table) << "SpritzgiessMaschinen1";
    QTest::newRow("machine") << 0 << int(RateChangeModel::Machine) << "S100";
    QTest::newRow("kept machine has no status") << 0 << int(RateChangeModel::Status) << "";
    QTest::newRow("variable: old and new") << 0 << var(1) << "5.000 → 5.200";
    // (13.2 - 12.5) / 12.5 = 0.056. The percentage belongs to full rates; it has a decimal comma,
    // while the rates themselves have a decimal point.
    QTest::newRow("full: old, new and change") << 0 << full(1) << "12.500 → 13.200 (+5,6 %)";
    QTest::newRow("full: +12 %") << 0 << full(2) << "12.500 → 14.000 (+12,0 %)";
    QTest::newRow("unchanged 0") << 0 << full(3) << "0.000 → 0.000";
    // An old rate of 0 gives nothing to divide by, so the text ends with the new rate.
    // markedRates() still expects this cell to be marked.
    QTest::newRow("from 0: no percent") << 0 << full(4) << "0.000 → 3.000";
    QTest::newRow("falling") << 0 << full(5) << "12.000 → 10.800 (-10,0 %)";
    QTest::newRow("added: table") << 1 << int(RateChangeModel::Table) << "Fertigung_Maschinen";
    QTest::newRow("added: status") << 1 << int(RateChangeModel::Status) << "neu";
    QTest::newRow("added: new variable only") << 1 << var(1) << "2.000";
    QTest::newRow("added: new full only") << 1 << full(2) << "10.000";
    // No change is written without a plus sign.
    QTest::newRow("unchanged full") << 2 << full(2) << "9.000 → 9.000 (0,0 %)";
}

void TestRateTransferPreview::cellTexts()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QVERIFY(model());
    // Three text columns and two rate columns per shift model, which makes 13 for five models.
    QCOMPARE(model()->columnCount(), 3 + 2 * kShiftModels);
    QCOMPARE(model()->index(row, column).data().toString(), text);
}

void TestRateTransferPreview::markedRates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("marked");

    QTest::newRow("+4 % variable") << 0 << var(1) << false;
    QTest::newRow("+5.6 % full") << 0 << full(1) << false;
    // The limit holds for variable rates too, although their text shows no percentage: 5 to 5.3
    // stays plain, while 5 to 6 is +20 % and is marked.
    QTest::newRow("+6 % variable") << 0 << var(2) << false;
    QTest::newRow("+12 % full") << 0 << full(2) << true;
    QTest::newRow("0 to 0") << 0 << full(3) << false;
    QTest::newRow("0 to 3") << 0 << full(4) << true;
    // The limit itself is not over the limit: 12 to 10.8 is a fall of 1.2, a tenth of 12, and
    // rounding in the doubles must not tip it over.
    QTest::newRow("exactly -10 %") << 0 << full(5) << false;
    QTest::newRow("+20 % variable") << 0 << var(5) << true;
    QTest::newRow("machine number") << 0 << int(RateChangeModel::Machine) << false;
    QTest::newRow("added: variable") << 1 << var(1) << true;
    // A rate of an added machine is marked even when it is 0, while its status cell stays plain.
    QTest::newRow("added: full 0") << 1 << full(5) << true;
    QTest::newRow("added: status") << 1 << int(RateChangeModel::Status) << false;
    QTest::newRow("-8.9 % full") << 2 << full(5) << false;
}

void TestRateTransferPreview::markedRates()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, marked);
    QVERIFY(model());
    const QModelIndex cell = model()->index(row, column);
    // Colour and bold font must both agree with the flag, so a cell with just one of them fails. A
    // cell without these roles gives an invalid colour and a default font and so counts as
    // unmarked.
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>() == QColor(255, 192, 192), marked);
    QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), marked);
}

void TestRateTransferPreview::summaryCountsNewAndMarkedMachines()
{
    // F7 counts as new and not as changed, although its rates are marked. S100 has changes beyond
    // the limit and S200 stays below it, hence 3, 1 and 1.
    QCOMPARE(summary(), QStringLiteral("3 Maschinen werden übertragen, davon 1 neu und 1 mit einer Änderung über 10 %."));
    // A single machine takes the singular wording, and an empty list gets a sentence of its own
    // without counts.
    m_preview->showChanges({changes().at(1)});
    QCOMPARE(summary(), QStringLiteral("1 Maschine wird übertragen, davon 1 neu und 0 mit einer Änderung über 10 %."));
    m_preview->showChanges({});
    QCOMPARE(summary(), QStringLiteral("Keine Maschine wird übertragen."));
}

void TestRateTransferPreview::answerButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("transfer") << "Uebertragen" << "Übertragen" << true;
    QTest::newRow("cancel") << "Abbruch" << "Abbruch" << false;
}

void TestRateTransferPreview::answerButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, confirms);
    // The click goes to a position in the window, so the panel has to be laid out and exposed
    // first.
    m_preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_preview.get()));
    auto *button = m_preview->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QSignalSpy confirmed(m_preview.get(), &RateTransferPreview::confirmed);
    QSignalSpy cancelled(m_preview.get(), &RateTransferPreview::cancelled);
    QTest::mouseClick(button, Qt::LeftButton);
    // Both signals are counted: a click has to send its own signal exactly once and the other one
    // not at all.
    QCOMPARE(confirmed.count(), confirms ? 1 : 0);
    QCOMPARE(cancelled.count(), confirms ? 0 : 1);
}

void TestRateTransferPreview::secondPreviewReplacesTheFirst()
{
    m_preview->showChanges({changes().at(2)});
    QVERIFY(model());
    // One row and not four, as the new list takes the place of the one from init().
    QCOMPARE(model()->rowCount(), 1);
    QCOMPARE(model()->index(0, RateChangeModel::Machine).data().toString(), QStringLiteral("S200"));
    QCOMPARE(model()->index(0, full(1)).data().toString(), QStringLiteral("9.000 → 9.500 (+5,6 %)"));
    // This is stricter than markedRates(): an unmarked cell must give no background at all.
    QVERIFY(!model()->index(0, full(1)).data(Qt::BackgroundRole).isValid());
    QCOMPARE(summary(), QStringLiteral("1 Maschine wird übertragen, davon 0 neu und 0 mit einer Änderung über 10 %."));
}

// With TARVIN_SCREENSHOT_DIR set, the panel with the three machines is saved there as
// ratetransferpreview.png.
void TestRateTransferPreview::screenshotWhenAsked()
{
    const QString folder = qEnvironmentVariable("TARVIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("TARVIN_SCREENSHOT_DIR is not set");
    // Sized before it is shown, so the panel is laid out at this width when it is grabbed.
    m_preview->resize(1600, 300);
    m_preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_preview.get()));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(m_preview->grab().save(QDir(folder).filePath(QStringLiteral("ratetransferpreview.png"))));
}

QTEST_MAIN(TestRateTransferPreview)
#include "tst_ratetransferpreview.moc"
