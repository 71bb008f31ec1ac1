// The input as a help page of the side help panel. Whatever the page holds, its
// HTML must stay within a fixed multiple of the page's size.
#include "common/rtfreader.h"

#include <QByteArrayView>

using namespace tarvin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView rtf(data, qsizetype(size));
    const QString html = RtfReader::toHtml(rtf);
    if (html.size() > 16 * rtf.size() + 8192)
        qFatal("%lld bytes of rich text gave %lld characters of HTML", qlonglong(rtf.size()),
               qlonglong(html.size()));
    return 0;
}
