/*
 * Presents a list of rate changes as a read-only table. setChanges() replaces the list, and views
 * then ask data() cell by cell. For a rate column, the column number is split into shift model and
 * kind of rate, rateAt() picks the old and new value, and text, tooltip and marking are derived
 * from that one result. The counts for a summary come from the same list and the same marking
 * rule.
 */
#include "ratechangemodel.h"

#include "machinerates/ratechangepercent.h"

#include <QColor>
#include <QFont>
#include <QLocale>

#include <cmath>

namespace tarvin {
namespace {

const QColor kMarkedBackground(255, 192, 192);

// With FirstRate = 3, columns 3 and 4 give shift model 1, columns 5 and 6 give 2. Valid from
// FirstRate on; a column further left would also yield a number, but a meaningless one.
int shiftModelOf(int column) { return (column - RateChangeModel::FirstRate) / 2 + 1; }

bool isFullRate(int column) { return (column - RateChangeModel::FirstRate) % 2 == 1; }

// "+5,6 %", "-12,0 %", "0,0 %": one decimal in the German form, signed.
QString percentText(double percent)
{
    // The form is fixed to German, whatever the regional settings of the computer.
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounded first, so that a change shown as 0,0 has no sign.
    const double shown = std::round(percent * 10) / 10;
    // The sign is put in front by hand and the number formatted without one. A change of -0.04
    // rounds to zero, fails both comparisons and appears as "0,0 %".
    const QString sign = shown > 0 ? QStringLiteral("+") : shown < 0 ? QStringLiteral("-") : QString();
    return sign + german.toString(std::abs(shown), 'f', 1) + QStringLiteral(" %");
}

} // namespace

// The inverse of shiftModelOf() and isFullRate(): shift model 2, full rate, gives 3 + 2 + 1 = 6.
int RateChangeModel::rateColumn(int shiftModel, bool full)
{
    return FirstRate + 2 * (shiftModel - 1) + (full ? 1 : 0);
}

RateChangeModel::RateChangeModel(QObject *parent) : QAbstractTableModel(parent) {}

void RateChangeModel::setChanges(const QList<RateChange> &changes)
{
    // The reset tells attached views to drop their indexes and read again, since the number of
    // rows may differ.
    beginResetModel();
    m_changes = changes;
    endResetModel();
}

int RateChangeModel::addedCount() const
{
    return int(std::count_if(m_changes.cbegin(), m_changes.cend(), [](const RateChange &change) { return change.added; }));
}

int RateChangeModel::markedCount() const
{
    int count = 0;
    for (int row = 0; row < m_changes.size(); ++row) {
        // A machine added has its own count in addedCount(), so the two counts never overlap.
        if (m_changes[row].added)
            continue;
        for (int column = FirstRate; column < kColumns; ++column) {
            if (isMarked(row, column)) {
                ++count;
                // One marked rate is enough; without the break a machine would count once per
                // marked rate.
                break;
            }
        }
    }
    return count;
}

int RateChangeModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0, as Qt expects of table models.
    return parent.isValid() ? 0 : int(m_changes.size());
}

int RateChangeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant RateChangeModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, which must not reach m_changes.
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::TextAlignmentRole:
        return column >= FirstRate ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole: {
        // The variable rate's own change, which its cell leaves out for room.
        const std::optional<double> percent =
            column >= FirstRate && !isFullRate(column) ? rateAt(row, column).percent() : std::nullopt;
        return percent ? QVariant(percentText(*percent)) : QVariant();
    }
    case Qt::FontRole: {
        if (!isMarked(row, column))
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::BackgroundRole:
        return isMarked(row, column) ? QVariant(kMarkedBackground) : QVariant();
    default:
        return {};
    }
}

QVariant RateChangeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings and other roles keep the Qt default.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Table:
        return QStringLiteral("Tabelle");
    case Machine:
        return QStringLiteral("Maschine");
    case Status:
        return QStringLiteral("Status");
    default:
        return QStringLiteral("%1 Schicht\n%2")
            .arg(shiftModelOf(section))
            .arg(isFullRate(section) ? QStringLiteral("voll") : QStringLiteral("variabel"));
    }
}

// The column must be FirstRate or higher. Without stored old rates the old value stays empty,
// which text() takes as the sign to show the new rate alone.
RateChangeModel::Rate RateChangeModel::rateAt(int row, int column) const
{
    const RateChange &change = m_changes[row];
    const int j = shiftModelOf(column);
    const bool full = isFullRate(column);
    const std::optional<PerShiftModel<double>> &old = full ? change.oldFull : change.oldVariable;
    return {old ? std::optional<double>((*old)[j]) : std::nullopt, (full ? change.newFull : change.newVariable)[j], full};
}

// Can be empty even with an old rate, if RateChangePercent gives no result; callers have to check.
std::optional<double> RateChangeModel::Rate::percent() const
{
    return old ? RateChangePercent(*old, now) : std::nullopt;
}

bool RateChangeModel::isMarked(int row, int column) const
{
    // Keeps the text columns away from rateAt(), which would read a rate for them.
    if (column < FirstRate)
        return false;
    const Rate rate = rateAt(row, column);
    return IsMarkedRateChange(rate.old, rate.now);
}

QVariant RateChangeModel::text(int row, int column) const
{
    const RateChange &change = m_changes[row];
    switch (column) {
    case Table:
        return change.table;
    case Machine:
        return change.machine;
    case Status:
        return change.added ? QStringLiteral("neu") : QString();
    default:
        break;
    }
    const Rate rate = rateAt(row, column);
    if (!rate.old)
        return RateText(rate.now);
    QString shown = RateText(*rate.old) + QStringLiteral(" \u2192 ") + RateText(rate.now);
    const std::optional<double> percent = rate.percent();
    // Only the full rate carries its percentage in the cell; that of the variable rate is in the
    // tooltip from data().
    if (rate.full && percent)
        shown += QStringLiteral(" (") + percentText(*percent) + QLatin1Char(')');
    return shown;
}

} // namespace tarvin
