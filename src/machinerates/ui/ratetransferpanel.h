#pragma once

#include <QGroupBox>

class QPushButton;
class QRadioButton;

namespace tarvin {

class DialogTextCatalogue;

// The transfer panel of the machine-cost screen: the current record or all records,
// "OK" to go on to the transfer, "Abbruch" to hide the panel.
class RateTransferPanel : public QGroupBox
{
    Q_OBJECT

public:
    RateTransferPanel(const DialogTextCatalogue &texts, QWidget *parent = nullptr);

    QRadioButton *currentRecordOption() const { return m_current; }
    QRadioButton *allRecordsOption() const { return m_all; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // OK was pressed: all records, or the current one.
    void transferRequested(bool allRecords);

private:
    QRadioButton *m_current;
    QRadioButton *m_all;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace tarvin
