// The input as QZ_INIT\installation.cfg. Alphabets that the reader accepts must
// scramble every plain character to one that unscrambles back to it.
#include "fuzzfiles.h"
#include "fuzzinput.h"
#include "settings/installationsettings.h"
#include "settings/textscrambler.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const InstallationSettingsReadResult read =
        ParseInstallationSettings(fuzz::placeInput(data, size, 1).bytes, fuzz::installationFile());
    if (!read.ok())
        return 0;
    const InstallationSettings &settings = read.settings;
    const TextScrambler scrambler(settings);
    if (scrambler.UnscrambleA(scrambler.ScrambleA(settings.ScramblerPlainA)) != settings.ScramblerPlainA
        || scrambler.UnscrambleB(scrambler.ScrambleB(settings.ScramblerPlainB)) != settings.ScramblerPlainB)
        qFatal("accepted alphabets do not scramble back");
    return 0;
}
