/*
 * Puts one yes/no question to the prompter and turns the answer into permission to close.
 */
#include "exitconfirmation.h"

#include "common/prompter.h"
#include "dialogtexts/dialogtextcatalogue.h"

namespace tarvin {

namespace {

// Tests for empty only, so a text of blanks is kept.
QString textOr(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

bool ConfirmExit(const DialogTextCatalogue &texts, Prompter &prompter)
{
    PromptMessage question;
    question.title = textOr(texts.ftConfig(1, 16), QStringLiteral("Programm beenden - stop program"));
    question.text = textOr(texts.ftConfig(1, 17), QStringLiteral("Wollen Sie TARVIN beenden? - End TARVIN?"));
    question.buttons = PromptButtons::YesNo;
    question.icon = PromptIcon::Question;
    question.defaultAnswer = PromptAnswer::Yes;
    question.unattendedAnswer = PromptAnswer::Yes;
    // Any answer other than Yes keeps the window open.
    return prompter.ask(question) == PromptAnswer::Yes;
}

} // namespace tarvin
