/*
 * Shows the automatic values in a grid of label, tick box and number, with buttons to update or
 * cancel. build() sets up the rows, whose row number is the number of the automatic value; after
 * updateRequested() the contents can be fetched with takeValues() and chosen(). Nothing is written
 * to the database here. The grid is passed in and becomes a child of the panel.
 */
#include "automaticvaluespanel.h"

#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/twips.h"
#include "machinerates/automaticvalues.h"
#include "machinerates/hourlyrate.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvin {
namespace {

constexpr int kLabelColumn = 1;
constexpr int kTickColumn = 2;
constexpr int kValueColumn = 3;
const QColor kLightOrange(255, 224, 192);
// Wide enough for the longest label beside its box and value.
constexpr int kGridWidthTwips = 7500;

// Depreciation periods with one decimal, operating hours with none, the rest with two.
int decimalsOf(int row)
{
    // Rows 1 to 5 are periods, 6 to 10 hours and 11 onwards the rest, the same split as in
    // AutomaticValueField().
    return row <= kShiftModels ? 1 : row <= 2 * kShiftModels ? 0 : 2;
}

} // namespace

AutomaticValuesPanel::AutomaticValuesPanel(Grid *grid, const Session &session, QWidget *parent)
    : QGroupBox(parent), m_grid(grid), m_session(session),
      m_update(new QPushButton(c301(13), this)), m_cancel(new QPushButton(QStringLiteral("Abbruch"), this))
{
    setObjectName(QStringLiteral("AutomaticValues"));
    setTitle(c301(8));
    setAutoFillBackground(true);
    m_update->setObjectName(QStringLiteral("Com_Aktualisieren"));
    m_update->setToolTip(c301(12));
    m_cancel->setObjectName(QStringLiteral("Com_Back_Aktuell"));
    m_cancel->setToolTip(c301(11));
    m_grid->setParent(this);
    m_grid->setColumnHeadingsVisible(false);
    m_grid->setRowHeadingsVisible(false);
    m_grid->setColumnWidths({ColumnWidth::share(0.7), ColumnWidth::share(0.1), ColumnWidth::share(0.2)}, 150);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_update);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    connect(m_update, &QPushButton::clicked, this, [this] {
        // Closes a cell still being edited before anything reads the grid, so that the value just
        // typed is part of the update.
        m_grid->finishEditing();
        hide();
        emit updateRequested();
    });
    // Only hides the panel; no signal is sent, and the cells are not reset here.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
}

QString AutomaticValuesPanel::c301(int entry) const
{
    return m_session.texts.text(u"C301", entry);
}

QString AutomaticValuesPanel::label(int row) const
{
    const QString currency = m_session.config.WaehrungsKuerzel;
    if (row <= 2 * kShiftModels) {
        // Rows 1 and 6 both give shift model 1, rows 5 and 10 both give 5.
        const int shiftModel = (row - 1) % kShiftModels + 1;
        return c301(row <= kShiftModels ? 17 : 20) + QStringLiteral(" / %1 ").arg(shiftModel) + c301(14);
    }
    switch (row) {
    case 11:
        return c301(33);
    case 12:
        return c301(21) + QStringLiteral(" [") + currency + QStringLiteral("/m\u00B2]");
    case 13:
        return c301(22) + QStringLiteral(" [") + currency + QStringLiteral("/m\u00B3]");
    case 14:
        return c301(63) + QStringLiteral(" [") + currency + QStringLiteral("/kWh]");
    default:
        return c301(66) + QStringLiteral(" (% ") + c301(68) + QStringLiteral("/") + c301(69) + QStringLiteral(")");
    }
}

void AutomaticValuesPanel::build(const IndexedArray<float, 1, 15> &values)
{
    GridModel &cells = m_grid->cells();
    // Maintenance is the last value, so leaving out its row when it is not a percentage keeps the
    // numbers of the other 14.
    const int rows = m_session.config.WartungskostenProzent == 1 ? kAutomaticValues : kAutomaticValues - 1;
    cells.setSize(rows, 3);
    cells.setCellType(CellRange::column(kTickColumn), CellType::checkBox());
    cells.setLocked(CellRange::column(kLabelColumn), true);
    cells.setBackColour({1, kLabelColumn, rows, kTickColumn}, kLightOrange);
    for (int row = 1; row <= rows; ++row) {
        cells.setText(row, kLabelColumn, label(row));
        cells.setChecked(row, kTickColumn, row < kFirstUnticked);
        cells.setCellType({row, kValueColumn}, CellType::number(decimalsOf(row), true));
        cells.setNumber(row, kValueColumn, values[row]);
    }
    // Every row in view, without a scroll bar.
    m_grid->setMinimumSize(Twips::toPixelsX(*m_grid, kGridWidthTwips),
                           m_grid->verticalHeader()->length() + 2 * m_grid->frameWidth());
}

void AutomaticValuesPanel::takeValues(IndexedArray<float, 1, 15> &values) const
{
    const GridModel &cells = m_grid->cells();
    // Goes by the rows shown: with 14 rows, values[15] stays as it was. An empty cell gives 0.
    for (int row = 1; row <= cells.rows(); ++row)
        values[row] = float(cells.number(row, kValueColumn).value_or(0));
}

QMap<int, double> AutomaticValuesPanel::chosen() const
{
    const GridModel &cells = m_grid->cells();
    QMap<int, double> ticked;
    // The key is the row number, which WriteAutomaticValues() takes as the number of the value. A
    // ticked row with an empty cell is included as 0, an unticked one is left out.
    for (int row = 1; row <= cells.rows(); ++row)
        if (cells.isChecked(row, kTickColumn))
            ticked.insert(row, cells.number(row, kValueColumn).value_or(0));
    return ticked;
}

} // namespace tarvin
