#pragma once

#include <QString>
#include <QStringList>

namespace tarvin {

// The fixed texts of the terms notice and the information windows, one set per
// dialog language; they travel inside the program with the installation data.
// A language suffix other than ".ENG" gives the German set.
namespace InstallationTexts {

QString terms(const QString &languageSuffix);
QString programInfo(const QString &languageSuffix);
QStringList acknowledgements(const QString &languageSuffix);
QString hotline(const QString &languageSuffix);

} // namespace InstallationTexts
} // namespace tarvin
