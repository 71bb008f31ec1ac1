// The tables of the firm's databases.

#include "clicontext.h"

#include "masterdata/databasetable.h"
#include "masterdata/fieldheadings.h"
#include "masterdata/tablecatalogue.h"
#include "masterdata/tableexport.h"

#include <QDir>
#include <QJsonObject>

namespace tarvin {
namespace {

// export --table NR --out FILE: the workbook the editor's export writes, with the
// editor's headings, to FILE.
int exportTable(CliContext &context)
{
    QString table;
    QString out;
    QStringList arguments = context.arguments;
    // Options are taken as name and value pairs in either order, and a repeated option keeps its
    // last value. A single word left at the end stays in arguments and is refused by the check
    // after the loop.
    while (arguments.size() >= 2) {
        const QString option = arguments.takeFirst();
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--table"))
            table = value;
        else if (option == QLatin1String("--out"))
            out = value;
        else
            return context.usage(QStringLiteral("export does not know %1").arg(option));
    }
    bool isNumber = false;
    // Text that is no number, an absent --table included, gives 0 here, so isNumber has to be
    // tested along with the value.
    const int number = table.toInt(&isNumber);
    const CatalogueEntry *entry = TableCatalogue::entry(number);
    // The null test must stand before isTable(). The limit of 15 holds even for a higher number
    // that the catalogue knows.
    if (!arguments.isEmpty() || out.isEmpty() || !isNumber || number > 15 || !entry || !entry->isTable())
        return context.usage(QStringLiteral("export takes --table NR (1 to 15 but 11) and --out FILE"));
    if (!context.readCalcConfig())
        return 1;
    // A relative FILE is resolved against the working directory, and the same absolute path goes
    // to the export and into the printed result.
    const QString file = QDir(out).absolutePath();
    const TableExportResult result = ExportTable(DatabaseTable(context.session.state, number),
                                                 FieldHeadings(context.session.config, entry->TextBlockNr),
                                                 ExportBaseName(entry->Table), file);
    if (!result.ok())
        return context.fail(result.error);
    return context.printJson(QJsonObject{{"table", entry->Table},
                                         {"file", QDir::toNativeSeparators(file)},
                                         {"rows", result.rows},
                                         {"sheets", result.sheets}});
}

} // namespace

QList<CliCommand> masterDataCommands()
{
    return {{"export", "", "--table NR --out FILE", exportTable}};
}

} // namespace tarvin
