#pragma once

#include "screenframe/ui/configgridscreen.h"

namespace tarvin {

// C202_Grunddaten: the four default descriptions of calculation variants,
// VariantenBeschreibung[1..4]. What is typed stays in the grid until "back", "up"
// or "next" takes it into CalcConfig and writes the six files.
class C202GrunddatenScreen : public ConfigGridScreen
{
    Q_OBJECT

public:
    static constexpr int kVariants = 4;
    static constexpr int kDescriptionColumn = 2;
    static constexpr int kMaxDescriptionLength = 400;

    C202GrunddatenScreen(Session &session, ScreenHost &host);

protected:
    void saveOnLeave() override;

private:
    QString c202(int entry) const;
    void buildGrid();
};

} // namespace tarvin
