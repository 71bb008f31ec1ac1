#pragma once

#include "gridoutput/standardheader.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace tarvin {

// How the grid of one screen is printed, found by the screen key of its print
// request ("userlist", "Stammdaten", ...). A key without a profile prints nothing.
struct ScreenPrintProfile
{
    QStringView key;
    QStringView jobName;
    bool jobNameTakesName = false; // the job name ends with the name of what is shown
    HeaderForm form = HeaderForm::B;
    HeaderDates dates = HeaderDates::Locale;
    // The page setup sets margins and orientation of the grid; for the other keys
    // it changes the zoom alone.
    bool pageSetupSetsLayout = false;

    static const ScreenPrintProfile *find(QStringView key);

    // name: the table or sheet shown, for the job names that end with it.
    QString jobNameFor(const QString &name = QString()) const;
    QString header(const QString &versionText, const QString &title, const QDateTime &now,
                   const QLocale &locale = QLocale()) const;
};

} // namespace tarvin
