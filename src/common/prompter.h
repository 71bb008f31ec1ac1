#pragma once

#include <QString>

namespace tarvin {

// The titles of the program's own error and notice boxes.
inline constexpr QLatin1StringView kErrorTitle{"TARVIN-Error"};
inline constexpr QLatin1StringView kNoticeTitle{"TARVIN-Hinweis"};

enum class PromptButtons { Ok, YesNo };
enum class PromptIcon { None, Information, Question, Warning, Critical };
enum class PromptAnswer { Ok, Yes, No };

struct PromptMessage
{
    QString title;
    QString text;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::Information;
    PromptAnswer defaultAnswer = PromptAnswer::Ok;
    // What a run without anyone to ask (the command line tool) answers. A question
    // that deletes or replaces data keeps No.
    PromptAnswer unattendedAnswer = PromptAnswer::No;
};

// The only way core code shows a message box or asks a question: the desktop
// program answers with a real message box, the command line tool and the tests
// without a window.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual PromptAnswer ask(const PromptMessage &message) = 0;

    void inform(const QString &title, const QString &text,
                PromptIcon icon = PromptIcon::Information);
};

} // namespace tarvin
