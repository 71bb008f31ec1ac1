#pragma once

#include "calcconfig/ui/zusatzkostenart.h"
#include "screenframe/ui/configgridscreen.h"

namespace tarvin {

class GridModel;

// A cost add-on screen of the setup chain (C207 special costs, C208 development
// costs, C209 tool costs): a settings grid (grid2) with the number of list rows
// and the percentage proposal above the list grid (grid1), which shows as many
// entries of the list as the count says. What is typed reaches CalcConfig when
// its cell is left; the entries beyond the count stay in the record, so raising
// the count shows them again. "back", "up" and "next" write the six files.
class ZusatzkostenScreen : public ConfigGridScreen
{
    Q_OBJECT

public:
    static constexpr int kCountRow = 1;
    static constexpr int kVorgabeRow = 2;
    static constexpr int kValueColumn = 2;

    Grid *settingsGrid() const { return m_settings; }

protected:
    ZusatzkostenScreen(ZusatzkostenArt art, Session &session, ScreenHost &host);

    void saveOnLeave() override;

private:
    GridModel &list() const;
    GridModel &settings() const;

    void buildList();
    void buildSettings();
    void fitSettingsHeight();
    void fillList();
    int limitCount();
    void showMember(int row, int column);

    void takeSetting(int row, int column);
    void takeCount();
    void takeListCell(int row, int column);

    const ZusatzkostenArt m_art;
    Grid *m_settings = nullptr;
};

// The screen of one kind, made as the screen registry makes every screen.
template<ZusatzkostenArt::Kind kind>
class ZusatzkostenScreenOf final : public ZusatzkostenScreen
{
public:
    ZusatzkostenScreenOf(Session &session, ScreenHost &host)
        : ZusatzkostenScreen(ZusatzkostenArt::of(kind, session), session, host)
    {
    }
};

using C207SonderkostenScreen = ZusatzkostenScreenOf<ZusatzkostenArt::Kind::Sonderkosten>;
using C208EntwicklungScreen = ZusatzkostenScreenOf<ZusatzkostenArt::Kind::Entwicklung>;
using C209WerkzeugKostenScreen = ZusatzkostenScreenOf<ZusatzkostenArt::Kind::Werkzeugkosten>;

} // namespace tarvin
