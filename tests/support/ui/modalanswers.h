#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tarvin::test {

// Answers the modal dialogs that open, one after the other: each step gets the
// active modal widget and returns true when it answered it.
class ModalAnswers : public QObject
{
public:
    using Step = std::function<bool(QWidget *)>;

    explicit ModalAnswers(QList<Step> steps);
    bool done() const { return m_steps.isEmpty(); }
    // Waits up to five seconds for every step to be taken.
    bool waitUntilDone() const;

private:
    void poll();

    QList<Step> m_steps;
    QPointer<QWidget> m_answered;
    QTimer m_timer;
};

// A step that clicks the button captioned text in whichever modal dialog is open.
ModalAnswers::Step clickIn(const QString &text);

} // namespace tarvin::test
