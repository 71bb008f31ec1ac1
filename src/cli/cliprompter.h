#pragma once

#include "common/prompter.h"

#include <optional>

namespace tarvin {

// The command line tool's Prompter: prints each message's title and text on
// stderr and answers with the --answer option, else with the message's answer
// for unattended runs (No for every question that deletes or replaces data).
class CliPrompter : public Prompter
{
public:
    explicit CliPrompter(std::optional<PromptAnswer> answer) : m_answer(answer) {}
    PromptAnswer ask(const PromptMessage &message) override;

private:
    std::optional<PromptAnswer> m_answer;
};

} // namespace tarvin
