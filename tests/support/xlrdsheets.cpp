/*
 * Runs the system's Python with xlrd, once to see whether the module can be imported and once to
 * have a script print a workbook as JSON, whose "sheets" array is handed back.
 */
#include "xlrdsheets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace tarvin::test {

bool xlrdInstalled()
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import xlrd")});
    // A failed import ends Python with a nonzero exit code; a Python that cannot be started
    // already fails the wait.
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// The workbook's sheets as xlrd reads them (xlsdump.py), or none and the reason.
QJsonArray xlrdSheets(const QString &nativePath, const QStringList &options, QString &error)
{
    QProcess python;
    const QStringList arguments = QStringList{QStringLiteral(XLSDUMP_SCRIPT), nativePath} + options;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForFinished(300000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        // Standard error holds the script's own message, errorString what QProcess noticed, such
        // as a failed start or a timeout.
        error = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return {};
    }
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(python.readAllStandardOutput(), &parsed);
    if (parsed.error != QJsonParseError::NoError)
        error = parsed.errorString();
    // Output that did not parse leaves a null document, which ends up as an empty array here. On
    // success error keeps what the caller put in.
    return document.object().value(QLatin1String("sheets")).toArray();
}

} // namespace tarvin::test
