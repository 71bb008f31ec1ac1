#pragma once

#include "common/prompter.h"

#include <QPointer>
#include <QWidget>

namespace tarvin {

// The desktop's Prompter: a modal message box over the given window with the
// message's title, text, buttons, icon and default button.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parentWindow = nullptr) : m_parentWindow(parentWindow) {}

    void setParentWindow(QWidget *parentWindow) { m_parentWindow = parentWindow; }
    PromptAnswer ask(const PromptMessage &message) override;

private:
    QPointer<QWidget> m_parentWindow;
};

} // namespace tarvin
