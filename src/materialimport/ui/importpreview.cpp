/*
 * Builds the panel that reports one import run and refills it for each new result. The constructor
 * creates the widgets once and leaves them without figures; showResult then overwrites heading,
 * totals, counts, both lists and the log text from the ImportResult it is given, and brings the
 * most urgent tab to the front. The integer value of an ImportTarget serves both as row in the
 * counts table and as index into m_targetNames, so the names must come in the order of those
 * values. The result itself is not kept, only the texts made from it.
 */
#include "importpreview.h"

#include "materialimport/importreport.h"
#include "materialimport/importrun.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace tarvin {
namespace {

// The cell has no owner until setItem hands it to a table, which then deletes it when it is
// replaced or its row goes.
QTableWidgetItem *item(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment);
    return cell;
}

QTableWidgetItem *numberItem(const QString &text)
{
    return item(text, Qt::AlignRight | Qt::AlignVCenter);
}

// As high as its headings and rows, so that the counts need no scrolling.
void fitHeightToRows(QTableWidget *table)
{
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // length() is the sum of the row heights at the moment of the call: four rows of 20 pixels
    // give 80. Rows and row height must therefore be set first, and a later change to either would
    // not move the fixed height.
    table->setFixedHeight(2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height()
                          + table->verticalHeader()->length());
}

constexpr int kPointSize = 8;
constexpr int kRowPadding = 6;
// Stretch factors: the figures get one part of the width and the lists two, so about a third and
// two thirds as far as the minimum sizes allow.
constexpr int kFiguresShare = 1;
constexpr int kListsShare = 2;

} // namespace

// The counts table gets its final number of rows here, one per entry of kImportTargets, while the
// two lists start with none and are sized by each result.
ImportPreview::ImportPreview(const QStringList &targetNames, const GridSeparators &separators, QWidget *parent)
    : QFrame(parent)
    , m_targetNames(targetNames)
    , m_separators(separators)
    , m_heading(new QLabel(this))
    , m_totals(new QLabel(this))
    , m_counts(new QTableWidget(int(std::size(kImportTargets)), CountColumns, this))
    , m_details(new QTabWidget(this))
    , m_alerts(new QTableWidget(0, AlertColumns, this))
    , m_abandoned(new QTableWidget(0, AbandonedColumns, this))
    , m_summary(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Importvorschau"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // The font has to be set before the rest is built: the bold heading is a copy of it, and
    // setRowHeight measures it for all three tables.
    setFont(QFont(QStringLiteral("Arial"), kPointSize));
    m_heading->setObjectName(QStringLiteral("Ueberschrift"));
    m_heading->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_totals->setObjectName(QStringLiteral("Zeilen"));
    m_totals->setWordWrap(true);
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    buildCounts();
    setUpList(m_alerts, QStringLiteral("Preiswarnungen"),
              {QStringLiteral("Tabelle"), QStringLiteral("Schl\u00FCssel"), QStringLiteral("Feld"),
               QStringLiteral("Alter Preis"), QStringLiteral("Neuer Preis"), QStringLiteral("\u00C4nderung")});
    setUpList(m_abandoned, QStringLiteral("VerworfeneZeilen"), {QStringLiteral("Zeile"), QStringLiteral("Grund")});
    m_summary->setObjectName(QStringLiteral("Protokoll"));
    m_summary->setAccessibleName(QStringLiteral("Protokoll"));
    m_summary->setReadOnly(true);
    m_summary->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The reason takes the rest of the width; the prices stay beside their change.
    m_abandoned->horizontalHeader()->setStretchLastSection(true);
    m_details->setObjectName(QStringLiteral("Einzelheiten"));
    // The two lists get empty titles because showResult writes them together with the number of
    // entries; the log's title carries no number and stays as set here.
    m_details->addTab(m_alerts, QString());
    m_details->addTab(m_abandoned, QString());
    m_details->addTab(m_summary, QStringLiteral("Protokoll"));

    // The figures at the left, the lists beside them.
    auto *figures = new QVBoxLayout;
    figures->addWidget(m_heading);
    figures->addWidget(m_totals);
    figures->addWidget(m_counts);
    // Takes up the spare height, so that the labels and the fixed-height table stay together at
    // the top.
    figures->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(figures, kFiguresShare);
    layout->addWidget(m_details, kListsShare);
}

void ImportPreview::buildCounts()
{
    m_counts->setObjectName(QStringLiteral("Zieltabellen"));
    m_counts->setAccessibleName(QStringLiteral("Zieltabellen"));
    m_counts->setHorizontalHeaderLabels({QStringLiteral("Neu"), QStringLiteral("Ge\u00E4ndert"),
                                         QStringLiteral("Unver\u00E4ndert")});
    // Row 0 is labelled with the first name, row 1 with the second; showCounts relies on this when
    // it picks the row by the target's value.
    m_counts->setVerticalHeaderLabels(m_targetNames);
    m_counts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_counts->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The order matters: fitHeightToRows adds up the row heights that setRowHeight has just set.
    setRowHeight(m_counts);
    fitHeightToRows(m_counts);
}

// Common set-up of the alerts and the abandoned rows. The headings must follow the order of the
// matching column enum, since the cells are later placed by its values.
void ImportPreview::setUpList(QTableWidget *table, const QString &name, const QStringList &headings) const
{
    table->setObjectName(name);
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // Keeps a long text on one line, as the rows are only one line high.
    table->setWordWrap(false);
    setRowHeight(table);
}

// Rows as high as the font needs, as the grids have them.
void ImportPreview::setRowHeight(QTableWidget *table) const
{
    // A font height of 14 pixels gives rows of 20. As the default size it also applies to rows
    // that setRowCount adds later.
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
}

void ImportPreview::showResult(const ImportResult &result, ImportMode mode)
{
    QString heading;
    // A test run is recognised by its mode alone, before the written flag is looked at; only an
    // import distinguishes between written and not written.
    if (mode == ImportMode::Plan)
        heading = QStringLiteral("Testlauf: so w\u00FCrde ein Import die Stammdaten \u00E4ndern. Nichts wurde geschrieben.");
    else if (result.written)
        heading = QStringLiteral("Import: die Stammdaten wurden geschrieben.");
    else
        heading = QStringLiteral("Import: nichts wurde geschrieben.");
    // The error goes on a line of its own below whichever heading was chosen, so a failed test run
    // shows it too.
    if (!result.error.isEmpty())
        heading += QLatin1Char('\n') + result.error;
    m_heading->setText(heading);

    // Each arg call fills the lowest marker still open, so the calls must stay in the order of %1
    // to %4.
    QString totals = QStringLiteral("Gelesen: %1 Zeilen, ohne passende Kennung: %2, verworfen: %3, Preiswarnungen: %4")
                         .arg(result.rows)
                         .arg(result.skipped)
                         .arg(result.abandoned.size())
                         .arg(result.priceAlerts.size());
    // The path is joined on after the markers are filled, so a percent sign in it is left alone.
    if (!result.backupPath.isEmpty())
        totals += QStringLiteral("\nSicherung der Stammdatenbank: ") + result.backupPath;
    m_totals->setText(totals);

    showCounts(result);
    showAlerts(result);
    showAbandoned(result);
    m_summary->setPlainText(ImportSummaryLines(result, mode).join(QLatin1Char('\n')));
    // The tabs are looked up by their widget, so their order can change without touching the
    // titles.
    m_details->setTabText(m_details->indexOf(m_alerts), QStringLiteral("Preiswarnungen (%1)").arg(result.priceAlerts.size()));
    m_details->setTabText(m_details->indexOf(m_abandoned),
                          QStringLiteral("Verworfene Zeilen (%1)").arg(result.abandoned.size()));
    // What needs a look first: the price alerts, else the abandoned rows.
    m_details->setCurrentWidget(!result.priceAlerts.isEmpty() ? m_alerts
                                : !result.abandoned.isEmpty() ? m_abandoned
                                                              : static_cast<QWidget *>(m_summary));
}

void ImportPreview::showCounts(const ImportResult &result)
{
    for (ImportTarget target : kImportTargets) {
        const ImportTableCounts &counts = result.countsOf(target);
        // The value must lie between 0 and the number of targets less one, the rows created by the
        // constructor. Each setItem replaces the cell of the run before.
        const int row = int(target);
        m_counts->setItem(row, Added, numberItem(QString::number(counts.added)));
        m_counts->setItem(row, Updated, numberItem(QString::number(counts.updated)));
        m_counts->setItem(row, Unchanged, numberItem(QString::number(counts.unchanged)));
    }
}

void ImportPreview::showAbandoned(const ImportResult &result)
{
    // Also removes what a longer list left behind: 5 rows after 12 drop the last 7, and 0 rows
    // empty the table. The loop then replaces the cells that remain.
    m_abandoned->setRowCount(int(result.abandoned.size()));
    for (int row = 0; row < result.abandoned.size(); ++row) {
        const AbandonedImportRow &abandoned = result.abandoned[row];
        m_abandoned->setItem(row, Line, numberItem(QString::number(abandoned.row)));
        m_abandoned->setItem(row, Reason, item(abandoned.reason));
    }
    // Only the line number is fitted to its content; the reason is the stretched last column and
    // takes what is left.
    m_abandoned->resizeColumnToContents(Line);
}

void ImportPreview::showAlerts(const ImportResult &result)
{
    m_alerts->setRowCount(int(result.priceAlerts.size()));
    for (int row = 0; row < result.priceAlerts.size(); ++row) {
        const PriceAlert &alert = result.priceAlerts[row];
        // value() yields an empty text for a target without a name, where indexing the list would
        // go out of bounds.
        m_alerts->setItem(row, Table, item(m_targetNames.value(int(alert.target))));
        m_alerts->setItem(row, Key, item(alert.key));
        m_alerts->setItem(row, Field, item(alert.field));
        // With two decimals, as the display shows prices.
        m_alerts->setItem(row, OldPrice, numberItem(m_separators.format(alert.oldPrice, 2, false)));
        m_alerts->setItem(row, NewPrice, numberItem(m_separators.format(alert.newPrice, 2, false)));
        m_alerts->setItem(row, Change, numberItem(changeText(alert.oldPrice, alert.newPrice)));
    }
    // Done after the loop, so that the widths are measured on the new texts.
    m_alerts->resizeColumnsToContents();
}

// "+25,0 %"; none for a price that was 0, whose change has no percentage.
QString ImportPreview::changeText(double oldPrice, double newPrice) const
{
    if (oldPrice == 0)
        return {};
    // Dividing by the absolute old price keeps the sign tied to the direction of the change. From
    // 80 to 100 gives 25; from -4 to -2 gives 50, where dividing by -4 itself would give -50.
    const double percent = (newPrice - oldPrice) / std::abs(oldPrice) * 100;
    return (percent > 0 ? QStringLiteral("+") : QString()) + m_separators.format(percent, 1, false)
           + QStringLiteral(" %");
}

} // namespace tarvin
