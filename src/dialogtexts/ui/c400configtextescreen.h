#pragma once

#include "screenframe/ui/configgridscreen.h"

class QLineEdit;

namespace tarvin {

class DialogTextTable;

// C400_ConfigTexte: the firm's own wording of the field texts of a master-data
// table, of the dialog names or of the result texts, each beside its standard
// text. TextBlockNr chooses the table; the block arrows step through the tables
// and keep what was typed in memory. Leaving by "back", "up" or "next" writes the
// six configuration files and refreshes the main menu's captions, which show the
// table titles and dialog names.
class C400ConfigTexteScreen : public ConfigGridScreen
{
    Q_OBJECT

public:
    static constexpr int kStandardColumn = 1;
    static constexpr int kFirmColumn = 2;

    C400ConfigTexteScreen(Session &session, ScreenHost &host);

    // Text1, the box in the toolbar that shows TextBlockNr.
    QLineEdit *blockNumberBox() const { return m_blockNumber; }

protected:
    void toolbarKeyPressed(const QString &key) override;
    void saveOnLeave() override;

private:
    DialogTextTable currentTable() const;
    void buildBlockNumberBox();
    void buildGrid();
    void loadInit();
    void datenSichern();
    void datenTransfer();
    void stepTo(int textBlockNr);

    QLineEdit *m_blockNumber = nullptr;
};

} // namespace tarvin
