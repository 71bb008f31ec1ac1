#pragma once

#include "screenframe/ui/screen.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace tarvin {

// C150_EinBlatt_Setup: what the calculation program prints on its one-page result
// sheet: the blocks (EinBlattLayout), the input positions of five cost blocks
// (E101Eingabezeilen), four free texts (EinBlattText) and the line colour
// (EinBlattLinienFarbe). A form without a grid; leaving by "back", "up" or "next"
// writes the configuration. The main menus stay off until the next screen closes.
class C150EinBlattSetupScreen : public Screen
{
    Q_OBJECT

public:
    C150EinBlattSetupScreen(Session &session, ScreenHost &host);

protected:
    void saveOnLeave() override;

private:
    QGroupBox *switchFrame(int frame);
    // Entry of the table of check boxes, with the position list beside it if any.
    void addSwitch(QGridLayout *layout, int entry);
    QComboBox *positionList(int block, const QString &blockCaption);
    QString switchCaption(int entry) const;
    void addTexts(QGridLayout *layout);
    QGroupBox *colourFrame();
    void fillSwitches();

    std::array<QCheckBox *, 22> m_switches{}; // [k], k = 1..21
    std::array<QLineEdit *, 4> m_texts{};
    QButtonGroup *m_colours = nullptr;
};

} // namespace tarvin
