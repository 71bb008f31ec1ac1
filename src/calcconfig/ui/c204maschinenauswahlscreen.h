#pragma once

#include "screenframe/ui/configgridscreen.h"

#include <QPointer>

namespace tarvin {

// C204_Maschinenauswahl: the set-up and injection moulding defaults of machine 1
// (file 3) in one grid of 32 rows, with the master-data editor docked below it on
// the personnel wage classes, where the wage classes themselves are kept. The
// grid is a view: what is typed or ticked stays in the grid, and leaving the
// screen writes nothing.
class C204MaschinenauswahlScreen : public ConfigGridScreen
{
    Q_OBJECT

public:
    static constexpr int kRows = 32;
    static constexpr int kValueColumn = 2;
    // Fertigung_Personal: the table the docked editor shows and its field texts.
    static constexpr qint16 kPersonalTable = 13;

    C204MaschinenauswahlScreen(Session &session, ScreenHost &host);

    // The docked master-data editor; null while none is open.
    Screen *editor() const { return m_editor; }

protected:
    void leaving(const QString &code) override;

private:
    QString c204(int entry) const;
    void buildGrid();
    void fillRow(int row);
    void openEditor();
    void showRowHelp(int row) const;

    QPointer<Screen> m_editor;
};

} // namespace tarvin
