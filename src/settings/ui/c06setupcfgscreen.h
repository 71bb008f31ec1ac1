#pragma once

#include "screenframe/ui/screen.h"
#include "settings/configmodulesettings.h"

#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tarvin {

// C06_Setup_cfg, the workstation configuration: the grid font size, the PDF
// program and the access password (entry 70 of the password table). A changed
// password stays in memory until OK writes the files; "Abbruch" gives back the
// entry the screen found. Both leave for the start menu; the main menus stay
// as they are.
class C06SetupCfgScreen : public Screen
{
    Q_OBJECT

public:
    C06SetupCfgScreen(Session &session, ScreenHost &host);

protected:
    void saveOnLeave() override;

private:
    QWidget *fontFrame();
    QWidget *pdfSources();
    QWidget *passwordPanel();
    QWidget *buttonRow();
    QPushButton *addButton(QWidget *parent, const QString &caption, const QString &name,
                           void (C06SetupCfgScreen::*action)());

    void showPasswordPanel();
    void hidePasswordPanel();
    void changePassword();
    // The message of a new password that cannot be taken; empty when it can.
    QString newPasswordMessage(const QString &password) const;
    void showMessage(const QString &text);
    void accept();
    void cancel();
    void takeValues();
    void restoreValuesAtOpen();
    // Writes the program settings, then the password table, stopping at the first
    // that fails; only the files an OK wrote during this visit when cancelling.
    void writeFiles(bool onlyThoseWritten);

    // As the screen opened: "Abbruch" restores them in memory and in the files.
    const QString m_entry70AtOpen;
    const int m_gridFontSizeAtOpen;
    const ConfigModuleSettings m_settingsAtOpen;
    bool m_accepted = false;
    bool m_settingsWritten = false;
    bool m_passwordsWritten = false;

    std::array<QRadioButton *, 3> m_fontSizes{};
    QPlainTextEdit *m_pathBox = nullptr;
    QWidget *m_panel = nullptr;
    QLineEdit *m_oldPassword = nullptr;
    QLineEdit *m_newPassword = nullptr;
    QLineEdit *m_repetition = nullptr;
    QLabel *m_message = nullptr;
};

} // namespace tarvin
