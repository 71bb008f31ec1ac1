#pragma once

#include <QString>

namespace tarvin {

// One entry of a screen's toolbar table: a button (or a button that stays
// pressed) with its key, image key and tool tip, a separator, or a placeholder of
// a width in twips that holds a widget of the screen (a record box, a data control).
struct ToolbarEntry
{
    enum class Kind { Button, CheckButton, Separator, Placeholder };

    Kind kind = Kind::Button;
    QString key;
    QString image;
    QString toolTip;
    int widthTwips = 0;

    static ToolbarEntry button(const QString &key, const QString &image, const QString &toolTip)
    {
        return {Kind::Button, key, image, toolTip, 0};
    }
    static ToolbarEntry checkButton(const QString &key, const QString &image, const QString &toolTip)
    {
        return {Kind::CheckButton, key, image, toolTip, 0};
    }
    static ToolbarEntry separator() { return {Kind::Separator, {}, {}, {}, 0}; }
    static ToolbarEntry placeholder(const QString &key, int widthTwips, const QString &toolTip = {})
    {
        return {Kind::Placeholder, key, {}, toolTip, widthTwips};
    }
};

} // namespace tarvin
