#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tarvin {

// The toolbar pictures of one size, by image key ("back", "ds_add", ...). Each
// picture is drawn from the program's own SVG file, so both sizes stay sharp.
class ImageList
{
public:
    explicit ImageList(int pixelSize);
    // The 30x30 list for ToolbarIconSize 1, the 20x20 one otherwise.
    static ImageList forToolbarIconSize(int toolbarIconSize);

    int pixelSize() const { return m_pixelSize; }
    bool contains(const QString &imageKey) const;
    // A null pixmap and icon for an unknown key.
    QPixmap image(const QString &imageKey) const;
    QIcon icon(const QString &imageKey) const;

private:
    int m_pixelSize;
};

} // namespace tarvin
