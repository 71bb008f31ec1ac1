#pragma once

#include "gridoutput/gridprintsettings.h"
#include "gridoutput/printrequest.h"
#include "screenframe/ui/screen.h"
#include "settings/userlist.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPrinter;

namespace tarvin {

class Grid;

// C04_Benutzerkonten: the suite's user list with the rights of each user per firm
// folder (R, W, S), the user count, the multi-user mode and the two options.
// "up" writes QZ_INIT\tarvin_10.cfg and returns to the start menu; a change of
// the count or of the multi-user mode writes it at once.
class C04BenutzerkontenScreen : public Screen
{
    Q_OBJECT

public:
    // Grid rows 1 and 2 are the two heading rows; user i stands in row i + 2.
    static constexpr int kHeadingRows = 2;

    C04BenutzerkontenScreen(Session &session, ScreenHost &host);
    ~C04BenutzerkontenScreen() override;

    Grid *grid() const { return m_grid; }
    const GridPrintSettings &printSettings() const { return m_printSettings; }
    // What the last press of "print" handed to the preview.
    const PrintRequest &printRequest() const { return m_printRequest; }

protected:
    void toolbarKeyPressed(const QString &key) override;
    void saveOnLeave() override;

private:
    QWidget *userFrame();
    QWidget *listControls();
    QWidget *optionFrames();
    void setUpPrinting();

    void fillGrid();
    void fillHeadingRows();
    void fillUserRow(int user);
    void takeGrid();
    void writeList();

    void changeCount(int index);
    void changeMultiUserMode(bool checked);
    // Asks a Yes/No question; true on Yes.
    bool confirmed(const QString &question) const;
    void deleteUser();
    void restoreList();
    void print();

    UserList &users() const;
    bool multiUser() const;
    QString text(int entry) const;

    // The list as it was when the screen opened, for "undo".
    const UserList m_copy;
    bool m_deleted = false;

    Grid *m_grid = nullptr;
    QComboBox *m_count = nullptr;
    QCheckBox *m_multiUser = nullptr;
    QLineEdit *m_listText = nullptr;
    GridPrintSettings m_printSettings;
    PrintRequest m_printRequest;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace tarvin
