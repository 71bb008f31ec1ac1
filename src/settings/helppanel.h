#pragma once

#include "common/programstate.h"

#include <QString>

// The rich-text help pages that the side help panel shows beside a screen: page 1
// for the screen as a whole, further pages for single rows of some screens.
namespace tarvin::HelpPanel {

// DataRoot + "qz_init\dialog\" + GER or ENG (from LanguageSuffix) + "\helppages\ft_"
// + screen code + "-" + page in two digits + ".rtf", in the suite's form.
QString pagePath(const ProgramState &state, const QString &screenCode, int page = 1);

// The page as HTML for the panel's view; empty when the file cannot be read.
QString pageHtml(const ProgramState &state, const QString &screenCode, int page = 1);

} // namespace tarvin::HelpPanel
