/*
 * Fills the navigator's table of screen codes with factories, so that registering a screen builds
 * no window yet. Each factory makes a screen from the same session and screen host, which it holds
 * by reference, so both must live as long as the navigator can still open anything. The codes are
 * what the menu items and the start menu's buttons are checked against: a code the navigator does
 * not know leaves its button or item greyed.
 */
#include "screenregistry.h"

#include "app/ui/hotline.h"
#include "app/ui/infopr.h"
#include "calcconfig/ui/c200ftconfigscreen.h"
#include "calcconfig/ui/c202grunddatenscreen.h"
#include "calcconfig/ui/c204maschinenauswahlscreen.h"
#include "calcconfig/ui/c210skontoscreen.h"
#include "calcconfig/ui/optostreldialog.h"
#include "calcconfig/ui/zusatzkostenscreen.h"
#include "dialogtexts/ui/c400configtextescreen.h"
#include "machinerates/ui/c301maschinenkostenscreen.h"
#include "masterdata/ui/c300stammdateneingabescreen.h"
#include "materialimport/ui/c501datenschnittstellescreen.h"
#include "projectsettings/ui/c100projektverwaltungscreen.h"
#include "projectsettings/ui/c101baugruppenverwaltungscreen.h"
#include "projectsettings/ui/c150einblattsetupscreen.h"
#include "projectsettings/ui/c201laendereinstellungenscreen.h"
#include "screenframe/ui/screennavigator.h"
#include "settings/ui/c04benutzerkontenscreen.h"
#include "settings/ui/c05projektfolderconfigscreen.h"
#include "settings/ui/c06setupcfgscreen.h"

namespace tarvin {

namespace {

// Works for any screen class whose constructor takes a session and a screen host in that order. A
// class that needs more, such as the start menu with its main window, has to be registered with a
// factory of its own, which is why StartForm adds "C01" itself.
template<typename ScreenClass>
void add(ScreenNavigator &navigator, const char *code, Session &session, ScreenHost &host)
{
    // The code is turned into a QString here, so the literal is not needed later; session and host
    // are captured by reference, not copied.
    navigator.add(QString::fromLatin1(code), [&session, &host] { return new ScreenClass(session, host); });
}

} // namespace

void RegisterScreens(ScreenNavigator &navigator, Session &session, ScreenHost &host)
{
    add<C04BenutzerkontenScreen>(navigator, "C04", session, host);
    add<C05ProjektfolderConfigScreen>(navigator, "C05", session, host);
    add<C06SetupCfgScreen>(navigator, "C06", session, host);
    add<C100ProjektverwaltungScreen>(navigator, "C100", session, host);
    add<C101BaugruppenverwaltungScreen>(navigator, "C101", session, host);
    add<C150EinBlattSetupScreen>(navigator, "C150", session, host);
    add<C200FtConfigScreen>(navigator, "C200", session, host);
    add<C201LaendereinstellungenScreen>(navigator, "C201", session, host);
    add<C202GrunddatenScreen>(navigator, "C202", session, host);
    add<C204MaschinenauswahlScreen>(navigator, "C204", session, host);
    add<C207SonderkostenScreen>(navigator, "C207", session, host);
    add<C208EntwicklungScreen>(navigator, "C208", session, host);
    add<C209WerkzeugKostenScreen>(navigator, "C209", session, host);
    add<C210SkontoScreen>(navigator, "C210", session, host);
    add<OptOstrelDialog>(navigator, "Opt_Ostrel", session, host);
    add<C300StammdatenEingabeScreen>(navigator, "C300", session, host);
    add<C301MaschinenkostenScreen>(navigator, "C301", session, host);
    add<C400ConfigTexteScreen>(navigator, "C400", session, host);
    add<C501DatenschnittstelleScreen>(navigator, "C501", session, host);
    add<InfoPr>(navigator, "InfoPr", session, host);
    add<Hotline>(navigator, "hotline", session, host);
}

} // namespace tarvin
