// The input as one of the six configuration files of a firm folder whose other
// files are missing (the read goes on past them), read and written back as
// "config rewrite" does, three times. Only the chosen file is rewritten: what the
// other five write follows from values the input never reaches.
#include "calcconfig/calcconfig.h"
#include "calcconfig/calcconfigfiles.h"
#include "calcconfig/calcconfiglayouts.h"
#include "fuzzfiles.h"
#include "fuzzinput.h"

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList paths = fuzz::calcConfigFiles();
    const fuzz::PlacedInput input = fuzz::placeInput(data, size, paths.size());
    const CalcConfigFile &file = CalcConfigFiles()[input.choice];
    const QString &path = paths[input.choice];
    fuzz::checkRewriteIsStable({path}, {input.bytes}, [&](const QList<QByteArray> &bytes) {
        CalcConfig config;
        StartCalcConfigRead(config);
        ParseCalcConfigFile(file, bytes.first(), path, config);
        FinishCalcConfigRead(config);
        return QList<QByteArray>{file.layout.write(config)};
    });
    return 0;
}
