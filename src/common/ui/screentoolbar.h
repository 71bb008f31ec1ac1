#pragma once

#include "toolbarentry.h"

#include <QHash>
#include <QList>
#include <QToolBar>

namespace tarvin {

class ImageList;

// A screen's toolbar, built from its table of entries with the pictures of the
// image list that ToolbarIconSize chooses. Every button reports its key; each
// button carries its tool tip as its accessible name and its key as object name.
class ScreenToolbar : public QToolBar
{
    Q_OBJECT

public:
    ScreenToolbar(const QList<ToolbarEntry> &entries, int toolbarIconSize, QWidget *parent = nullptr);

    // The button or placeholder of the key; null for an unknown key.
    QAction *action(const QString &key) const { return m_actions.value(key); }
    // The widget that fills the placeholder; null for an unknown key.
    QWidget *placeholder(const QString &key) const;
    // Lays widget into the placeholder of the key, over its whole width.
    void place(const QString &key, QWidget *widget);

    void setKeyEnabled(const QString &key, bool enabled);
    bool isKeyEnabled(const QString &key) const;
    // The pressed state of a check button.
    void setKeyChecked(const QString &key, bool checked);
    bool isKeyChecked(const QString &key) const;

signals:
    void keyPressed(const QString &key);

private:
    void addButton(const ToolbarEntry &entry, const ImageList &images);
    void addPlaceholder(const ToolbarEntry &entry);
    void name(QWidget *widget, const ToolbarEntry &entry);

    QHash<QString, QAction *> m_actions;
    QHash<QString, QWidget *> m_placeholders;
};

} // namespace tarvin
