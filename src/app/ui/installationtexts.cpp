/*
 * Reads the fixed texts from the program's Qt resources, choosing the file by name and language
 * suffix. A text that cannot be opened comes back empty.
 */
#include "installationtexts.h"

#include "common/programstate.h"

#include <QFile>

namespace tarvin::InstallationTexts {
namespace {

QString text(const QString &name, const QString &languageSuffix)
{
    const QString suffix = languageSuffix == kEnglishSuffix ? languageSuffix : QString(kGermanSuffix);
    QFile file(QStringLiteral(":/install/tree/QZ_INIT/INFO/") + name + suffix);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString content = QString::fromUtf8(file.readAll());
    // Drops one final line break, so that "A\nB\n" splits into two acknowledgements and not into a
    // third, empty one.
    if (content.endsWith(QLatin1Char('\n')))
        content.chop(1);
    return content;
}

} // namespace

QString terms(const QString &languageSuffix)
{
    return text(QStringLiteral("terms"), languageSuffix);
}

QString programInfo(const QString &languageSuffix)
{
    return text(QStringLiteral("programinfo"), languageSuffix);
}

QStringList acknowledgements(const QString &languageSuffix)
{
    // An empty text still gives a list with one empty entry.
    return text(QStringLiteral("acknowledgements"), languageSuffix).split(QLatin1Char('\n'));
}

QString hotline(const QString &languageSuffix)
{
    return text(QStringLiteral("hotline"), languageSuffix);
}

} // namespace tarvin::InstallationTexts
