#include "helppanel.h"

#include "common/datafile.h"
#include "common/rtfreader.h"

namespace tarvin::HelpPanel {

QString pagePath(const ProgramState &state, const QString &screenCode, int page)
{
    // Trimmed before the last three letters are taken, so that a suffix read with a
    // trailing blank still names its folder.
    const QString language = state.LanguageSuffix.trimmed().right(3);
    return state.DataRoot + QStringLiteral("qz_init\\dialog\\") + language
           + QStringLiteral("\\helppages\\ft_") + screenCode
           + QStringLiteral("-%1.rtf").arg(page, 2, 10, QLatin1Char('0'));
}

QString pageHtml(const ProgramState &state, const QString &screenCode, int page)
{
    const DataFile::ReadResult file = DataFile::read(pagePath(state, screenCode, page));
    return file.ok() ? RtfReader::toHtml(file.bytes) : QString();
}

} // namespace tarvin::HelpPanel
