#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace tarvin {

class Screen;

// Opens screens by their code ("C01", "C200", ...), so that where a screen's
// "back", "up" and "next" lead is data. The main window registers a factory per
// code; a factory creates the screen, the navigator opens it.
class ScreenNavigator
{
public:
    using Factory = std::function<Screen *()>;

    void add(const QString &code, Factory factory);
    bool knows(const QString &code) const { return m_factories.contains(code); }
    // The screen opened; null for an unknown code.
    Screen *open(const QString &code) const;

private:
    QHash<QString, Factory> m_factories;
};

} // namespace tarvin
