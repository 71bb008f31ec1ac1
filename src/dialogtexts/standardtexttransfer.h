#pragma once

namespace tarvin {

class DialogTextCatalogue;
class Prompter;
struct CalcConfig;
struct ProgramState;

// Asks FTConfig list 2 entry `question` under the title of entry 1, Yes or No with
// the question icon: whether the firm's texts are to be replaced by the standard
// texts. True on Yes.
bool ConfirmStandardTexts(const DialogTextCatalogue &texts, Prompter &prompter, int question);

// "Alle Texte tauschen": three questions (FTConfig list 2 entries 6, 7, 8), each
// answered Yes replacing the firm's texts of one kind by the standard texts in
// memory: the dialog names; the field texts of the field tables 1..10 and 12..14;
// then the result texts, after which TextBlockNr names the result texts and the
// six configuration files are written. A No to the third question ends it with
// the replacements of the first two in memory and nothing written. Returns
// whether the third question was answered Yes; a failed write is reported.
bool ChangeAllDialogTexts(ProgramState &state, CalcConfig &config, const DialogTextCatalogue &texts,
                          Prompter &prompter);

} // namespace tarvin
