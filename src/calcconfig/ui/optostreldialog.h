#pragma once

#include "screenframe/ui/screen.h"

class QRadioButton;

namespace tarvin {

// Opt_Ostrel: switches the special option "DB in 100" (OptionDBin100), with which
// the calculation program relates the contribution margin to the offer price. The
// window has no close box: "OK" (Com2) stores the choice, writes the six files and
// opens the start menu.
class OptOstrelDialog : public Screen
{
    Q_OBJECT

public:
    OptOstrelDialog(Session &session, ScreenHost &host);

    QRadioButton *ja() const { return m_ja; }
    QRadioButton *nein() const { return m_nein; }

protected:
    bool event(QEvent *event) override;
    void saveOnLeave() override;

private:
    QWidget *buildChoice();
    QWidget *buildWarning();
    QWidget *buildOk();

    QRadioButton *m_ja = nullptr;
    QRadioButton *m_nein = nullptr;
};

} // namespace tarvin
