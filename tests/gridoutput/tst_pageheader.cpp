/*
 * Checks the small code language of page headers and the standard headers written in it. Codes
 * begin with a slash and set the font, size, weight, alignment, page number or a new line; parsing
 * turns them into lines of segments. The tests compare either all segments, through describe(), or
 * the plain text of one side with a page number filled in. The later tests build a complete header
 * first and parse it again, which shows that titles, versions and dates with slashes come out
 * unchanged.
 */
#include "gridoutput/pageheader.h"
#include "gridoutput/standardheader.h"

#include <QtTest>

using namespace tarvin;

namespace {

// "[L Arial 10 b]text" per segment, "#" for the page number, " + " between.
QString describe(const HeaderLine &line)
{
    QStringList parts;
    // The page number is shown as "#" because parsing leaves it open; sideText() fills in the
    // number.
    for (const HeaderSegment &segment : line.segments) {
        parts << QStringLiteral("[%1 %2 %3%4]%5")
                     .arg(QChar(segment.alignment == HeaderAlignment::Left ? u'L' : u'R'))
                     .arg(segment.font)
                     .arg(segment.pointSize)
                     .arg(segment.bold ? QStringLiteral(" b") : QString())
                     .arg(segment.pageNumber ? QStringLiteral("#") : segment.text);
    }
    return parts.join(QStringLiteral(" + "));
}

QStringList describe(const PageHeader &header)
{
    // A line without segments becomes an empty string, so the size of the list is still the number
    // of lines.
    QStringList lines;
    for (const HeaderLine &line : header.lines())
        lines << describe(line);
    return lines;
}

// Day, month, minute and second are single digits and day and month differ, so a missing zero or a
// swapped order shows in the expected texts.
const QDateTime kFifthOfMarch(QDate(2024, 3, 5), QTime(14, 7, 9));

} // namespace

class TestPageHeader : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void lineFontSizesEmptyLines();
    void sideTextsWithPageNumber();
    void standardHeader_data();
    void standardHeader();
    void standardHeaderLinesAndFonts();
    void insertedTextsPrintAsTheyAre_data();
    void insertedTextsPrintAsTheyAre();
    void localeDatesFollowTheLocale();
};

void TestPageHeader::parse_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("plain text") << "abc" << QStringList{"[L Arial 10]abc"};
    QTest::newRow("two slashes print one") << "a//b" << QStringList{"[L Arial 10]a/b"};
    // A slash before an unknown letter is no code, and both characters print.
    QTest::newRow("unknown code prints") << "a/xb" << QStringList{"[L Arial 10]a/xb"};
    QTest::newRow("trailing slash prints") << "a/" << QStringList{"[L Arial 10]a/"};
    QTest::newRow("codes are lower case") << "/L/R/N" << QStringList{"[L Arial 10]/L/R/N"};
    QTest::newRow("bold off is no code") << "/fb0x" << QStringList{"[L Arial 10]/fb0x"};
    // The code ends at the closing quote. The blank after it is text, and it prints in Courier at
    // the old size of 10 because the new size comes later.
    QTest::newRow("blank after the font name prints")
        << "/fn\"Courier\" /fz\"14\"x" << QStringList{"[L Courier 10]  + [L Courier 14]x"};
    QTest::newRow("font without quotes prints") << "/fnArial" << QStringList{"[L Arial 10]/fnArial"};
    QTest::newRow("open quote prints") << "/fz\"12" << QStringList{"[L Arial 10]/fz\"12"};
    // A size that can't be used is swallowed without printing and leaves 10 in force, yet the code
    // still begins a new segment.
    QTest::newRow("size that is no number keeps the size")
        << "/fz\"x\"a/fz\"0\"b" << QStringList{"[L Arial 10]a + [L Arial 10]b"};
    // Bold set at the start carries on through both alignments, and the page number becomes a
    // segment of its own.
    QTest::newRow("alignment and page number")
        << "/fb1/lA/rB /p" << QStringList{"[L Arial 10 b]A + [R Arial 10 b]B  + [R Arial 10 b]#"};
    // A new line begins on the left and not bold, but takes over the font name and size of the
    // line before.
    QTest::newRow("new line keeps font, drops bold and right")
        << "/fn\"X\"/fz\"9\"/fb1/rA/nB" << QStringList{"[R X 9 b]A", "[L X 9]B"};
    // Two new-line codes in a row leave an empty line between the texts, and one at the end adds
    // an empty last line.
    QTest::newRow("empty lines") << "a/n/nb" << QStringList{"[L Arial 10]a", "", "[L Arial 10]b"};
    QTest::newRow("ends with a new line") << "a/n" << QStringList{"[L Arial 10]a", ""};
    QTest::newRow("no code, no lines") << "" << QStringList{};
}

void TestPageHeader::parse()
{
    QFETCH(QString, code);
    QFETCH(QStringList, lines);
    QCOMPARE(describe(PageHeader::parse(code)), lines);
}

void TestPageHeader::lineFontSizesEmptyLines()
{
    // An empty line has no segment to tell its height, so the line itself carries font and size.
    // The second line takes Times and 20 from the codes on it, and the third inherits the 20.
    const PageHeader header = PageHeader::parse(u"/fz\"12\"a/n/fn\"Times\"/fz\"20\"/n");
    QCOMPARE(header.lines().size(), 3);
    QCOMPARE(header.lines()[0].pointSize, 12);
    QCOMPARE(header.lines()[1].font, QStringLiteral("Times"));
    QCOMPARE(header.lines()[1].pointSize, 20);
    QVERIFY(header.lines()[1].segments.isEmpty());
    QCOMPARE(header.lines()[2].pointSize, 20);
}

void TestPageHeader::sideTextsWithPageNumber()
{
    // Reads as /l and "left ", /p and "X", /r and "Seite ", /p and " von 9". The segments of a
    // side are joined with 12 in place of /p, while the 9 is ordinary text.
    const PageHeader header = PageHeader::parse(u"/lleft /pX/rSeite /p von 9");
    const HeaderLine &line = header.lines().first();
    QCOMPARE(PageHeader::sideText(line, HeaderAlignment::Left, 12), QStringLiteral("left 12X"));
    QCOMPARE(PageHeader::sideText(line, HeaderAlignment::Right, 12),
             QStringLiteral("Seite 12 von 9"));
}

void TestPageHeader::standardHeader_data()
{
    QTest::addColumn<HeaderForm>("form");
    QTest::addColumn<QString>("left");

    // The blank between the first font's name and its size prints before the words.
    QTest::newRow("A without firm") << HeaderForm::AWithoutFirm
                                    << " TARVIN\u00AE/BRESOL/CFG 2.99.13/ 03-05-2024 / 14:07:09";
    QTest::newRow("A with firm: its three blanks")
        << HeaderForm::AWithFirm << " TARVIN\u00AE/BRESOL/CFG 2.99.13/    03-05-2024 / 14:07:09";
    QTest::newRow("B") << HeaderForm::B << " TARVIN\u00AE|BRESOL-CFG 2.99.13 | 03-05-2024 | 14:07:09";
}

void TestPageHeader::standardHeader()
{
    QFETCH(HeaderForm, form);
    QFETCH(QString, left);
    const QString code = StandardHeader::build(form, HeaderDates::Fixed, QStringLiteral("CFG 2.99.13"),
                                               QStringLiteral("Setup: Farben"), kFifthOfMarch);
    const PageHeader header = PageHeader::parse(code);
    // The first line holds program, date and page number and the third the title; the lines
    // between and after are spacing.
    QCOMPARE(header.lines().size(), 4);
    const HeaderLine &first = header.lines()[0];
    QCOMPARE(PageHeader::sideText(first, HeaderAlignment::Left, 1), left);
    QCOMPARE(PageHeader::sideText(first, HeaderAlignment::Right, 1), QStringLiteral("Seite 1"));
    QCOMPARE(PageHeader::sideText(header.lines()[2], HeaderAlignment::Left, 1),
             QStringLiteral("Setup: Farben"));
}

void TestPageHeader::standardHeaderLinesAndFonts()
{
    const QString code = StandardHeader::build(HeaderForm::B, HeaderDates::Fixed, QStringLiteral("V"),
                                               QStringLiteral("T"), kFifthOfMarch);
    // Where a blank stands between the font name and the size, it prints in the size still in
    // force: 10 at the very start, 12 on the second line. That line has lost the bold of the first
    // but kept its 12.
    QCOMPARE(describe(PageHeader::parse(code)),
             (QStringList{"[L Arial 10]  + [L Arial 12 b]TARVIN\u00AE|BRESOL-V | 03-05-2024 | 14:07:09"
                          " + [R Arial 12 b]Seite  + [R Arial 12 b]#",
                          "[L Arial 12]  + [L Arial 11] ",
                          "[L Arial 11]T",
                          "[L Arial 11]  + [L Arial 11] "}));
}

// Each title holds characters that would act as codes if they were inserted raw, such as /n in
// "Werkzeug/neu" or /l, /r and /p in the second one.
void TestPageHeader::insertedTextsPrintAsTheyAre_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("new-line code") << "Werkzeug/neu";
    QTest::newRow("alignment and page codes") << "Press/lack/rot/p";
    QTest::newRow("fraction and double slash") << "Zinsen 1/2 // Jahr";
    QTest::newRow("font code with quotes") << "A/fn\"Times\" B";
}

void TestPageHeader::insertedTextsPrintAsTheyAre()
{
    QFETCH(QString, title);
    const PageHeader header = PageHeader::parse(StandardHeader::build(
        HeaderForm::AWithFirm, HeaderDates::Fixed, QStringLiteral("CFG 1/2"), title, kFifthOfMarch));
    // A title read as code would show here: /n would add a fifth line, /r would move text to the
    // right side, and /p would put a 7 into the title.
    QCOMPARE(header.lines().size(), 4);
    QCOMPARE(PageHeader::sideText(header.lines()[2], HeaderAlignment::Left, 7), title);
    QCOMPARE(PageHeader::sideText(header.lines()[2], HeaderAlignment::Right, 7), QString());
    // The version has a slash of its own, which must print like the separators on either side of
    // it.
    QVERIFY(PageHeader::sideText(header.lines()[0], HeaderAlignment::Left, 7)
                .contains(QStringLiteral("/CFG 1/2/")));
}

void TestPageHeader::localeDatesFollowTheLocale()
{
    // The locale's short formats give day before month, a two-digit year and no seconds, unlike
    // the fixed form.
    const QLocale german(QLocale::German, QLocale::Germany);
    const PageHeader header = PageHeader::parse(StandardHeader::build(
        HeaderForm::B, HeaderDates::Locale, QStringLiteral("CFG 2.99.13"), QStringLiteral("T"),
        kFifthOfMarch, german));
    QCOMPARE(PageHeader::sideText(header.lines()[0], HeaderAlignment::Left, 1),
             QStringLiteral(" TARVIN\u00AE|BRESOL-CFG 2.99.13 | 05.03.24 | 14:07"));

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const PageHeader us = PageHeader::parse(StandardHeader::build(
        HeaderForm::AWithoutFirm, HeaderDates::Locale, QStringLiteral("V"), QStringLiteral("T"),
        kFifthOfMarch, english));
    // The locale's own slashes print, they start no code.
    const QString left = PageHeader::sideText(us.lines()[0], HeaderAlignment::Left, 1);
    // The expected text is formatted by the same locale, so the check doesn't depend on how its
    // data spells the short time.
    QCOMPARE(left, " TARVIN\u00AE/BRESOL/V/ " + english.toString(kFifthOfMarch.date(), QLocale::ShortFormat)
                       + " / " + english.toString(kFifthOfMarch.time(), QLocale::ShortFormat));
    // Makes sure that the date really contains slashes; without them the comparison above would
    // say nothing about escaping.
    QVERIFY(left.contains(QStringLiteral("3/5/24")));
}

QTEST_GUILESS_MAIN(TestPageHeader)
#include "tst_pageheader.moc"
