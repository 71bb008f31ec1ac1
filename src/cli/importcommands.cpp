// The import of the firm's material price lists.

#include "clicontext.h"

#include "materialimport/importreport.h"
#include "materialimport/importrun.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tarvin {
namespace {

// The pointer to member selects which counter is read, so one function serves added, updated and
// unchanged. Every target gets its key, also with a count of 0.
QJsonObject perTable(const ImportResult &result, int ImportTableCounts::*count)
{
    QJsonObject tables;
    for (ImportTarget target : kImportTargets)
        tables.insert(ImportTableName(target), result.countsOf(target).*count);
    return tables;
}

QJsonObject resultJson(const ImportResult &result)
{
    QJsonArray abandoned;
    for (const AbandonedImportRow &row : result.abandoned)
        abandoned << QJsonObject{{"row", row.row}, {"reason", row.reason}};
    QJsonArray alerts;
    for (const PriceAlert &alert : result.priceAlerts) {
        alerts << QJsonObject{{"table", ImportTableName(alert.target)}, {"key", alert.key}, {"field", alert.field},
                              {"old", alert.oldPrice}, {"new", alert.newPrice}};
    }
    // abandoned is the number of rows given up, abandonedRows the list with their reasons. backup
    // is null, not an empty string, when there is no backup path.
    return {{"rows", result.rows},
            {"added", perTable(result, &ImportTableCounts::added)},
            {"updated", perTable(result, &ImportTableCounts::updated)},
            {"unchanged", perTable(result, &ImportTableCounts::unchanged)},
            {"skipped", result.skipped},
            {"abandoned", int(result.abandoned.size())},
            {"abandonedRows", abandoned},
            {"priceAlerts", alerts},
            {"backup", result.backupPath.isEmpty() ? QJsonValue() : QJsonValue(result.backupPath)}};
}

// The options of both commands; false, after the usage message, on a wrong one.
bool readOptions(CliContext &context, ImportOptions &options)
{
    // Works on a copy, because recognised options are removed from it. removeAll() returns how
    // many it took, so the two switches may stand anywhere and may be repeated.
    QStringList arguments = context.arguments;
    options.stripFirstCharacter = arguments.removeAll(QStringLiteral("--strip-first")) > 0;
    options.additionalFields = arguments.removeAll(QStringLiteral("--long")) > 0;
    // With the switches gone, just the option and its value may be left: "--basis 3 --long" leaves
    // two words and passes, while "--basis --long" leaves one and is a usage error. The value
    // itself is not checked here.
    if (arguments.size() == 2 && arguments.first() == QLatin1String("--basis")) {
        options.basisGiven = true;
        options.basis = arguments.last();
        arguments.clear();
    }
    if (arguments.isEmpty())
        return true;
    context.usage(QStringLiteral("import takes --strip-first, --basis N and --long"));
    return false;
}

// Prints the result; a run that could not be done (or not to its end) also fails.
int report(CliContext &context, const ImportResult &result)
{
    // fail() is used for its line on stderr only. Its status is dropped, so warnings alone leave
    // the exit status at 0.
    for (const QString &warning : result.warnings)
        context.fail(warning);
    context.printJson(resultJson(result));
    return result.error.isEmpty() ? 0 : context.fail(result.error);
}

// Planning and writing build their request here, so both work with the same options and differ in
// the mode. The configuration must have been read before.
ImportResult runImport(CliContext &context, ImportMode mode, const ImportOptions &options)
{
    ImportRunRequest request;
    request.mode = mode;
    request.options = options;
    request.today = QDate::currentDate();
    return RunMaterialImport(context.session.state, context.session.config, request);
}

// import test: what an import would do, nothing written.
int testImport(CliContext &context)
{
    ImportOptions options;
    // Options are checked before any file is read. The message is already printed, so only the
    // usage status is left to return.
    if (!readOptions(context, options))
        return 2;
    if (!context.readCalcConfig())
        return 1;
    return report(context, runImport(context, ImportMode::Plan, options));
}

// import run: the test run, the question, and on Yes the import.
int runImportCommand(CliContext &context)
{
    ImportOptions options;
    if (!readOptions(context, options))
        return 2;
    if (!context.readCalcConfig())
        return 1;
    const ImportResult plan = runImport(context, ImportMode::Plan, options);
    // The order matters: a plan with an error is reported without asking. Any answer but Yes
    // prints the plan as the result, so a declined import ends with status 0.
    if (!plan.error.isEmpty() || context.prompter.ask(ImportRunQuestion(plan)) != PromptAnswer::Yes)
        return report(context, plan);
    // The write is a complete run of its own and does not take over the plan. What is printed are
    // the counts of this second run.
    return report(context, runImport(context, ImportMode::Write, options));
}

} // namespace

QList<CliCommand> importCommands()
{
    return {{"import", "test", "[--strip-first] [--basis N] [--long]", testImport},
            {"import", "run", "[--strip-first] [--basis N] [--long]", runImportCommand}};
}

} // namespace tarvin
