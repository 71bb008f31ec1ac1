#pragma once

#include "gridoutput/printchoice.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace tarvin {

class DialogTextCatalogue;

// The print dialog of the preview: seven print options, all on when it opens,
// the range (all, selected cells, current page, pages from .. to), and buttons
// for the page setup and the printer choice. Its captions come from block "layout".
class Preview_PrintDlg : public QDialog
{
    Q_OBJECT

public:
    Preview_PrintDlg(QWidget *parent, const DialogTextCatalogue &texts);

    PrintChoice choice() const;

signals:
    void pageSetupRequested();
    void printerSetupRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString layoutText(int entry) const;
    QGroupBox *optionsFrame();
    QGroupBox *rangeFrame();
    QLayout *buttonColumn();
    QLineEdit *pageBox();
    void choosePageRange(bool chosen);

    const DialogTextCatalogue &m_texts;
    std::array<QCheckBox *, 7> m_options{};
    std::array<QRadioButton *, 4> m_ranges{};
    QLineEdit *m_firstPage = nullptr;
    QLineEdit *m_lastPage = nullptr;
};

} // namespace tarvin
