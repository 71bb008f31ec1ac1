#pragma once

#include "common/memberref.h"
#include "common/ui/columnwidth.h"
#include "screenframe/ui/screen.h"

#include <QColor>
#include <QStringList>

#include <array>

namespace tarvin {

class DialogTextCatalogue;
class Grid;

// What C100 (project data fields) and C101 (assembly data fields) share: a
// maximised screen without a close box whose grid1 shows one row per field of a
// record of configuration file 2 with the field's name, its two texts and, where
// the field can be hidden, a check box. The texts reach CalcConfig as they are
// edited, the shown flags when the screen is left; leaving by "back", "up" or
// "next" writes the six configuration files. "default" (the first of the keys a
// screen declares as its own) puts the standard texts of two ftdial_2 lists into
// the text columns; the preview of "print" shows the screen as wide as a page.
class DataFieldScreen : public Screen
{
    Q_OBJECT

public:
    static constexpr int kNameColumn = 1;
    static constexpr int kFirstTextColumn = 2;
    static constexpr int kSecondTextColumn = 3;
    static constexpr int kShownColumn = 4;
    // The background of a column that is locked by the screen's mode.
    static inline const QColor kLockedBack{0xC0, 0xC0, 0xC0};

    Grid *grid() const { return m_grid; }

protected:
    // What tells the two screens apart.
    struct Layout
    {
        QStringList fieldNames;       // column 1, one row each
        int firstShownRow = 0;        // the rows whose check box shows or hides the field
        int lastShownRow = 0;
        QStringList headings;         // one per column
        QList<ColumnWidth> widths;
        std::array<int, 2> standardLists{}; // ftdial_2 lists of the two text columns
        ScreenDeclaration keys;
    };

    DataFieldScreen(const QString &code, Session &session, ScreenHost &host, const Layout &layout);

    // The member that text column 2 or 3 of a row edits.
    virtual MemberRef textMember(int row, int column) const = 0;
    virtual qint16 &shownMember(int row) const = 0;
    virtual bool shownAtOpen(int row) const { return shownMember(row) == 1; }
    // The user changed a cell: texts reach their member at once.
    virtual void takeCell(int row, int column);

    // Shows the record; the subclass calls it once its own columns are set up.
    void fill();
    // Open: the check boxes can be clicked, on the form colour; else locked grey.
    void setShownColumnOpen(bool open);
    bool hasCheckBox(int row) const { return row >= m_layout.firstShownRow && row <= m_layout.lastShownRow; }
    int rows() const { return int(m_layout.fieldNames.size()); }

    void toolbarKeyPressed(const QString &key) override;
    void saveOnLeave() override;

private:
    static ScreenDeclaration declaration(const Layout &layout);
    void buildGrid();
    void fillTexts();

    void takeStandardTexts();

    const Layout m_layout;
    Grid *m_grid = nullptr;
};

} // namespace tarvin
