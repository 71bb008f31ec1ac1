/*
 * Turns a screen's declaration into the toolbar's entries and the map from chain key to screen
 * code. Both walk the same table and skip keys without a target, so the name given to a chain
 * button is also a name the map holds.
 */
#include "screendeclaration.h"

#include <algorithm>

namespace tarvin {

namespace {

struct ChainKeyForm
{
    // A pointer to member, so that one loop can read back, up and next of the declaration at hand.
    ScreenDeclaration::ChainKey ScreenDeclaration::*key;
    QString name;
    QString image;
};

const ChainKeyForm kChainKeys[] = {{&ScreenDeclaration::back, QStringLiteral("back"), QStringLiteral("back")},
                                   {&ScreenDeclaration::up, QStringLiteral("up"), QStringLiteral("main")},
                                   {&ScreenDeclaration::next, QStringLiteral("next"), QStringLiteral("next")}};

void appendGroup(QList<ToolbarEntry> &entries, const QList<ToolbarEntry> &group)
{
    if (group.isEmpty())
        return;
    // A separator goes in only between two groups with entries: back and help alone give back,
    // separator, help.
    if (!entries.isEmpty())
        entries << ToolbarEntry::separator();
    entries << group;
}

} // namespace

QList<ToolbarEntry> ScreenDeclaration::toolbarEntries() const
{
    QList<ToolbarEntry> chain;
    for (const ChainKeyForm &form : kChainKeys) {
        const ChainKey &key = this->*form.key;
        if (!key.target.isEmpty())
            chain << ToolbarEntry::button(form.name, form.image, key.toolTip);
    }
    QList<ToolbarEntry> entries;
    appendGroup(entries, chain);
    appendGroup(entries, ownKeys);
    // A print key already listed among the own keys keeps its place there and gets no second
    // button.
    const bool printAmongOwnKeys = std::any_of(ownKeys.begin(), ownKeys.end(),
                                               [this](const ToolbarEntry &entry) { return entry.key == print.key; });
    if (hasPrintKey() && !printAmongOwnKeys)
        appendGroup(entries, {ToolbarEntry::button(print.key, QStringLiteral("preview"), print.toolTip)});
    if (hasHelpKey())
        appendGroup(entries, {ToolbarEntry::button(QStringLiteral("help"), QStringLiteral("help"), help.toolTip)});
    return entries;
}

QHash<QString, QString> ScreenDeclaration::navigation() const
{
    QHash<QString, QString> targets;
    for (const ChainKeyForm &form : kChainKeys) {
        const ChainKey &key = this->*form.key;
        if (!key.target.isEmpty())
            targets.insert(form.name, key.target);
    }
    return targets;
}

} // namespace tarvin
