#pragma once

#include "screenframe/ui/screen.h"

#include <QLatin1String>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarvin {

class StartForm;

// The start menu C01, the hub of the program: the active firm folder and the
// dialog language, a status overview of the main settings, the three
// administration screens, the start of the configuration chain, the menu bar and
// the end of the program. It saves nothing; closing it gives the menus back.
class StartMenue : public Screen
{
    Q_OBJECT

public:
    // CentredForm while the start menu is open.
    static constexpr QLatin1String kFormName{"StartMenue"};

    StartMenue(Session &session, ScreenHost &host, StartForm &mainWindow);

    // Fills every control from the records (RefreshStartMenu).
    void refresh();
    // In the middle of the main window's area.
    void centre();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Target
    {
        QPushButton *button;
        QString code;
    };

    void buildControls();
    QPushButton *addTarget(const QString &name, const QString &code);
    Grid *createStatusGrid();
    QWidget *buildButtonRow();
    QPushButton *addHelpButton(const QString &name, const QString &page);
    void fillCaptions();
    void fillLanguageChoice();
    void fillFirmFolderChoice();
    void fillStatusGrid();
    void setStatusRow(int row, const QString &label, bool checked);
    void firmFolderChosen(int item);
    void languageChosen(int item);
    void reloadFirmTexts();
    void endRequested();
    QString text(int entry) const;

    StartForm &m_mainWindow;
    bool m_loading = false;
    QLabel *m_languageLabel;
    QComboBox *m_language;
    QLabel *m_firmFolderLabel;
    QComboBox *m_firmFolder;
    Grid *m_status;
    QPushButton *m_userAccounts;
    QPushButton *m_workstation;
    QPushButton *m_firmFolders;
    QList<Target> m_targets;
};

} // namespace tarvin
