#pragma once

#include "common/gridseparators.h"

#include <QFrame>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;

namespace tarvin {

struct ImportResult;
enum class ImportMode;

// What a run of the material import found, beside the display of the source rows:
// per target table the rows that are new, that change and that stay as stored; the
// rows without a matching prefix; the abandoned rows with their line and reason;
// the prices that change by more than the alert threshold; and the run's summary
// as the import log keeps it. A test run shows what an import of the same list
// would do, an import run what it did and where the backup lies.
class ImportPreview : public QFrame
{
    Q_OBJECT

public:
    enum CountColumn { Added, Updated, Unchanged, CountColumns };
    enum AbandonedColumn { Line, Reason, AbandonedColumns };
    enum AlertColumn { Table, Key, Field, OldPrice, NewPrice, Change, AlertColumns };

    // The target tables by the names the screen gives them (in the order of
    // kImportTargets), prices and changes in the numbers of the screen's grids; all
    // in the display's Arial 8.
    ImportPreview(const QStringList &targetNames, const GridSeparators &separators, QWidget *parent = nullptr);

    void showResult(const ImportResult &result, ImportMode mode);

    QLabel *heading() const { return m_heading; }
    QLabel *totals() const { return m_totals; }
    // One row per target table, in the order of the prefixes.
    QTableWidget *counts() const { return m_counts; }
    QTableWidget *abandoned() const { return m_abandoned; }
    QTableWidget *priceAlerts() const { return m_alerts; }
    QPlainTextEdit *summary() const { return m_summary; }
    QTabWidget *details() const { return m_details; }

private:
    void buildCounts();
    void setUpList(QTableWidget *table, const QString &name, const QStringList &headings) const;
    void setRowHeight(QTableWidget *table) const;
    void showCounts(const ImportResult &result);
    void showAbandoned(const ImportResult &result);
    void showAlerts(const ImportResult &result);
    QString changeText(double oldPrice, double newPrice) const;

    const QStringList m_targetNames;
    const GridSeparators m_separators;
    QLabel *m_heading;
    QLabel *m_totals;
    QTableWidget *m_counts;
    QTabWidget *m_details;
    QTableWidget *m_alerts;
    QTableWidget *m_abandoned;
    QPlainTextEdit *m_summary;
};

} // namespace tarvin
