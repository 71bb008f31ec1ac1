#include "importsource.h"

#include "common/datapath.h"
#include "common/excelworkbookreader.h"
#include "common/programstate.h"
#include "common/windows1252.h"

#include <QFile>

namespace tarvin {

QString ImportSourcePath(const ProgramState &state, bool fixedWidth, bool additionalFields)
{
    if (fixedWidth)
        return state.DataRoot + QStringLiteral("QZ_MATDAT\\ARTLIST.TXT");
    return state.DataRoot
           + (additionalFields ? QStringLiteral("QZ_matdat\\artlist_long.xls") : QStringLiteral("QZ_matdat\\artlist.xls"));
}

QString ReadFixedWidthRows(const QString &dataPath, const CalcConfig &config, const ImportRowHandler &handler)
{
    QFile file(DataPath::toNative(dataPath));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    ImportRow row;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        // Lines end with CR LF; a last line may end without.
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        ++row.number;
        row.compared = Windows1252::decode(bytes);
        row.fields = SplitFixedWidthLine(row.compared, config);
        if (!handler(row))
            break;
    }
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    return {};
}

QString ReadExcelRows(const QString &dataPath, bool additionalFields, const ImportRowHandler &handler,
                      QStringList *sheetNames)
{
    ExcelWorkbookReader reader(dataPath);
    const int firstDataRow = additionalFields ? 1 : 0;
    const int columns = additionalFields ? kImportColumnsLong : kImportFields;
    ImportRow row;
    const QString error = reader.forEachRow([&](int sheetRow, const QStringList &cells) {
        if (sheetRow < firstDataRow)
            return true;
        if (cells.isEmpty() || cells.first().trimmed().isEmpty())
            return false;
        row.number = sheetRow + 1;
        row.compared = cells.first();
        row.fields = cells.mid(0, columns);
        while (row.fields.size() < columns)
            row.fields << QString();
        return handler(row);
    });
    if (sheetNames)
        *sheetNames = reader.sheetNames();
    return error;
}

} // namespace tarvin
