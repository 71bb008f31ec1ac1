#pragma once

#include "machinerates/ratetransfer.h"

#include <QFrame>

class QLabel;
class QTableView;

namespace tarvin {

class RateChangeModel;

// The panel that shows, before the transfer writes, every machine it touches with
// its old and new rates, and asks to go on or stop. It only reports the answer;
// the screen hides it and runs the transfer.
class RateTransferPreview : public QFrame
{
    Q_OBJECT

public:
    explicit RateTransferPreview(QWidget *parent = nullptr);

    void showChanges(const QList<RateChange> &changes);

signals:
    void confirmed();
    void cancelled();

private:
    QString summary() const;

    RateChangeModel *m_model;
    QLabel *m_summary;
    QTableView *m_table;
};

} // namespace tarvin
