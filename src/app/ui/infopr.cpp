/*
 * Fills the shared information window with the program description and, below it, a list of
 * acknowledgements. Both follow the language the session has when the window is built.
 */
#include "infopr.h"

#include "installationtexts.h"

#include "session/session.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvin {

InfoPr::InfoPr(Session &session, ScreenHost &host)
    : InfoWindow(QStringLiteral("InfoPr"), QStringLiteral("TARVIN\u00AE/BRESOL-FT - Info"), session, host)
{
    const QString &language = session.state.LanguageSuffix;
    QLabel *description = addText(InstallationTexts::programInfo(language), formColour(), Qt::blue);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(13);
    description->setFont(font);
    auto *acknowledgements = new QComboBox;
    acknowledgements->setAccessibleName(QStringLiteral("Danksagungen"));
    // One entry per line of the text.
    acknowledgements->addItems(InstallationTexts::acknowledgements(language));
    acknowledgements->setCurrentIndex(0);
    contentLayout()->addWidget(acknowledgements);
    // Comes last, because it puts the OK button below the widgets added so far.
    finish(6000);
}

} // namespace tarvin
