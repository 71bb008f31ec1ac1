#include "missingfilequestion.h"

#include "dialogtexts/dialogtextcatalogue.h"

namespace tarvin {

// Without the dialog texts (a data root without QZ_INIT, a damaged installation)
// the question still has words.
MissingFileQuestion MissingConfigFileQuestion(const DialogTextCatalogue &texts)
{
    const auto entry = [&texts](int number, const char *fallback) {
        const QString text = texts.text(u"A01", number);
        return text.isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    return {entry(53, "Configuration file missing"),
            entry(60, "A file of the calculation configuration is missing in the firm folder"),
            entry(62, "The folder 'firmdata' is missing in the firm folder"),
            entry(61, "- Do you want to continue reading anyway?")};
}

} // namespace tarvin
