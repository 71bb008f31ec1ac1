/*
 * Shows a list of planned rate changes in a table under a one-sentence summary, with buttons to
 * confirm or cancel. showChanges() feeds the model, from which both table and summary take their
 * data, so the two agree.
 */
#include "ratetransferpreview.h"

#include "machinerates/ratechangepercent.h"
#include "machinerates/ui/ratechangemodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvin {
namespace {

QPushButton *answerButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

RateTransferPreview::RateTransferPreview(QWidget *parent)
    : QFrame(parent)
    , m_model(new RateChangeModel(this))
    , m_summary(new QLabel(this))
    , m_table(new QTableView(this))
{
    setObjectName(QStringLiteral("Uebertragungsvorschau"));
    setFrameShape(QFrame::StyledPanel);
    m_summary->setObjectName(QStringLiteral("Zusammenfassung"));
    m_table->setObjectName(QStringLiteral("Aenderungen"));
    m_table->setAccessibleName(QStringLiteral("Geplante \u00C4nderungen"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();

    QPushButton *transfer = answerButton(QStringLiteral("Uebertragen"), QStringLiteral("\u00DCbertragen"), this);
    QPushButton *cancel = answerButton(QStringLiteral("Abbruch"), QStringLiteral("Abbruch"), this);
    // The clicks are passed on as signals; the panel neither hides itself nor changes any data.
    connect(transfer, &QPushButton::clicked, this, &RateTransferPreview::confirmed);
    connect(cancel, &QPushButton::clicked, this, &RateTransferPreview::cancelled);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(transfer);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    // The stretch of 1 gives spare height to the table rather than to the summary or buttons.
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    // Starts with an empty list, so the summary has its "no machine" sentence before the first
    // real call.
    showChanges({});
}

// The model must be filled first: summary() counts its rows, and the column widths are measured
// from its contents.
void RateTransferPreview::showChanges(const QList<RateChange> &changes)
{
    m_model->setChanges(changes);
    m_summary->setText(summary());
    m_table->resizeColumnsToContents();
}

// "3 Maschinen werden übertragen, davon 1 neu und 2 mit einer Änderung über 10 %."
QString RateTransferPreview::summary() const
{
    const int machines = m_model->rowCount();
    if (machines == 0)
        return QStringLiteral("Keine Maschine wird \u00FCbertragen.");
    // Formats the threshold in German to match the percentages in the table, and takes it from the
    // constant, so the sentence follows if it changes.
    const QString threshold = QLocale(QLocale::German, QLocale::Germany).toString(kMarkedRateChangePercent);
    // Each arg() fills the lowest placeholder left, so the order of the calls matters. Machines
    // added are not in the marked count, so the two figures name separate groups; machines in
    // neither are covered by the total alone.
    return QStringLiteral("%1 %2 \u00FCbertragen, davon %3 neu und %4 mit einer \u00C4nderung \u00FCber %5 %.")
        .arg(machines)
        .arg(machines == 1 ? QStringLiteral("Maschine wird") : QStringLiteral("Maschinen werden"))
        .arg(m_model->addedCount())
        .arg(m_model->markedCount())
        .arg(threshold);
}

} // namespace tarvin
