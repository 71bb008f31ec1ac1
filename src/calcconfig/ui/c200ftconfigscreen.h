#pragma once

#include "common/memberref.h"
#include "screenframe/ui/configgridscreen.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace tarvin {

class GridModel;
struct CalcConfig;
struct CellType;

// C200_FTConfig_CFG, the Grundkonfiguration: one grid of 25 labelled rows that
// edits the general settings of CalcConfig (calculation base, weight unit, offer
// number and its assignment, release switches, variant list limit, production
// units, material defaults, the plant component and ZRN switches). A change goes
// into CalcConfig as soon as it is made; every close writes the six files.
class C200FtConfigScreen : public ConfigGridScreen
{
    Q_OBJECT

public:
    static constexpr int kRows = 25;
    static constexpr int kValueColumn = 2;
    static constexpr int kPreviewRow = 7;
    // The preview turns red at this many characters.
    static constexpr int kPreviewLimit = 26;

    C200FtConfigScreen(Session &session, ScreenHost &host);

protected:
    void saveOnLeave() override;

private:
    // What the colour of a list row's value cell says.
    enum class Colouring { None, GreenWhenFirst, RedWhenFirst };

    // The member a value cell edits; a list row stores its index + offset.
    struct Binding
    {
        MemberRef member;
        int offset = 0;
        Colouring colouring = Colouring::None;
    };

    CalcConfig &config() const;
    GridModel &cells() const;
    QString c200(int entry) const;

    void limitMembers();
    void buildGrid();
    void fillRows();
    void fillOfferNumberRows();
    void fillSwitchRows();
    void fillProductionRows();
    void setLabel(int row, const QString &label);
    void addHeading(int row, const QString &label, bool wholeRow);
    void addNumberRow(int row, const QString &label, const CellType &type, MemberRef member);
    void addListRow(int row, const QString &label, const QStringList &entries, const Binding &binding);
    void showNumber(int row);

    void refreshPreview();
    void colourRow(int row);
    void takeText(int row, int column);
    void takeListChoice(int row, int column, int index);
    void takeLeftCell(int row, int column);
    void showRowHelp(int row) const;
    bool partLengthsChanged() const;

    QHash<int, Binding> m_bindings;
    // The lengths of AngebotsNummerTeil[1..3] as the grid was built.
    std::array<qsizetype, 3> m_partLengths{};
};

} // namespace tarvin
