// Times the master-data editor C300 on Kunststoffstammdaten tables of 200 and of
// 200,000 records, side by side with the sqlite3 shell, and measures what its
// memory grows by: opening until the first rows are painted, the model's count
// and first 1,000 rows, scrolling to the last row and back, a find on the whole
// table, and the export of 100,000 records.

#include "benchfigures.h"
#include "calcconfig/calcconfigfiles.h"
#include "common/foldertable.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"
#include "masterdata/databaseconnection.h"
#include "masterdata/databasetable.h"
#include "masterdata/pagedtablemodel.h"
#include "masterdata/tableexport.h"
#include "masterdata/ui/c300stammdateneingabescreen.h"
#include "screenframe/ui/mainmenus.h"
#include "screenframe/ui/screenhost.h"
#include "screenframe/ui/screennavigator.h"
#include "screenframe/ui/tablegrid.h"
#include "session/datatreeinstaller.h"
#include "session/session.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QProcess>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace tarvin;
using namespace benchfigures;

namespace {

// Rounds behind each median of times; the memory figures come from a single pass.
constexpr int kRounds = 5;
// Both sides use this count: the LIMIT of the shell's query and the row bound of the model's loop,
// so a change here keeps the two comparable.
constexpr int kFirstRows = 1000;

// The ScreenHost needs a MainMenus, and the bench has no main window whose menus could be
// switched, so every call does nothing.
class SilentMenus : public MainMenus
{
public:
    void disableMainMenus() override {}
    void enableMainMenus() override {}
    void setMenuCaptions() override {}
};

// The whole of `work` is timed in every round, so whatever it sets up itself (a process, a
// connection) is part of the figure.
double medianMs(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round)
        times.push_back(elapsedMs(work));
    return median(times);
}

// A data tree whose Kunststoffstammdaten holds `records` records.
struct Tree
{
    // The order matters: the tree must be installed before DataRoot points to it, and fill() comes
    // last because it opens the MasterDatabase named in the state.
    explicit Tree(int records)
    {
        if (const QString error = InstallDataTree(folder.path()); !error.isEmpty())
            qFatal("%s", qPrintable(error));
        // The trailing separator is needed because paths below the root are formed by plain
        // appending.
        session.state.DataRoot = QDir::toNativeSeparators(folder.path()) + QDir::separator();
        ReadFolderTable(session.state);
        session.state.FirmFolderIndex = 2;
        SelectFirmFolder(session.state);
        LoadDialogTexts(session.state, session.texts, session.config);
        ScriptedPrompter prompter;
        ReadCalcConfig(session.state, session.config, MissingConfigFileQuestion(session.texts), prompter);
        fill(records);
    }

    // Replaces all records of the table, so it can be called again on a finished tree; main() does
    // so to get 100,000 records for the export.
    void fill(int records) const
    {
        const DatabaseConnection connection(session.state.MasterDatabase);
        // The work returns an error text, and an empty one stands for success. A single
        // transaction spares SQLite a commit for each record.
        const QString failed = connection.inTransaction([&] {
            QSqlQuery query(connection.database());
            query.exec(QStringLiteral("DELETE FROM Kunststoffstammdaten"));
            query.prepare(QStringLiteral("INSERT INTO Kunststoffstammdaten (Mat_ID, Handelsname, Lieferant, Staffel1) "
                                         "VALUES (?, ?, ?, ?)"));
            for (int i = 0; i < records; ++i) {
                // Padding to seven digits makes the text order of the keys equal their number
                // order: 42 gives M0000042.
                query.addBindValue(QStringLiteral("M%1").arg(i, 7, 10, QLatin1Char('0')));
                // Names repeat every 977 records, so in the table of 200,000 the name "Handelsname
                // 976" stands in 204 records.
                query.addBindValue(QStringLiteral("Handelsname %1").arg(i % 977));
                query.addBindValue(i % 3 ? QStringLiteral("BASF") : QStringLiteral("Sabic"));
                // Prices run from 1.5 to 100.5 and start over every 100 records.
                query.addBindValue(1.5 + i % 100);
                if (!query.exec())
                    return query.lastError().text();
            }
            return QString();
        });
        if (!failed.isEmpty())
            qFatal("%s", qPrintable(failed));
    }

    QString databaseFile() const { return DatabaseConnection::filePath(session.state.MasterDatabase); }

    QTemporaryDir folder;
    Session session;
};

// Members are built in the order of declaration and destroyed in reverse, so the ScreenHost, which
// is given the other four, must stay the last one.
struct Host
{
    SilentMenus menus;
    ScreenNavigator navigator;
    ScriptedPrompter prompter;
    QMdiArea area;
    ScreenHost host{area, menus, navigator, prompter};
};

// Starting the process and handing over its whole output count in every round.
double shellMs(const Tree &tree)
{
    return medianMs([&] {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"),
                    {tree.databaseFile(),
                     QStringLiteral("SELECT COUNT(*) FROM Kunststoffstammdaten; SELECT * FROM Kunststoffstammdaten "
                                    "ORDER BY Mat_ID LIMIT %1;").arg(kFirstRows)});
        // -1 lifts the default limit of 30 seconds, so a slow query is timed to its end.
        shell.waitForFinished(-1);
        shell.readAllStandardOutput();
    });
}

// The table view is opened anew in every round, so opening is timed too, as the shell's start is.
double modelMs(const Tree &tree)
{
    return medianMs([&] {
        TableViewResult opened = DatabaseTable(tree.session.state, 6).OpenTableView();
        const PagedTableModel &model = *opened.model;
        // Every column is read, as the shell's SELECT * does, and the bound by rowCount() keeps
        // the loop inside a table with fewer than kFirstRows records.
        for (int row = 0; row < std::min(kFirstRows, model.rowCount()); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                model.index(row, column).data();
    });
}

// repaint() paints at once, where update() would only queue it; processEvents() then runs the work
// that is still waiting.
void paint(QWidget &widget)
{
    widget.repaint();
    QApplication::processEvents();
}

// The three growth figures share one baseline, so they add up: the scroll figure contains that of
// opening, and the find figure contains both.
struct ScreenFigures
{
    double openMs = 0;
    double openGrowthMb = 0;
    double scrollGrowthMb = 0;
    double findGrowthMb = 0;
};

ScreenFigures screenFigures(Tree &tree)
{
    ScreenFigures figures;
    Host host;
    // A fixed size gives the screens of both trees the same area to paint.
    host.area.resize(1400, 900);
    host.area.show();
    tree.session.state.TabellenNr = 6;
    tree.session.state.TextBlockNr = 6;
    std::vector<double> opening;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *screen = new C300StammdatenEingabeScreen(tree.session, host.host);
        screen->open();
        // A synchronous repaint brings the painting of the first rows inside the timed span.
        screen->grid()->viewport()->repaint();
        opening.push_back(timer.nsecsElapsed() / 1e6);
        // What follows the first rows (the count, the close) is not part of opening.
        QApplication::processEvents();
        screen->closeScreen();
        QApplication::processEvents();
    }
    figures.openMs = median(opening);
    // The baseline is taken after the opening rounds, so what they loaded once and kept is not
    // counted as growth.
    const double before = residentMb();
    auto *screen = new C300StammdatenEingabeScreen(tree.session, host.host);
    screen->open();
    paint(*screen->grid()->viewport());
    figures.openGrowthMb = residentMb() - before;
    TableGrid *grid = screen->grid();
    QScrollBar *bar = grid->verticalScrollBar();
    // Goes from the top to the maximum in 40 equal moves; with a maximum of 1000 the first stops
    // at 25. Multiplying before dividing keeps small ranges from rounding to 0, and the product
    // fits an int up to a maximum of 53,687,091.
    for (int step = 0; step <= 40; ++step) {
        bar->setValue(bar->maximum() * step / 40);
        paint(*grid->viewport());
    }
    // Reaches the last row even if the range of the bar changed during the steps.
    grid->scrollToBottom();
    paint(*grid->viewport());
    grid->scrollToTop();
    paint(*grid->viewport());
    figures.scrollGrowthMb = residentMb() - before;
    // This name matches only the last of the 977 names, so in the large tree its first record is
    // number 976; the small tree's names end at 199.
    screen->findBox()->setText(QStringLiteral("Handelsname 976"));
    paint(*grid->viewport());
    screen->findBox()->clear();
    paint(*grid->viewport());
    figures.findGrowthMb = residentMb() - before;
    screen->closeScreen();
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("building the trees (200 and 200,000 records) ...\n");
    Tree small(200);
    Tree large(200000);

    const ScreenFigures smallScreen = screenFigures(small);
    const ScreenFigures largeScreen = screenFigures(large);
    std::printf("open C300 until painted:  200 records %.1f ms, 200,000 records %.1f ms (ratio %.2f, goal <= 1.20)\n",
                smallScreen.openMs, largeScreen.openMs, largeScreen.openMs / smallScreen.openMs);
    const double shell = shellMs(large);
    const double model = modelMs(large);
    std::printf("count and first %d rows: model %.1f ms, sqlite3 shell %.1f ms (ratio %.2f, goal <= 2)\n", kFirstRows,
                model, shell, model / shell);
    std::printf("memory growth on 200,000 records: open %.1f MB, scrolled to the end and back %.1f MB, "
                "find %.1f MB (goal <= 50 MB each)\n",
                largeScreen.openGrowthMb, largeScreen.scrollGrowthMb, largeScreen.findGrowthMb);

    // The screen, shell and model figures must be taken before this, since it replaces the 200,000
    // records.
    large.fill(100000);
    const QString exported = large.folder.filePath(QStringLiteral("export.xls"));
    // The peak counts from here: the screens measured above do not count.
    QFile clearPeak(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing 5 to this file resets the peak of resident memory. Where it cannot be
    // opened the step is skipped, and the peak then covers the whole run.
    if (clearPeak.open(QIODevice::WriteOnly))
        clearPeak.write("5");
    clearPeak.close();
    const double peakBefore = peakMb();
    QElapsedTimer timer;
    timer.start();
    const TableExportResult result = ExportTable(DatabaseTable(large.session.state, 6), {}, ExportBaseName("Kunststoffstammdaten"),
                                                 exported);
    std::printf("export of 100,000 records: %.0f ms, %d sheets, %s; peak memory %.0f MB (before %.0f MB)\n",
                timer.nsecsElapsed() / 1e6, result.sheets, result.ok() ? "ok" : qPrintable(result.error), peakMb(),
                peakBefore);
    return 0;
}
