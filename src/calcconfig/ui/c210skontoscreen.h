#pragma once

#include "common/memberref.h"
#include "common/ui/columnwidth.h"
#include "screenframe/ui/screen.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace tarvin {

class Grid;
class GridModel;
struct CalcConfig;

// C210_Skonto_2: how the calculation program adds discount, commission, profit
// and a general surcharge. The kind of profit calculation (GewinnArt), the dialog
// pages shown under its heading (ZuschlagVorgabe[1..8], grid1), the texts and
// percentages of the four surcharge rows (grid2) and the five SurchargeSwitch
// switches of the user file (grid3). Leaving by "back", "up" or "next" writes the
// six configuration files, then the user file. With the special option "DB in 100"
// the kind is fixed to DB and the page switches are shown ticked and left as stored.
class C210SkontoScreen : public Screen
{
    Q_OBJECT

public:
    // The options of the frame "Art", as GewinnArt names them.
    enum Kind { KindDB = 0, KindGewinn = 1, KindIndividual = 2 };
    static constexpr int kPages = 8;
    static constexpr int kSurcharges = 4;
    static constexpr int kSwitches = 5;
    // Page 4, the production costs from the static table, does not exist while
    // they are taken flexibly from the database (always, FertigungskostenFlexibel).
    static constexpr int kBlankPage = 4;

    C210SkontoScreen(Session &session, ScreenHost &host);

    Grid *pageGrid() const { return m_pages; }
    Grid *surchargeGrid() const { return m_surcharges; }
    Grid *switchGrid() const { return m_switches; }

protected:
    void leaving(const QString &code) override;
    void saveOnLeave() override;

private:
    QGroupBox *kindFrame();
    Grid *addGrid(const QString &name, int rows, const QList<ColumnWidth> &widths, int widthTwips);
    void buildPageGrid();
    void buildSurchargeGrid();
    void buildSwitchGrid();
    void lockLabelColumn(GridModel &cells) const;

    void selectStoredKind();
    void fillPageSwitches();
    void updateKind();
    void blankPage();

    void takeSurchargeValues();
    void writeUserFile();

    bool specialOption() const;
    CalcConfig &config() const;
    QString c210(int entry) const;
    QString e210(int entry) const;
    MemberRef surchargeValue(int row) const;

    QGroupBox *m_frame = nullptr;
    QButtonGroup *m_kinds = nullptr;
    Grid *m_pages = nullptr;
    Grid *m_surcharges = nullptr;
    Grid *m_switches = nullptr;
    QLabel *m_notice = nullptr;
};

} // namespace tarvin
