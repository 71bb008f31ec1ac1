// The input as one of the six configuration files of a firm folder whose other
// files are missing (the read goes on past them), read and written back as
// "config rewrite" does, three times.
#include "calcconfig/calcconfig.h"
#include "calcconfig/calcconfigfiles.h"
#include "calcconfig/calcconfiglayouts.h"
#include "fuzzfiles.h"
#include "fuzzinput.h"

using namespace tarvin;

namespace {

QList<QByteArray> rewrite(const QStringList &paths, const QList<QByteArray> &bytes)
{
    const QList<CalcConfigFile> &files = CalcConfigFiles();
    CalcConfig config;
    StartCalcConfigRead(config);
    for (qsizetype i = 0; i < files.size(); ++i)
        ParseCalcConfigFile(files[i], bytes[i], paths[i], config);
    FinishCalcConfigRead(config);
    QList<QByteArray> written;
    for (const CalcConfigFile &file : files)
        written << file.layout.write(config);
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList paths = fuzz::calcConfigFiles();
    const fuzz::PlacedInput input = fuzz::placeInput(data, size, paths.size());
    QList<QByteArray> files(paths.size());
    files[input.choice] = input.bytes;
    fuzz::checkRewriteIsStable(paths, files, [](const QList<QByteArray> &bytes) { return rewrite(paths, bytes); });
    return 0;
}
