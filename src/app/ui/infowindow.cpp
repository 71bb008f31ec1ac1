/*
 * Supplies the building blocks of a simple information window. A derived constructor adds its
 * content from top to bottom and then calls finish() once, which adds the button and places the
 * window.
 */
#include "infowindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvin {

InfoWindow::InfoWindow(const QString &code, const QString &caption, Session &session, ScreenHost &host)
    : Screen(code, session, host)
{
    setCaption(caption);
    setClosable(false);
}

QLabel *InfoWindow::addText(const QString &text, const QColor &background, const QColor &foreground)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the background colour set below.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    label->setPalette(palette);
    label->setContentsMargins(12, 12, 12, 12);
    // Stretch 1 gives spare height to the texts; the button has 0.
    contentLayout()->addWidget(label, 1);
    return label;
}

void InfoWindow::finish(int widthTwips)
{
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &InfoWindow::closeScreen);
    contentLayout()->addWidget(ok, 0, Qt::AlignHCenter);
    centreInArea(widthTwips);
}

} // namespace tarvin
