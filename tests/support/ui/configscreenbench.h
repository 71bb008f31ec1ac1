#pragma once

#include "calcconfig/calcconfigfiles.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "common/ui/twips.h"
#include "dialogtexts/missingfilequestion.h"
#include "gridoutput/ui/preview_main.h"
#include "installedsession.h"
#include "modalanswers.h"
#include "screenbench.h"

#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTest>

#include <memory>

namespace tarvin::test {

// Reading back what a screen wrote must find nothing wrong: a truncated or damaged
// write would otherwise pass whenever the value checked lies before the damage.
inline void failOnProblems(const QStringList &problems)
{
    if (!problems.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("reading back: ") + problems.join(QLatin1Char('\n'))), __FILE__,
                     __LINE__);
}

// A configuration screen on a copy of the installed data tree (QZ_FIRM01 read, the
// German texts loaded, German regional settings) in a main window's area, with
// stand-ins for the start menu and the neighbours named, which record that they
// were opened and leave the menus alone. The online help lies below helpBase(),
// whose pages the bench records instead of opening them.
struct ConfigScreenBench
{
    static QString helpBase() { return QStringLiteral("https://help.example/tarvin/"); }

    explicit ConfigScreenBench(const QStringList &neighbours) : bench(QSize(1400, 900))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        bench.session = installed.session;
        bench.session.state.HelpBaseAddress = helpBase();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
        for (const QString &code : neighbours)
            bench.navigator.add(code, [this, code] {
                opened << code;
                auto *neighbour = new StartMenuStandIn(bench.session, bench.host);
                neighbour->setObjectName(code);
                return neighbour;
            });
    }
    ~ConfigScreenBench() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    Session &session() { return bench.session; }
    CalcConfig &config() { return bench.session.config; }

    template<typename ScreenClass>
    ScreenClass *open()
    {
        auto *screen = new ScreenClass(bench.session, bench.host);
        screen->open();
        return screen;
    }

    // Configuration file n (1..5, 7) of QZ_FIRM01, line n at index n - 1.
    QStringList file(int number) const
    {
        return installed.root.readLines(QStringLiteral("QZ_FIRM01/firmdata/BRESOL20_CFG_0%1.cfg").arg(number));
    }

    // The six files read into a fresh record, as at the next start.
    CalcConfig readBack()
    {
        CalcConfig fresh;
        ScriptedPrompter prompter;
        const CalcConfigReadResult result = ReadCalcConfig(bench.session.state, fresh, MissingConfigFileQuestion(bench.session.texts), prompter);
        failOnProblems(ProblemTexts(result.problems));
        return fresh;
    }

    InstalledSession installed;
    ScreenBench bench;
    UrlRecorder urls;
    QStringList opened;
};

// Types into the cell as the user does: F2, the old text selected and removed, the
// new one typed, Return. False when the cell opens no editor or keeps it open.
[[nodiscard]] inline bool typeIntoCell(QAbstractItemView &grid, int row, int column, const QString &text)
{
    const QModelIndex cell = grid.model()->index(row - 1, column - 1);
    grid.setCurrentIndex(cell);
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget *editor = grid.indexWidget(cell);
    if (!editor)
        return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits what Return confirmed through the event loop.
    return QTest::qWaitFor([&] { return !grid.indexWidget(cell); });
}

// The space key on the cell, as the user ticks or unticks a check box.
inline void toggleCell(Grid &grid, int row, int column)
{
    grid.setCurrentCell(row, column);
    QTest::keyClick(&grid, Qt::Key_Space);
}

// Chooses entry index of a list cell as its drop-down does.
inline bool chooseListEntry(Grid &grid, int row, int column, int index)
{
    return grid.model()->setData(grid.model()->index(row - 1, column - 1), index, GridModel::ValueRole);
}

inline void pressKey(const Screen &screen, const QString &key)
{
    screen.toolbar()->action(key)->trigger();
}

// Presses the print key and closes the preview that opens; its page indicator ("aktuelle
// Seite 1 of 1"), empty when no preview opened.
inline QString previewAndClose(const Screen &screen, const QString &key = QStringLiteral("print"))
{
    QString indicator = QStringLiteral("<no page indicator>");
    ModalAnswers answers({[&](QWidget *modal) {
        auto *preview = qobject_cast<Preview_Main *>(modal);
        if (!preview)
            return false;
        for (const QLabel *label : preview->findChildren<QLabel *>())
            if (label->text().contains(QStringLiteral("Seite")))
                indicator = label->text();
        preview->reject();
        return true;
    }});
    pressKey(screen, key);
    return answers.waitUntilDone() ? indicator : QString();
}

// The one question asked: whether to take the standard texts (FTConfig list 2
// entry 2, titled by entry 1), Yes or No with the question icon.
inline bool askedForStandardTexts(const ConfigScreenBench &bench)
{
    const QList<PromptMessage> &asked = bench.bench.prompter.asked();
    const DialogTextCatalogue &texts = bench.bench.session.texts;
    if (asked.size() != 1 || texts.ftConfig(2, 2).isEmpty())
        return false;
    const PromptMessage &question = asked.first();
    return question.title == texts.ftConfig(2, 1) && question.text == texts.ftConfig(2, 2)
           && question.buttons == PromptButtons::YesNo && question.icon == PromptIcon::Question;
}

// Presses "print" and closes the preview at once. What differs from a preview at
// the width of a page (the window 10600 twips wide meanwhile, maximised again
// afterwards, the zoom choice 50 %), one problem a line; empty when nothing does.
inline QString previewProblems(ConfigScreenBench &bench, Screen &screen, const PrintRequest &request)
{
    QStringList problems;
    QMdiSubWindow *window = screen.subWindow();
    ModalAnswers answers({[&](QWidget *modal) {
        auto *preview = qobject_cast<Preview_Main *>(modal);
        if (!preview)
            return false;
        if (window->isMaximized())
            problems << QStringLiteral("maximised during the preview");
        const int width = Twips::fromPixelsX(*bench.bench.area.viewport(), window->width());
        if (qAbs(width - 10600) >= 30)
            problems << QStringLiteral("%1 twips wide during the preview").arg(width);
        preview->reject();
        return true;
    }});
    pressKey(screen, QStringLiteral("print"));
    if (!answers.waitUntilDone())
        problems << QStringLiteral("no preview");
    if (!window->isMaximized())
        problems << QStringLiteral("not maximised again");
    if (request.PreviewZoomChoice != 4 || request.PrintPageCount < 1)
        problems << QStringLiteral("zoom %1, %2 pages").arg(request.PreviewZoomChoice).arg(request.PrintPageCount);
    return problems.join(QLatin1Char('\n'));
}

} // namespace tarvin::test
