/*
 * Records each message, then answers Ok-only ones without using up a queued answer.
 */
#include "scriptedprompter.h"

namespace tarvin {

PromptAnswer ScriptedPrompter::ask(const PromptMessage &message)
{
    m_asked.append(message);
    if (message.buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    return m_answers.isEmpty() ? m_fallback : m_answers.takeFirst();
}

} // namespace tarvin
