// The input as TARVIN-Path.cfg; the data root it names, below the fuzz tree, is
// resolved with a file path whose components the tree holds in other cases. The
// resolver may only change the spelling of a component, never drop, add or
// replace one.
#include "common/datapath.h"
#include "common/programstate.h"
#include "fuzzfiles.h"
#include "fuzzinput.h"
#include "fuzztree.h"

#include <QRegularExpression>

using namespace tarvin;

namespace {

QStringList components(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return path.split(separators, Qt::SkipEmptyParts);
}

// The resolver only looks at the tree, so one tree serves every input.
const fuzz::FuzzTree &tree()
{
    static const fuzz::FuzzTree tree;
    static const bool filled = [] {
        tree.write(fuzz::pathFile(), {});
        tree.write(QStringLiteral("QZ_INIT\\USER\\config.cfi"), {});
        tree.write(QStringLiteral("qz_firm01\\FirmData\\BRESOL20_CFG_01.cfg"), {});
        return true;
    }();
    Q_UNUSED(filled);
    return tree;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString dataRoot = ParseDataRoot(fuzz::placeInput(data, size, 1).bytes);
    for (const QString &file : {QStringLiteral("qz_init\\user\\CONFIG.CFI"),
                                QStringLiteral("QZ_FIRM01\\firmdata\\bresol20_cfg_01.CFG")}) {
        const QString path = tree().dataRoot() + dataRoot + file;
        const QStringList given = components(path);
        const QStringList resolved = components(DataPath::toNative(path));
        bool same = given.size() == resolved.size();
        for (qsizetype i = 0; same && i < given.size(); ++i)
            same = given[i].compare(resolved[i], Qt::CaseInsensitive) == 0;
        if (!same)
            qFatal("%s resolved as %s", qPrintable(path), qPrintable(DataPath::toNative(path)));
    }
    return 0;
}
