/*
 * Runs real modal message boxes through MessageBoxPrompter and checks both what the box showed and
 * which answer came back. Because ask and inform block until the box closes, a BoxAnswerer has to
 * be created before the call; its timer fires inside the box's own event loop, copies the box's
 * properties into a SeenBox and then presses a button or Escape. The test reads that copy after
 * the call has returned. The checks stay in the test function, where a failing one can end the
 * test.
 */
#include "common/ui/messageboxprompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarvin;

// Lets these types be stored in QTest data columns and read back with QFETCH; the declarations
// have to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(tarvin::PromptButtons)
Q_DECLARE_METATYPE(tarvin::PromptIcon)
Q_DECLARE_METATYPE(tarvin::PromptAnswer)

namespace {

// What the box looked like when it was answered.
struct SeenBox
{
    // Stays false if no box was ever found, which tells an unanswered call from a box whose
    // properties happen to be empty.
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *parent = nullptr;
};

// Answers the next message box from a polling timer: presses the button, or
// Escape when button is NoButton. No checks here; the test checks what was seen.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton button)
    {
        m_timer.setInterval(10);
        // The lambda keeps a pointer to this object, which is sound because the timer is a member
        // and ends with it.
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] { answer(button); });
        m_timer.start();
    }

    const SeenBox &seen() const { return m_seen; }

private:
    void answer(QMessageBox::StandardButton button)
    {
        // Null while no modal box is up yet, or when the modal widget is something else; the next
        // tick, 10 ms later, looks again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so one BoxAnswerer answers one box and a later tick cannot
        // overwrite what was recorded.
        m_timer.stop();
        m_seen.seen = true;
        m_seen.title = box->windowTitle();
        m_seen.text = box->text();
        m_seen.icon = box->icon();
        m_seen.buttons = box->standardButtons();
        // A box without a default button returns null here, which is recorded as NoButton.
        m_seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton())
                                                    : QMessageBox::NoButton;
        m_seen.parent = box->parentWidget();
        // With Yes and No, Qt treats the only button in the No role as the escape button, so
        // Escape closes the box as No.
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(button)->click();
    }

    QTimer m_timer;
    SeenBox m_seen;
};

} // namespace

class TestMessageBoxPrompter : public QObject
{
    Q_OBJECT

private slots:
    void question_data();
    void question();
    void information_data();
    void information();
    void escapeAnswersNo();
    void informShowsOkOnly();
};

void TestMessageBoxPrompter::question_data()
{
    QTest::addColumn<PromptAnswer>("defaultAnswer");
    QTest::addColumn<int>("press");
    QTest::addColumn<PromptAnswer>("expected");
    QTest::addColumn<int>("expectedDefault");

    // In the first two rows the pressed button differs from the default, so a prompter that merely
    // returned the default answer would fail them.
    QTest::newRow("yes, default no") << PromptAnswer::No << int(QMessageBox::Yes) << PromptAnswer::Yes
                                     << int(QMessageBox::No);
    QTest::newRow("no, default yes") << PromptAnswer::Yes << int(QMessageBox::No) << PromptAnswer::No
                                     << int(QMessageBox::Yes);
    QTest::newRow("no, default no") << PromptAnswer::No << int(QMessageBox::No) << PromptAnswer::No
                                    << int(QMessageBox::No);
}

void TestMessageBoxPrompter::question()
{
    QFETCH(PromptAnswer, defaultAnswer);
    QFETCH(int, press);
    QFETCH(PromptAnswer, expected);
    QFETCH(int, expectedDefault);

    QWidget mainWindow;
    mainWindow.show();
    MessageBoxPrompter prompter(&mainWindow);
    PromptMessage message;
    message.title = QStringLiteral("TARVIN-Warnhinweis");
    message.text = QStringLiteral("Aktueller Datensatz wird gelöscht ?");
    message.buttons = PromptButtons::YesNo;
    message.icon = PromptIcon::Question;
    message.defaultAnswer = defaultAnswer;

    // Has to exist before ask, which does not return until the box is answered; created later,
    // nothing would press the button.
    BoxAnswerer answerer(static_cast<QMessageBox::StandardButton>(press));
    QCOMPARE(prompter.ask(message), expected);
    const SeenBox &seen = answerer.seen();
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, message.title);
    QCOMPARE(seen.text, message.text);
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(int(seen.defaultButton), expectedDefault);
    QCOMPARE(seen.parent, &mainWindow);
}

void TestMessageBoxPrompter::information_data()
{
    QTest::addColumn<PromptIcon>("icon");
    QTest::addColumn<int>("expectedIcon");
    QTest::newRow("information") << PromptIcon::Information << int(QMessageBox::Information);
    QTest::newRow("warning") << PromptIcon::Warning << int(QMessageBox::Warning);
    QTest::newRow("critical") << PromptIcon::Critical << int(QMessageBox::Critical);
    QTest::newRow("question icon with OK") << PromptIcon::Question << int(QMessageBox::Question);
    QTest::newRow("none") << PromptIcon::None << int(QMessageBox::NoIcon);
}

void TestMessageBoxPrompter::information()
{
    QFETCH(PromptIcon, icon);
    QFETCH(int, expectedIcon);
    MessageBoxPrompter prompter;
    PromptMessage message;
    message.title = QStringLiteral("BRESOL-Hinweis");
    message.text = QStringLiteral("Export erfolgreich\n\rDatei: x.xls");
    message.icon = icon;
    // A Yes default is set on purpose beside the OK-only box: the answer still has to be Ok.
    message.defaultAnswer = PromptAnswer::Yes;

    BoxAnswerer answerer(QMessageBox::Ok);
    QCOMPARE(prompter.ask(message), PromptAnswer::Ok);
    QVERIFY(answerer.seen().seen);
    QCOMPARE(int(answerer.seen().icon), expectedIcon);
    QCOMPARE(answerer.seen().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answerer.seen().text, message.text);
    QCOMPARE(answerer.seen().parent, nullptr);
}

void TestMessageBoxPrompter::escapeAnswersNo()
{
    MessageBoxPrompter prompter;
    PromptMessage message;
    message.buttons = PromptButtons::YesNo;
    message.defaultAnswer = PromptAnswer::Yes;
    // NoButton makes the answerer press Escape; with Yes as the default, the No below can only
    // come from the escape handling.
    BoxAnswerer answerer(QMessageBox::NoButton);
    QCOMPARE(prompter.ask(message), PromptAnswer::No);
    QVERIFY(answerer.seen().seen);
}

void TestMessageBoxPrompter::informShowsOkOnly()
{
    QWidget mainWindow;
    MessageBoxPrompter prompter;
    // Sets the parent after construction, the other way besides the constructor argument used in
    // question().
    prompter.setParentWindow(&mainWindow);
    BoxAnswerer answerer(QMessageBox::Ok);
    prompter.inform(QStringLiteral("TARVIN-Hinweis"), QStringLiteral(" 12 Datensätze"), PromptIcon::Information);
    QVERIFY(answerer.seen().seen);
    QCOMPARE(answerer.seen().title, QStringLiteral("TARVIN-Hinweis"));
    QCOMPARE(answerer.seen().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answerer.seen().parent, &mainWindow);
}

QTEST_MAIN(TestMessageBoxPrompter)
#include "tst_messageboxprompter.moc"
