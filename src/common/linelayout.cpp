/*
 * Carries out a single line's write or read step for LineLayout, outside its template. Values
 * arrive and leave as text, so the write forms differ here only in their quotes, and the member's
 * type decides the conversion on reading.
 */
#include "linelayout.h"

#include "linetext.h"

namespace tarvin::LineLayoutStep {
namespace {

bool isQuoted(WriteForm form)
{
    return form == WriteForm::QuotedNumber || form == WriteForm::QuotedText;
}

} // namespace

void write(LineFileWriter &writer, WriteForm form, QString text, bool trimBlanks)
{
    // Breaks become blanks before the trimming, so a break at either end disappears as well.
    if (trimBlanks)
        text = TrimBlanks(SingleLine(text));
    if (isQuoted(form))
        writer.quotedText(text);
    else
        writer.text(text);
}

bool read(LineFileReader &reader, ReadStep step, const std::optional<MemberRef> &member)
{
    QString text;
    switch (step) {
    case ReadStep::None:
        return true;
    case ReadStep::SkipLine:
        return reader.skipLine();
    case ReadStep::SkipItem:
        return reader.skipItem();
    case ReadStep::Line:
        // This step, QuotedLine and Item dereference member, so a layout line using them must have
        // one.
        return reader.readLine(text) && AssignMemberText(*member, text);
    case ReadStep::QuotedLine:
        return reader.readQuotedLine(text) && AssignMemberText(*member, text);
    case ReadStep::Item: {
        const std::optional<QStringView> item = reader.nextItem();
        return item && AssignMemberText(*member, *item);
    }
    }
    return false;
}

} // namespace tarvin::LineLayoutStep
