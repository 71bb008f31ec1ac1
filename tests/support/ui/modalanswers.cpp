/*
 * Polls for the active modal widget from a timer, which goes on firing inside a dialog's own event
 * loop, so a test can answer dialogs whose opening call has not returned yet.
 */
#include "modalanswers.h"

#include "widgetlookup.h"

#include <QApplication>
#include <QTest>

namespace tarvin::test {

ModalAnswers::ModalAnswers(QList<Step> steps) : m_steps(std::move(steps))
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswers::poll);
    m_timer.start(20);
}

bool ModalAnswers::waitUntilDone() const
{
    return QTest::qWaitFor([this] { return done(); }, 5000);
}

void ModalAnswers::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || m_steps.isEmpty() || modal == m_answered)
        return;
    if (m_steps.first()(modal)) {
        // A dialog uses up one step only: it can stay active until a posted click runs, and the
        // next step is meant for the next dialog.
        m_answered = modal;
        m_steps.removeFirst();
    }
}

ModalAnswers::Step clickIn(const QString &text)
{
    return [=](QWidget *modal) {
        QAbstractButton *found = findButton(*modal, text);
        if (!found)
            return false;
        clickLater(found);
        return true;
    };
}

} // namespace tarvin::test
