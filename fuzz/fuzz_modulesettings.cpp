// The input as QZ_INIT\USER\config.cfi, read and written back as "settings
// rewrite" does, three times.
#include "common/programstate.h"
#include "fuzzfiles.h"
#include "fuzzinput.h"
#include "settings/configmodulesettings.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString file = fuzz::moduleSettingsFile();
    fuzz::checkRewriteIsStable({file}, {fuzz::placeInput(data, size, 1).bytes}, [](const QList<QByteArray> &bytes) {
        ProgramState state;
        ConfigModuleSettings settings;
        ParseConfigModuleSettings(bytes.first(), file, state, settings);
        return QList<QByteArray>{ConfigModuleSettingsBytes(settings)};
    });
    return 0;
}
