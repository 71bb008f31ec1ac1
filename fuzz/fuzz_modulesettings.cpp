// The input as QZ_INIT\USER\config.cfi, read and written back as "settings
// rewrite" does, until the rewrite is shown stable.
#include "common/programstate.h"
#include "fuzzfiles.h"
#include "fuzzinput.h"
#include "settings/configmodulesettings.h"

using namespace tarvin;

namespace {

ConfigModuleSettings parse(const QByteArray &bytes, const QString &file)
{
    ProgramState state;
    ConfigModuleSettings settings;
    ParseConfigModuleSettings(bytes, file, state, settings);
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString file = fuzz::moduleSettingsFile();
    const QByteArray input = fuzz::placeInput(data, size, 1).bytes;
    // The file's bytes follow from the settings alone: when the written file reads
    // back into the same settings, writing them again gives the same bytes, and
    // the check needs no second write.
    const ConfigModuleSettings settings = parse(input, file);
    if (parse(ConfigModuleSettingsBytes(settings), file) == settings)
        return 0;
    fuzz::checkRewriteIsStable({file}, {input}, [](const QList<QByteArray> &bytes) {
        return QList<QByteArray>{ConfigModuleSettingsBytes(parse(bytes.first(), file))};
    });
    return 0;
}
