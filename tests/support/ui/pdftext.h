#pragma once

#include <QString>
#include <QStringList>

namespace tarvin::test {

// The text of each page of a PDF as pdftotext (poppler-utils) lays it out; empty when
// the tool fails.
QStringList pdfPages(const QString &pdf);

// The value of one line of pdfinfo's report ("Pages", "Page size", ...).
QString pdfInfo(const QString &pdf, const QString &key);

} // namespace tarvin::test
