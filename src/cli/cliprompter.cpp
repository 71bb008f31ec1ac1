/*
 * Prints a message as one line and answers at once, without waiting for input.
 */
#include "cliprompter.h"

#include <cstdio>

namespace tarvin {

PromptAnswer CliPrompter::ask(const PromptMessage &message)
{
    QString text = message.text;
    // Keeps the text on one line: "a\r\nb" prints as "a b".
    text.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(message.title.trimmed()), qUtf8Printable(text));
    if (message.buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    return m_answer.value_or(message.unattendedAnswer);
}

} // namespace tarvin
