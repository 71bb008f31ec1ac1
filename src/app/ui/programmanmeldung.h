#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace tarvin {

class Prompter;
struct Session;

// The access password dialog of start-up. It shows the workstation's account for
// information only; the password alone opens the program: entry 50 or entry 70
// of the password table, exactly. Cancel (or Esc) rejects the dialog, which ends
// the program.
class Programmanmeldung : public QDialog
{
    Q_OBJECT

public:
    Programmanmeldung(const Session &session, Prompter &prompter, QWidget *parent = nullptr);

    void showProgress(const QString &text);

    // Checks the password; a wrong one is refused with a beep and a message.
    void accept() override;

signals:
    // The password opens the program; the dialog stays until start-up hides it.
    void passwordAccepted();

private:
    QWidget *accountRows();
    QWidget *pathInformation();
    QWidget *buttonRow();

    const Session &m_session;
    Prompter &m_prompter;
    QLineEdit *m_password = nullptr;
    QPlainTextEdit *m_progress = nullptr;
};

} // namespace tarvin
