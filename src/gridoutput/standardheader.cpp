/*
 * Composes the page header as one string of header codes and literal texts. build formats date and
 * time, makes the variable texts literal and appends the page number, the title and the blank
 * lines to what firstLine returns. Nothing is stored between calls; the moment printed is the one
 * the caller passes.
 */
#include "standardheader.h"

#include "gridoutput/pageheader.h"

namespace tarvin {

namespace {

const QString kLineFont = QStringLiteral("/fn\"Arial\" /fz\"11\"/l ");

// Firm and department are texts the program never fills; their separating
// blanks remain.
const QString kEmptyFirmPart = QStringLiteral("   ");

QString dateText(HeaderDates dates, const QDate &date, const QLocale &locale)
{
    return dates == HeaderDates::Fixed ? date.toString(QStringLiteral("MM-dd-yyyy"))
                                       : locale.toString(date, QLocale::ShortFormat);
}

QString timeText(HeaderDates dates, const QTime &time, const QLocale &locale)
{
    return dates == HeaderDates::Fixed ? time.toString(QStringLiteral("hh:mm:ss"))
                                       : locale.toString(time, QLocale::ShortFormat);
}

} // namespace

QString StandardHeader::build(HeaderForm form, HeaderDates dates, const QString &versionText,
                              const QString &title, const QDateTime &now, const QLocale &locale)
{
    // Made literal before joining, because a slash in a locale date such as 3/14/24 would
    // otherwise be read as the start of a header code.
    const QString date = PageHeader::literal(dateText(dates, now.date(), locale));
    const QString time = PageHeader::literal(timeText(dates, now.time(), locale));
    // Three /n codes separate the four lines; kLineFont sets the font again for each blank one.
    return firstLine(form, PageHeader::literal(versionText), date, time)
           + QStringLiteral("/rSeite /p/n") + kLineFont + QStringLiteral("/n")
           + PageHeader::literal(title) + QStringLiteral("/n") + kLineFont;
}

QString StandardHeader::firstLine(HeaderForm form, const QString &version, const QString &date,
                                  const QString &time)
{
    const QString font = QStringLiteral("/fn\"Arial\" /fz\"12\"/fb1/l");
    if (form == HeaderForm::B) {
        return font + QStringLiteral("TARVIN\u00AE|BRESOL-") + version + QStringLiteral(" | ")
               + date + QStringLiteral(" | ") + time;
    }
    // With the firm part four blanks stand before the date, one from the separator and three from
    // here; without it one.
    const QString firm = form == HeaderForm::AWithFirm ? kEmptyFirmPart : QString();
    return font + QStringLiteral("TARVIN\u00AE//BRESOL//") + version + QStringLiteral("// ")
           + firm + date + QStringLiteral(" // ") + time;
}

} // namespace tarvin
