#pragma once

#include "app/ui/startform.h"
#include "screenframe/ui/screen.h"
#include "screenframe/ui/screenhost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

namespace tarvin::test {

// Stands in for a screen that another part of the program provides, registered
// under its code.
class TargetScreen : public Screen
{
public:
    TargetScreen(const QString &code, Session &session, ScreenHost &host) : Screen(code, session, host)
    {
        setCaption(code);
    }
};

inline void registerTargets(StartForm &form, Session &session, ScreenHost &host, const QStringList &codes)
{
    for (const QString &code : codes)
        form.navigator().add(code, [code, &session, &host] { return new TargetScreen(code, session, host); });
}

// The codes of the screens open in the main window (closed ones linger hidden
// until they are deleted).
inline QStringList openScreens(StartForm &form)
{
    QStringList codes;
    for (QMdiSubWindow *window : form.area().subWindowList()) {
        if (!window->isHidden() && window->widget())
            codes << window->widget()->objectName();
    }
    return codes;
}

} // namespace tarvin::test
