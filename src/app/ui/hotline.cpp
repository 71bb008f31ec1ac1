/*
 * Fills the shared information window with the hotline text of the session's language, in white on
 * dark grey.
 */
#include "hotline.h"

#include "installationtexts.h"

#include "session/session.h"

namespace tarvin {

Hotline::Hotline(Session &session, ScreenHost &host)
    : InfoWindow(QStringLiteral("hotline"), QStringLiteral("TARVIN\u00AE/BRESOL-FT - Hotline"), session, host)
{
    addText(InstallationTexts::hotline(session.state.LanguageSuffix), Qt::darkGray, Qt::white);
    finish(5000);
}

} // namespace tarvin
