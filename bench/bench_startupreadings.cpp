// Times the file readings of the desktop program's start-up on the demo data tree,
// step by step in start-up order, and compares the whole with the goal of 50 ms.

#include "benchfigures.h"
#include "calcconfig/calcconfigfiles.h"
#include "common/foldertable.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"
#include "session/datatreeinstaller.h"
#include "session/session.h"
#include "settings/configmodulesettings.h"
#include "settings/installationsettings.h"
#include "settings/passwordtable.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace tarvin;
using namespace benchfigures;

namespace {

constexpr int kRounds = 50;
constexpr double kGoalMs = 50;
constexpr qint16 kFirm01 = 2;
const QString kGerman = QStringLiteral(".GER");

// What one start-up carries from reading to reading.
struct Round
{
    Session session;
    // Answers Yes, as the user would, should a configuration file be missing.
    ScriptedPrompter prompter;
    std::optional<TextScrambler> scrambler;
};

// Each step returns what it could not read, so that the warm-up can show that the
// figures come from a tree that reads cleanly.
struct Step
{
    const char *name;
    std::function<QStringList(Round &)> run;
};

QStringList readFolderTable(Round &round)
{
    const QStringList problems = ProblemTexts(ReadFolderTable(round.session.state));
    // The language the terms notice confirms; the demo installation is German.
    round.session.state.LanguageSuffix = kGerman;
    return problems;
}

QStringList readUserFiles(Round &round)
{
    const auto installation = ReadInstallationSettings(round.session.state.DataRoot);
    if (!installation.ok())
        return ProblemTexts(installation.problems);
    round.session.installation = installation.settings;
    round.scrambler.emplace(installation.settings);
    const auto result = ReadUserFiles(round.session.state, *round.scrambler, round.session.users, round.prompter);
    QStringList problems = ProblemTexts(result.problems);
    if (result.programMustEnd)
        problems << QStringLiteral("the program would end here");
    return problems;
}

QStringList readPasswordTable(Round &round)
{
    if (!round.scrambler)
        return {QStringLiteral("no alphabets: the installation settings were not read")};
    return ProblemTexts(ReadPasswordTable(round.session.state, round.session.installation, *round.scrambler,
                                          round.session.passwords));
}

QStringList loadDialogTexts(Round &round)
{
    return ProblemTexts(LoadDialogTexts(round.session.state, round.session.texts, round.session.config));
}

// Login always opens QZ_FIRM01.
QStringList readCalcConfig(Round &round)
{
    ProgramState &state = round.session.state;
    state.FirmFolderIndex = kFirm01;
    SelectFirmFolder(state);
    QStringList problems = ProblemTexts(
        ReadCalcConfig(state, round.session.config, MissingConfigFileQuestion(round.session.texts), round.prompter).problems);
    for (const PromptMessage &message : round.prompter.asked())
        problems << QStringLiteral("asked: ") + message.text;
    return problems;
}

QStringList readDialogBlocks(Round &round)
{
    return ProblemTexts(ReadDialogBlocks(round.session.state, round.session.texts));
}

QStringList readModuleSettings(Round &round)
{
    return ProblemTexts(ReadConfigModuleSettings(round.session.state, round.session.moduleSettings));
}

const std::vector<Step> &startupSteps()
{
    static const std::vector<Step> steps{
        {"folder table", readFolderTable},
        {"installation + user files", readUserFiles},
        {"password table", readPasswordTable},
        {"dialog texts", loadDialogTexts},
        {"QZ_FIRM01 configuration", readCalcConfig},
        {"dialog blocks", readDialogBlocks},
        {"program settings", readModuleSettings},
    };
    return steps;
}

// One start-up with a fresh session: the milliseconds of each step. Creating and
// destroying the session is not part of the readings and stays outside the timing.
std::vector<double> runRound(const QString &dataRoot, QStringList *problems = nullptr)
{
    auto round = std::make_unique<Round>();
    round->session.state.DataRoot = dataRoot;
    std::vector<double> ms;
    for (const Step &step : startupSteps()) {
        QElapsedTimer timer;
        timer.start();
        const QStringList stepProblems = step.run(*round);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        if (problems) {
            for (const QString &problem : stepProblems)
                *problems << QStringLiteral("%1: %2").arg(QLatin1String(step.name), problem);
        }
    }
    return ms;
}

void printRow(const char *name, const std::vector<double> &values)
{
    std::printf("%-28s %9.3f %9.3f\n", name, median(values), *std::max_element(values.begin(), values.end()));
}

void printReport(const std::vector<std::vector<double>> &rounds)
{
    const auto &steps = startupSteps();
    std::printf("start-up readings on the demo data tree: %d rounds after 1 warm-up\n", kRounds);
    std::printf("%-28s %9s %9s\n", "step (ms)", "median", "max");
    std::vector<double> totals(rounds.size(), 0);
    for (size_t s = 0; s < steps.size(); ++s) {
        std::vector<double> values;
        for (size_t r = 0; r < rounds.size(); ++r) {
            values.push_back(rounds[r][s]);
            totals[r] += rounds[r][s];
        }
        printRow(steps[s].name, values);
    }
    printRow("total", totals);
    const double total = median(totals);
    std::printf("goal: total under %.0f ms: %s (median %.3f ms)\n", kGoalMs, total < kGoalMs ? "met" : "NOT met",
                total);
}

} // namespace

int main(int argc, char *argv[])
{
    // The installer creates the demo databases through the SQL driver plugins.
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    if (const QString error = InstallDataTree(folder.path()); !error.isEmpty()) {
        std::fprintf(stderr, "cannot install the data tree: %s\n", qPrintable(error));
        return 1;
    }
    const QString dataRoot = QDir::toNativeSeparators(QDir(folder.path()).absolutePath()) + QLatin1Char('\\');

    // The warm-up fills the file cache and shows whether the tree reads without problems.
    QStringList problems;
    runRound(dataRoot, &problems);
    for (const QString &problem : problems)
        std::fprintf(stderr, "warm-up: %s\n", qPrintable(problem));

    std::vector<std::vector<double>> rounds;
    for (int i = 0; i < kRounds; ++i)
        rounds.push_back(runRound(dataRoot));
    printReport(rounds);
    return 0;
}
