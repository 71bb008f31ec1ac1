#pragma once

#include "projectsettings/ui/datafieldscreen.h"

namespace tarvin {

// C100_Projektverwaltung_CFG: the 28 data fields of an order record (ProjektFeld)
// with their two texts, whether rows 7 to 26 are shown, and the print order of
// the order-accompanying data (BegleitdatenReihenfolge). "sort" switches
// BegleitdatenIndividuell: while it is 1 the print order is open and the shown
// flags are locked, while it is 0 the other way round.
class C100ProjektverwaltungScreen : public DataFieldScreen
{
    Q_OBJECT

public:
    static constexpr int kOrderColumn = 5;

    C100ProjektverwaltungScreen(Session &session, ScreenHost &host);

protected:
    MemberRef textMember(int row, int column) const override;
    qint16 &shownMember(int row) const override;
    bool shownAtOpen(int row) const override;
    void takeCell(int row, int column) override;
    void toolbarKeyPressed(const QString &key) override;

private:
    static Layout layoutOf(const DialogTextCatalogue &texts);
    void buildOrderColumn();
    void switchOrderMode();
    void showOrderMode();
};

} // namespace tarvin
