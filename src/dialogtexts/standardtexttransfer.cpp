/*
 * Replaces the firm's own dialog texts with the standard ones, group by group, after a yes/no
 * question for each. The questions come from FTConfig list 2, and DialogTextTable does the copying
 * within CalcConfig. Only a yes to the last question, about the result texts, leads to writing the
 * configuration.
 */
#include "standardtexttransfer.h"

#include "calcconfig/calcconfigfiles.h"
#include "common/programstate.h"
#include "common/prompter.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "dialogtexts/dialogtexttable.h"

namespace tarvin {

namespace {

constexpr int kConfirmationList = 2;
constexpr int kConfirmationTitle = 1;
constexpr int kDialogNamesQuestion = 6;
constexpr int kFieldTextsQuestion = 7;
constexpr int kResultTextsQuestion = 8;
constexpr int kLastFieldTable = 14;
// Field table 11 (rheological data) keeps the firm's texts.
constexpr int kUntouchedFieldTable = 11;

void takeStandardTexts(int textBlockNr, const DialogTextCatalogue &texts, CalcConfig &config)
{
    DialogTextTable(textBlockNr, texts, config).takeStandardTexts();
}

} // namespace

bool ConfirmStandardTexts(const DialogTextCatalogue &texts, Prompter &prompter, int question)
{
    PromptMessage message;
    message.title = texts.ftConfig(kConfirmationList, kConfirmationTitle);
    message.text = texts.ftConfig(kConfirmationList, question);
    message.buttons = PromptButtons::YesNo;
    message.icon = PromptIcon::Question;
    // No is preselected because a yes overwrites the firm's texts; any answer other than Yes
    // counts as a refusal.
    message.defaultAnswer = PromptAnswer::No;
    return prompter.ask(message) == PromptAnswer::Yes;
}

bool ChangeAllDialogTexts(ProgramState &state, CalcConfig &config, const DialogTextCatalogue &texts,
                          Prompter &prompter)
{
    if (ConfirmStandardTexts(texts, prompter, kDialogNamesQuestion))
        takeStandardTexts(DialogTextTable::kDialogNames, texts, config);
    if (ConfirmStandardTexts(texts, prompter, kFieldTextsQuestion)) {
        for (int k = 1; k <= kLastFieldTable; ++k)
            if (k != kUntouchedFieldTable)
                takeStandardTexts(k, texts, config);
    }
    // A no ends here without writing; dialog names and field texts accepted before are then
    // changed in config only.
    if (!ConfirmStandardTexts(texts, prompter, kResultTextsQuestion))
        return false;
    state.TextBlockNr = DialogTextTable::kResultTexts;
    takeStandardTexts(DialogTextTable::kResultTexts, texts, config);
    // The write comes after all copying, so it covers the groups accepted earlier as well. A
    // failure is reported to the user, and the result is still true.
    if (const auto failure = WriteCalcConfig(state, config))
        ReportCalcConfigWriteFailure(prompter, *failure);
    return true;
}

} // namespace tarvin
