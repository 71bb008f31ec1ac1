#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tarvin {

// The two forms of the page header that the screens print: form A with the
// product words joined by slashes, with or without the firm part, and form B
// joined by bars. Both print four lines: product, version, date and time on the
// left and "Seite" with the page number on the right; a blank; the title; a blank.
enum class HeaderForm { AWithFirm, AWithoutFirm, B };

// Fixed: mm-dd-yyyy and hh:mm:ss; Locale: the short date and time of the locale.
enum class HeaderDates { Fixed, Locale };

class StandardHeader
{
public:
    // The header in the header code language; title, version, date and time
    // print as they are, slashes included.
    static QString build(HeaderForm form, HeaderDates dates, const QString &versionText,
                         const QString &title, const QDateTime &now,
                         const QLocale &locale = QLocale());

private:
    static QString firstLine(HeaderForm form, const QString &version, const QString &date,
                             const QString &time);
};

} // namespace tarvin
