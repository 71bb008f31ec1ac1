#pragma once

namespace tarvin {

class DialogTextCatalogue;
class Prompter;

// The question asked whenever the main window is about to close (close box, "&Ende",
// "END" on the start menu, STOP on the terms notice): true when it may close. The
// texts are entries 16 and 17 of FTConfig list 1, with fixed texts where the dialog
// texts are missing.
bool ConfirmExit(const DialogTextCatalogue &texts, Prompter &prompter);

} // namespace tarvin
