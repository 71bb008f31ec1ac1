/*
 * Runs the poppler command line tools on a PDF and cuts the wanted text out of their standard
 * output.
 */
#include "pdftext.h"

#include <QProcess>
#include <QRegularExpression>

namespace tarvin::test {

namespace {

QString standardOutputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program cannot be started, so a missing tool gives empty
    // output.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QStringList pdfPages(const QString &pdf)
{
    QStringList pages = standardOutputOf(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Empty output splits into one empty string, which is dropped here too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfInfo(const QString &pdf, const QString &key)
{
    // The multiline option lets ^ and $ match at each line of the report; a key that is not found
    // gives an empty string.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(standardOutputOf(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

} // namespace tarvin::test
