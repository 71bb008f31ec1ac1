/*
 * Builds a toolbar from a table of entries and afterwards addresses its parts by key. The
 * constructor sends each entry to addSeparator, addPlaceholder or addButton, and the last two file
 * their actions in one hash, so enabling works alike for buttons and placeholders. Placeholders
 * are also kept as widgets, which place fills later.
 */
#include "screentoolbar.h"

#include "imagelist.h"
#include "twips.h"

#include <QAction>
#include <QHBoxLayout>

namespace tarvin {

ScreenToolbar::ScreenToolbar(const QList<ToolbarEntry> &entries, int toolbarIconSize, QWidget *parent)
    : QToolBar(parent)
{
    const ImageList images = ImageList::forToolbarIconSize(toolbarIconSize);
    setIconSize(QSize(images.pixelSize(), images.pixelSize()));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarEntry &entry : entries) {
        switch (entry.kind) {
        case ToolbarEntry::Kind::Separator:
            addSeparator();
            break;
        case ToolbarEntry::Kind::Placeholder:
            addPlaceholder(entry);
            break;
        default:
            addButton(entry, images);
        }
    }
}

void ScreenToolbar::addButton(const ToolbarEntry &entry, const ImageList &images)
{
    QAction *action = addAction(images.icon(entry.image), entry.toolTip);
    action->setToolTip(entry.toolTip);
    action->setCheckable(entry.kind == ToolbarEntry::Kind::CheckButton);
    // The lambda outlives the entry reference, so it holds its own copy of the key.
    const QString key = entry.key;
    // triggered is not emitted by setChecked, so setKeyChecked changes the button without
    // reporting a key press.
    connect(action, &QAction::triggered, this, [this, key] { emit keyPressed(key); });
    m_actions.insert(key, action);
    // The button widget exists only once the action is on the toolbar, so naming comes after
    // addAction.
    name(widgetForAction(action), entry);
}

void ScreenToolbar::addPlaceholder(const ToolbarEntry &entry)
{
    auto *holder = new QWidget(this);
    holder->setFixedWidth(Twips::toPixelsX(*holder, entry.widthTwips));
    holder->setToolTip(entry.toolTip);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // addWidget wraps the holder in an action, which is what setKeyEnabled later finds under this
    // key.
    m_actions.insert(entry.key, addWidget(holder));
    m_placeholders.insert(entry.key, holder);
    name(holder, entry);
}

void ScreenToolbar::name(QWidget *widget, const ToolbarEntry &entry)
{
    widget->setObjectName(entry.key);
    widget->setAccessibleName(entry.toolTip);
}

QWidget *ScreenToolbar::placeholder(const QString &key) const
{
    return m_placeholders.value(key);
}

void ScreenToolbar::place(const QString &key, QWidget *widget)
{
    if (QWidget *holder = placeholder(key))
        holder->layout()->addWidget(widget);
}

void ScreenToolbar::setKeyEnabled(const QString &key, bool enabled)
{
    if (QAction *button = action(key))
        button->setEnabled(enabled);
}

bool ScreenToolbar::isKeyEnabled(const QString &key) const
{
    const QAction *button = action(key);
    return button && button->isEnabled();
}

void ScreenToolbar::setKeyChecked(const QString &key, bool checked)
{
    if (QAction *button = action(key))
        button->setChecked(checked);
}

bool ScreenToolbar::isKeyChecked(const QString &key) const
{
    const QAction *button = action(key);
    return button && button->isChecked();
}

} // namespace tarvin
