#include "messageboxprompter.h"

#include <QMessageBox>

namespace tarvin {

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton boxButton(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Yes:
        return QMessageBox::Yes;
    case PromptAnswer::No:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

PromptAnswer MessageBoxPrompter::ask(const PromptMessage &message)
{
    const bool question = message.buttons == PromptButtons::YesNo;
    QMessageBox box(boxIcon(message.icon), message.title, message.text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, m_parentWindow);
    // A default that is not one of the box's buttons leaves the box's own choice.
    if (box.button(boxButton(message.defaultAnswer)))
        box.setDefaultButton(boxButton(message.defaultAnswer));
    const int answer = box.exec();
    if (!question)
        return PromptAnswer::Ok;
    // Closing the box without a button (Escape) answers No.
    return answer == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

} // namespace tarvin
