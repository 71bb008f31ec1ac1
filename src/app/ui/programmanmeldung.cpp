/*
 * Asks for the program password and shows the account, the data folder and a progress text beside
 * it. The constructor builds the rows from top to bottom with texts of the session. A right
 * password is only signalled and leaves the dialog open, so that the receiver can show progress in
 * it and close it later; a wrong one brings a message and another try.
 */
#include "programmanmeldung.h"

#include "common/prompter.h"
#include "common/ui/passwordecho.h"
#include "session/session.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvin {
namespace {

// The box is for information only, so whichever of the usual variables the
// platform sets will do.
QString loggedOnAccount()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // USER is taken when set, even if USERNAME differs; with neither the box stays empty.
    return environment.value(QStringLiteral("USER"), environment.value(QStringLiteral("USERNAME")));
}

QString pathText(const ProgramState &state, const DialogTextCatalogue &texts)
{
    // An empty root means no data folder is known, so entry 71 appears instead of the path with
    // entry 72.
    if (state.DataRoot.isEmpty())
        return QStringLiteral("\r\n") + texts.text(u"A01", 71);
    return state.DataRoot + QStringLiteral("\r\n\r\n") + texts.text(u"A01", 72);
}

// Has no parent yet; the form layout the box is added to gives it one.
QLineEdit *namedBox(const QString &name)
{
    auto *box = new QLineEdit;
    box->setAccessibleName(name);
    return box;
}

} // namespace

Programmanmeldung::Programmanmeldung(const Session &session, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_session(session), m_prompter(prompter)
{
    setObjectName(QStringLiteral("Programmanmeldung"));
    setWindowTitle(session.texts.text(u"C00", 3) + QStringLiteral(" TARVIN\u00AE/BRESOL-FT-Config"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(accountRows());
    layout->addWidget(pathInformation());
    m_progress = new QPlainTextEdit;
    m_progress->setAccessibleName(QStringLiteral("Fortschritt"));
    m_progress->setReadOnly(true);
    m_progress->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_progress);
    layout->addWidget(buttonRow());
    // Possible only after accountRows(), which creates m_password.
    m_password->setFocus();
}

QWidget *Programmanmeldung::accountRows()
{
    const DialogTextCatalogue &texts = m_session.texts;
    auto *rows = new QWidget;
    auto *form = new QFormLayout(rows);
    QLineEdit *account = namedBox(texts.text(u"C00", 1));
    account->setText(loggedOnAccount());
    account->setReadOnly(true);
    // Keeps the Tab key and the first focus away from a box that cannot be edited.
    account->setFocusPolicy(Qt::NoFocus);
    form->addRow(texts.text(u"C00", 1), account);
    m_password = namedBox(texts.text(u"C00", 2));
    EchoPasswordAsAsterisks(m_password);
    form->addRow(texts.text(u"C00", 2), m_password);
    return rows;
}

QWidget *Programmanmeldung::pathInformation()
{
    auto *frame = new QGroupBox(m_session.texts.text(u"A01", 73) + QStringLiteral(" TARVIN(R)-BRESOL-FT: "));
    auto *layout = new QVBoxLayout(frame);
    // Read once while building; a later change of DataRoot does not reach this label.
    auto *text = new QLabel(pathText(m_session.state, m_session.texts));
    text->setWordWrap(true);
    layout->addWidget(text);
    return frame;
}

QWidget *Programmanmeldung::buttonRow()
{
    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(m_session.texts.text(u"C00", 4), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &Programmanmeldung::accept);
    // reject() closes the dialog with the Rejected result.
    connect(buttons, &QDialogButtonBox::rejected, this, &Programmanmeldung::reject);
    return buttons;
}

void Programmanmeldung::showProgress(const QString &text)
{
    m_progress->setPlainText(text);
}

// Replaces the closing behaviour of QDialog::accept(), which is not called on either path. The OK
// button and the Enter key both end here.
void Programmanmeldung::accept()
{
    // The text is passed on as typed, without trimming blanks.
    if (PasswordOpensProgram(m_session.passwords, m_password->text())) {
        emit passwordAccepted();
        return;
    }
    QApplication::beep();
    m_prompter.inform(m_session.texts.text(u"C00", 6), m_session.texts.text(u"C00", 5), PromptIcon::Warning);
    m_password->setFocus();
    // With the wrong entry selected, the next key typed replaces it.
    m_password->selectAll();
}

} // namespace tarvin
