#pragma once

#include "projectsettings/ui/datafieldscreen.h"

namespace tarvin {

// C101_Baugruppenverwaltung_CFG: the 19 data fields of an assembly record
// (BaugruppenFeld) with their two texts and whether rows 1 to 18 are shown. Its
// column 2 holds the text that configuration file 2 holds second (Text2), column 3
// the first (Text1): the reverse of C100.
class C101BaugruppenverwaltungScreen : public DataFieldScreen
{
    Q_OBJECT

public:
    C101BaugruppenverwaltungScreen(Session &session, ScreenHost &host);

protected:
    MemberRef textMember(int row, int column) const override;
    qint16 &shownMember(int row) const override;

private:
    static Layout layoutOf(const DialogTextCatalogue &texts);
};

} // namespace tarvin
