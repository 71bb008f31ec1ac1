#include "missingfilequestion.h"

#include "dialogtexts/dialogtextcatalogue.h"

namespace tarvin {

MissingFileQuestion MissingConfigFileQuestion(const DialogTextCatalogue &texts)
{
    return {texts.text(u"A01", 53), texts.text(u"A01", 60), texts.text(u"A01", 62), texts.text(u"A01", 61)};
}

} // namespace tarvin
