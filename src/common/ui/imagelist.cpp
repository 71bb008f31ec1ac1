/*
 * Renders the SVG resource named by an image key into a square pixmap of the list's size, anew on
 * each call, with icon wrapping what image returns.
 */
#include "imagelist.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tarvin {

namespace {

QString resourcePath(const QString &imageKey)
{
    return QStringLiteral(":/icons/%1.svg").arg(imageKey);
}

} // namespace

ImageList::ImageList(int pixelSize) : m_pixelSize(pixelSize) {}

ImageList ImageList::forToolbarIconSize(int toolbarIconSize)
{
    return ImageList(toolbarIconSize == 1 ? 30 : 20);
}

bool ImageList::contains(const QString &imageKey) const
{
    // An empty key is refused before a path is built from it.
    return !imageKey.isEmpty() && QFile::exists(resourcePath(imageKey));
}

QPixmap ImageList::image(const QString &imageKey) const
{
    if (!contains(imageKey))
        return {};
    QSvgRenderer renderer(resourcePath(imageKey));
    if (!renderer.isValid())
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At a device ratio of 1.5 a 20 pixel list draws on 30x30 device pixels.
    QPixmap pixmap(QSize(m_pixelSize, m_pixelSize) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // Set only after painting has ended, so the drawing covers the device pixels and the result
    // still measures 20x20 in layouts.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon ImageList::icon(const QString &imageKey) const
{
    const QPixmap pixmap = image(imageKey);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace tarvin
