#include "screenregistry.h"

#include "app/ui/hotline.h"
#include "app/ui/infopr.h"
#include "common/ui/screennavigator.h"
#include "settings/ui/c04benutzerkontenscreen.h"
#include "settings/ui/c05projektfolderconfigscreen.h"
#include "settings/ui/c06setupcfgscreen.h"

namespace tarvin {

namespace {

template<typename ScreenClass>
void add(ScreenNavigator &navigator, const char *code, Session &session, ScreenHost &host)
{
    navigator.add(QString::fromLatin1(code), [&session, &host] { return new ScreenClass(session, host); });
}

} // namespace

void RegisterScreens(ScreenNavigator &navigator, Session &session, ScreenHost &host)
{
    add<C04BenutzerkontenScreen>(navigator, "C04", session, host);
    add<C05ProjektfolderConfigScreen>(navigator, "C05", session, host);
    add<C06SetupCfgScreen>(navigator, "C06", session, host);
    add<InfoPr>(navigator, "InfoPr", session, host);
    add<Hotline>(navigator, "hotline", session, host);
}

} // namespace tarvin
