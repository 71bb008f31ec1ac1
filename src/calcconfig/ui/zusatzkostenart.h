#pragma once

#include "common/memberref.h"
#include "common/ui/celltype.h"
#include "common/ui/columnwidth.h"
#include "screenframe/ui/screendeclaration.h"

#include <QList>
#include <QString>

namespace tarvin {

struct CalcConfig;
struct Session;

// A column of a cost add-on list: the cell of row i edits one member of entry i.
struct ZusatzkostenSpalte
{
    QString heading;
    CellType type;
    ColumnWidth width;
    MemberRef (*member)(CalcConfig &config, int entry);
};

// What tells the three cost add-on screens of file 3 apart: the special costs
// (C207), the development costs (C208) and the tool costs (C209). Texts are taken
// from the session's catalogue and CalcConfig when the description is made.
struct ZusatzkostenArt
{
    enum class Kind { Sonderkosten, Entwicklung, Werkzeugkosten };

    QString code;
    QString caption;
    MemberRef count;
    MemberRef vorgabe;
    int maxCount = 0;
    QString countLabel;
    QString vorgabeLabel;
    // C208 shows the count as it was limited in the record; the others keep what
    // was typed into the count cell.
    bool showsLimitedCount = false;
    // Room kept free beside the two columns of the settings grid.
    int settingsLessTwips = 0;
    QList<ZusatzkostenSpalte> columns;
    ScreenDeclaration keys;

    static ZusatzkostenArt of(Kind kind, Session &session);
};

} // namespace tarvin
