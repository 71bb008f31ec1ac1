#pragma once

#include "screenframe/ui/screen.h"
#include "settings/userlist.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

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
    // User i stands in grid row i, below the grid's two heading rows.
    C04BenutzerkontenScreen(Session &session, ScreenHost &host);

    Grid *grid() const { return m_grid; }

protected:
    void toolbarKeyPressed(const QString &key) override;
    void saveOnLeave() override;

private:
    QWidget *userFrame();
    QWidget *listControls();
    QWidget *optionFrames();

    void setUpHeadings();
    void fillGrid();
    void fillUserRow(int user);
    void takeGrid();
    void writeList();

    void changeCount(int index);
    void changeMultiUserMode(bool checked);
    // Asks a Yes/No question; true on Yes.
    bool confirmed(const QString &question) const;
    void deleteUser();
    void restoreList();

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
};

} // namespace tarvin
