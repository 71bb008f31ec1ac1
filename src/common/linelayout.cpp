#include "linelayout.h"

namespace tarvin::LineLayoutStep {
namespace {

// A line break inside a value would split its line and shift every later value.
QString onOneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString withoutOuterBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool isQuoted(WriteForm form)
{
    return form == WriteForm::QuotedNumber || form == WriteForm::QuotedText;
}

} // namespace

void write(LineFileWriter &writer, WriteForm form, QString text, bool trimBlanks)
{
    text = onOneLine(std::move(text));
    if (trimBlanks)
        text = withoutOuterBlanks(text);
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
        return reader.readLine(text) && AssignMemberText(*member, text);
    case ReadStep::QuotedLine:
        return reader.readQuotedLine(text) && AssignMemberText(*member, text);
    case ReadStep::Item:
        return reader.readItemText(text) && AssignMemberText(*member, text);
    }
    return false;
}

} // namespace tarvin::LineLayoutStep
