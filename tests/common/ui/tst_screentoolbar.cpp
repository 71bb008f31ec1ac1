/*
 * Builds toolbars from tables of ToolbarEntry values and checks the result through the public
 * interface: order, icon size, tool tips, key signals, placeholders and checked state. A string
 * key ties the parts together, since the same key finds the action, its tool button or its
 * placeholder and is what keyPressed reports. Tests that click first show the toolbar and wait
 * until it is exposed, then attach the signal spy, so that the count holds just the presses made
 * by the test. Each test owns its toolbar.
 */
#include "common/ui/screentoolbar.h"
#include "common/ui/twips.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace tarvin;

namespace {

// The toolbar of the machine-cost screen: buttons, separators, a record box placeholder
// and a check button.
QList<ToolbarEntry> machineCostEntries()
{
    // Ten entries in all, counting separators and the placeholder. The placeholder stands at index
    // 4; tests rely on both numbers, so a new entry here means changing them too.
    return {
        ToolbarEntry::button(QStringLiteral("back"), QStringLiteral("back"), QStringLiteral("zurück")),
        ToolbarEntry::button(QStringLiteral("up"), QStringLiteral("main"), QStringLiteral("Ende: Schließt Fenster")),
        ToolbarEntry::separator(),
        ToolbarEntry::button(QStringLiteral("DSBack"), QStringLiteral("ds_back"), QStringLiteral("DS/RS -")),
        ToolbarEntry::placeholder(QStringLiteral("Text3"), 1500),
        ToolbarEntry::button(QStringLiteral("DSVor"), QStringLiteral("ds_next"), QStringLiteral("DS/RS +")),
        ToolbarEntry::separator(),
        ToolbarEntry::checkButton(QStringLiteral("WProzentEin"), QStringLiteral("prozenteingabe"),
                                  QStringLiteral("Wartung in %")),
        ToolbarEntry::separator(),
        ToolbarEntry::button(QStringLiteral("help"), QStringLiteral("help"), QStringLiteral("PDF-Help-File")),
    };
}

QToolButton *buttonOf(ScreenToolbar &toolbar, const QString &key)
{
    // Goes from key to action to the widget the toolbar made for it; the cast gives null if that
    // widget is not a tool button.
    return qobject_cast<QToolButton *>(toolbar.widgetForAction(toolbar.action(key)));
}

} // namespace

class TestScreenToolbar : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheTableInOrder();
    void imageListSize_data();
    void imageListSize();
    void buttonsReportTheirKeys();
    void accessibleNamesAreTheToolTips();
    void placeholderHoldsAWidgetOfItsWidth();
    void disabledKeyReportsNothing();
    void checkButtonStaysPressed();
    void unknownKeys();
};

void TestScreenToolbar::buildsTheTableInOrder()
{
    ScreenToolbar toolbar(machineCostEntries(), 1);
    const QList<QAction *> actions = toolbar.actions();
    QCOMPARE(actions.size(), 10);
    QStringList shape;
    // Reduces the toolbar to a list of strings, with a bar for a separator and the tool tip
    // otherwise. The placeholder was given no tool tip, so it shows up as the empty string in
    // fifth place.
    for (QAction *action : actions)
        shape << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    QCOMPARE(shape, (QStringList{QStringLiteral("zurück"), QStringLiteral("Ende: Schließt Fenster"),
                                 QStringLiteral("|"), QStringLiteral("DS/RS -"), QString(),
                                 QStringLiteral("DS/RS +"), QStringLiteral("|"), QStringLiteral("Wartung in %"),
                                 QStringLiteral("|"), QStringLiteral("PDF-Help-File")}));
    QCOMPARE(actions.at(4), toolbar.action(QStringLiteral("Text3")));
    QVERIFY(!toolbar.action(QStringLiteral("back"))->icon().isNull());
}

void TestScreenToolbar::imageListSize_data()
{
    QTest::addColumn<int>("toolbarIconSize");
    QTest::addColumn<int>("pixels");
    QTest::newRow("large images") << 1 << 30;
    QTest::newRow("small images") << 0 << 20;
}

void TestScreenToolbar::imageListSize()
{
    QFETCH(int, toolbarIconSize);
    QFETCH(int, pixels);
    ScreenToolbar toolbar(machineCostEntries(), toolbarIconSize);
    QCOMPARE(toolbar.iconSize(), QSize(pixels, pixels));
    const QIcon icon = toolbar.action(QStringLiteral("help"))->icon();
    // value(0) gives an invalid QSize when the icon has no sizes, so a missing picture fails the
    // comparison instead of reading past the list.
    QCOMPARE(icon.availableSizes().value(0), QSize(pixels, pixels));
}

void TestScreenToolbar::buttonsReportTheirKeys()
{
    ScreenToolbar toolbar(machineCostEntries(), 1);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QSignalSpy pressed(&toolbar, &ScreenToolbar::keyPressed);
    // One key goes through the action and two through mouse clicks, because both routes have to
    // end in exactly one keyPressed each, in the order of pressing.
    toolbar.action(QStringLiteral("DSVor"))->trigger();
    QTest::mouseClick(buttonOf(toolbar, QStringLiteral("back")), Qt::LeftButton);
    QTest::mouseClick(buttonOf(toolbar, QStringLiteral("help")), Qt::LeftButton);
    QCOMPARE(pressed.count(), 3);
    QCOMPARE(pressed.at(0).value(0).toString(), QStringLiteral("DSVor"));
    QCOMPARE(pressed.at(1).value(0).toString(), QStringLiteral("back"));
    QCOMPARE(pressed.at(2).value(0).toString(), QStringLiteral("help"));
}

void TestScreenToolbar::accessibleNamesAreTheToolTips()
{
    ScreenToolbar toolbar(machineCostEntries(), 0);
    for (const ToolbarEntry &entry : machineCostEntries()) {
        if (entry.kind != ToolbarEntry::Kind::Button)
            continue;
        QToolButton *button = buttonOf(toolbar, entry.key);
        QVERIFY(button);
        // The buttons show icons only, so the tool tip is the sole text that assistive tools can
        // read out for them.
        QCOMPARE(button->accessibleName(), entry.toolTip);
        QCOMPARE(button->objectName(), entry.key);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
}

void TestScreenToolbar::placeholderHoldsAWidgetOfItsWidth()
{
    ScreenToolbar toolbar({ToolbarEntry::separator(),
                           ToolbarEntry::placeholder(QStringLiteral("data1"), 2500,
                                                     QStringLiteral("Bewegung zwischen den Datensätzen")),
                           ToolbarEntry::separator()},
                          1);
    QWidget *holder = toolbar.placeholder(QStringLiteral("data1"));
    QVERIFY(holder);
    // Equal minimum and maximum fix the width. A twip is 1/1440 inch, so 2500 twips are about
    // 166.7 pixels at 96 dpi; using the same conversion on the same widget keeps the test
    // independent of the screen's resolution.
    QCOMPARE(holder->minimumWidth(), Twips::toPixelsX(*holder, 2500));
    QCOMPARE(holder->maximumWidth(), Twips::toPixelsX(*holder, 2500));
    QCOMPARE(holder->accessibleName(), QStringLiteral("Bewegung zwischen den Datensätzen"));

    // Created without a parent; place hands it to the holder, which then deletes it along with the
    // toolbar.
    auto *box = new QLabel(QStringLiteral("3 ( 12)"));
    toolbar.place(QStringLiteral("data1"), box);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QCOMPARE(box->parentWidget(), holder);
    QVERIFY(box->isVisible());
    // Holds only after the toolbar has been shown, when the layout has given the box its size.
    QCOMPARE(box->width(), holder->width());
}

void TestScreenToolbar::disabledKeyReportsNothing()
{
    ScreenToolbar toolbar(machineCostEntries(), 1);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QSignalSpy pressed(&toolbar, &ScreenToolbar::keyPressed);
    toolbar.setKeyEnabled(QStringLiteral("DSBack"), false);
    QVERIFY(!toolbar.isKeyEnabled(QStringLiteral("DSBack")));
    QVERIFY(!buttonOf(toolbar, QStringLiteral("DSBack"))->isEnabled());
    QTest::mouseClick(buttonOf(toolbar, QStringLiteral("DSBack")), Qt::LeftButton);
    // The click tries the button and the trigger tries the action itself; a disabled key has to
    // swallow both.
    toolbar.action(QStringLiteral("DSBack"))->trigger();
    QCOMPARE(pressed.count(), 0);
    // Enabling the key again and getting one signal proves that the zero above came from the
    // disabled state and not from a lost connection.
    toolbar.setKeyEnabled(QStringLiteral("DSBack"), true);
    QTest::mouseClick(buttonOf(toolbar, QStringLiteral("DSBack")), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
}

void TestScreenToolbar::checkButtonStaysPressed()
{
    ScreenToolbar toolbar(machineCostEntries(), 1);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QSignalSpy pressed(&toolbar, &ScreenToolbar::keyPressed);
    QVERIFY(!toolbar.isKeyChecked(QStringLiteral("WProzentEin")));
    QTest::mouseClick(buttonOf(toolbar, QStringLiteral("WProzentEin")), Qt::LeftButton);
    QVERIFY(toolbar.isKeyChecked(QStringLiteral("WProzentEin")));
    QCOMPARE(pressed.count(), 1);
    // The screen sets the state back when the user declines the switch.
    toolbar.setKeyChecked(QStringLiteral("WProzentEin"), false);
    // The state was changed by key, yet it is read from the button, so this checks that the button
    // follows.
    QVERIFY(!buttonOf(toolbar, QStringLiteral("WProzentEin"))->isChecked());
    QVERIFY(!toolbar.action(QStringLiteral("help"))->isCheckable());
}

void TestScreenToolbar::unknownKeys()
{
    ScreenToolbar toolbar(machineCostEntries(), 1);
    QVERIFY(!toolbar.action(QStringLiteral("nothing")));
    // The key exists but belongs to a button, so asking for it as a placeholder gives null.
    QVERIFY(!toolbar.placeholder(QStringLiteral("back")));
    QVERIFY(!toolbar.isKeyEnabled(QStringLiteral("nothing")));
    // Changing an unknown key has to be a no-op that neither crashes nor adds an entry; the count
    // of ten below confirms it.
    toolbar.setKeyEnabled(QStringLiteral("nothing"), false);
    toolbar.place(QStringLiteral("nothing"), nullptr);
    QCOMPARE(toolbar.actions().size(), 10);
}

QTEST_MAIN(TestScreenToolbar)
#include "tst_screentoolbar.moc"
