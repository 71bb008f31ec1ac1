#pragma once

#include "prompter.h"

#include <QList>

namespace tarvin {

// Answers questions from a script, for tests: the queued answers in order, then
// the fallback. Every message asked is kept so that a test can check it.
class ScriptedPrompter : public Prompter
{
public:
    explicit ScriptedPrompter(PromptAnswer fallback = PromptAnswer::Yes) : m_fallback(fallback) {}

    void queue(PromptAnswer answer) { m_answers.append(answer); }
    PromptAnswer ask(const PromptMessage &message) override;

    const QList<PromptMessage> &asked() const { return m_asked; }
    void clear() { m_asked.clear(); }

private:
    QList<PromptAnswer> m_answers;
    QList<PromptMessage> m_asked;
    PromptAnswer m_fallback;
};

} // namespace tarvin
