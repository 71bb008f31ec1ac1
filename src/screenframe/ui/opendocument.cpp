#include "opendocument.h"

#include "common/datapath.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace tarvin {
namespace {

// A scheme has two letters or more; "C:" is a drive.
bool isAddress(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

QUrl urlOf(const QString &target)
{
    if (isAddress(target))
        return QUrl(target);
    return QUrl::fromLocalFile(QFileInfo(DataPath::toNative(target)).absoluteFilePath());
}

} // namespace

// The desktop places the window of the program it starts itself; there is nothing
// to hand the owner to.
void OpenDocument(QWidget * /*owner*/, const QString &target)
{
    if (!target.isEmpty())
        QDesktopServices::openUrl(urlOf(target));
}

} // namespace tarvin
