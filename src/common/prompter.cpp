/*
 * Builds a one-button notice and hands it to ask, whose answer is not needed.
 */
#include "prompter.h"

namespace tarvin {

void Prompter::inform(const QString &title, const QString &text, PromptIcon icon)
{
    PromptMessage message;
    message.title = title;
    message.text = text;
    message.icon = icon;
    // Replaces the default No, which a notice does not offer.
    message.unattendedAnswer = PromptAnswer::Ok;
    ask(message);
}

} // namespace tarvin
