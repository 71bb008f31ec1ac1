/*
 * Keeps a factory for each screen code and, on open, builds the screen and shows it; an unknown
 * code opens nothing and gives nullptr.
 */
#include "screennavigator.h"

#include "screenframe/ui/screen.h"

namespace tarvin {

void ScreenNavigator::add(const QString &code, Factory factory)
{
    m_factories.insert(code, std::move(factory));
}

Screen *ScreenNavigator::open(const QString &code) const
{
    const Factory factory = m_factories.value(code);
    Screen *screen = factory ? factory() : nullptr;
    if (screen)
        screen->open();
    return screen;
}

} // namespace tarvin
