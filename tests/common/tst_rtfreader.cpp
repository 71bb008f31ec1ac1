/*
 * Feeds RTF bytes to RtfReader::toHtml and checks the HTML in two ways. Where the input is well
 * understood, body() cuts off the fixed frame and the markup is compared character by character.
 * For installed pages and damaged input, textOf() also drops the tags, and the tests look at the
 * remaining text, the balance of the elements and the size of the output. Damaged input comes from
 * hand-written rows, from fixed random seeds and from cutting or altering kHelpPage.
 */
#include "common/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

using namespace tarvin;

namespace {

// A help page as the installation writes them: Arial, one colour, bold heading,
// umlauts and the euro sign as \'hh escapes.
const QByteArray kHelpPage = QByteArrayLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl;\\red0\\green84\\blue166;}\r\n"
    "\\fs20\r\n"
    "\\pard\\b\\fs28\\cf1 C200: Grundkonfiguration\\cf0\\fs20\\b0\\par\r\n"
    "\\par\r\n"
    "\\pard Preis \\i 12,50 \\'80 je 100 Teile\\i0 , \\b gr\\'fcn\\b0  und \\'c4nderungen\\par\r\n"
    "\\pard\\'95\\tab Stra\\'dfe\\par\r\n"
    "}\r\n");

// Control words leave their mark here only through the format: \fs20 counts half points and gives
// 10pt, and red 0, green 84, blue 166 gives #0054a6. One blank after a control word belongs to
// that word, so of the two blanks after \b0 one remains before "und".
const QString kHelpPageBody = QStringLiteral(
    "<p><span style=\"font-size:14pt;font-weight:bold;color:#0054a6\">C200: Grundkonfiguration</span></p>"
    "<p style=\"-qt-paragraph-type:empty;font-size:10pt\"></p>"
    "<p><span style=\"font-size:10pt\">Preis </span>"
    "<span style=\"font-size:10pt;font-style:italic\">12,50 \u20AC je 100 Teile</span>"
    "<span style=\"font-size:10pt\">, </span>"
    "<span style=\"font-size:10pt;font-weight:bold\">gr\u00FCn</span>"
    "<span style=\"font-size:10pt\"> und \u00C4nderungen</span></p>"
    "<p><span style=\"font-size:10pt\">\u2022\tStra\u00DFe</span></p>");

// The pre-wrap style keeps tabs and runs of blanks visible, which HTML would otherwise fold into
// one blank.
const QString kHtmlStart = QStringLiteral(
    "<html><head><style>p{margin:0;white-space:pre-wrap}</style></head><body>");
const QString kHtmlEnd = QStringLiteral("</body></html>");

// What the reader writes between <body> and </body>.
QString body(const QString &html)
{
    // A broken frame returns a text that matches no expected body, so the comparison fails and
    // shows the start of the HTML.
    if (!html.startsWith(kHtmlStart) || !html.endsWith(kHtmlEnd))
        return QStringLiteral("<not a complete HTML text: %1>").arg(html.left(200));
    return html.mid(kHtmlStart.size(), html.size() - kHtmlStart.size() - kHtmlEnd.size());
}

// The body in the reader's default format (12 points), in one paragraph.
QString plainParagraph(const QString &text)
{
    // The text goes in as HTML, so a caller has to pass special characters already escaped, such
    // as &lt; for a less-than sign.
    return QStringLiteral("<p><span style=\"font-size:12pt\">%1</span></p>").arg(text);
}

// The text that a view would show, without the markup.
QString textOf(const QString &html)
{
    // Only tags are removed. Entities stay as written, and a <br> disappears without leaving a
    // line break.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(body(html)).remove(tag);
}

QByteArray repeated(const QByteArray &piece, int count)
{
    return piece.repeated(count);
}

QByteArray randomBytes(quint32 seed, qsizetype size)
{
    // The seed alone fixes the sequence, so a row that fails does so again with the same bytes in
    // the next run.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Random bytes drawn mostly from the characters that mean something in RTF, so that
// the damage reaches the reader's branches rather than only its text path.
QByteArray randomRtf(quint32 seed, qsizetype size)
{
    // The backslash stands three times among the 25 characters, so about one byte in eight starts
    // a control word or an escape.
    static const QByteArray alphabet = QByteArrayLiteral("{}\\\\\\'*-09azbfsucpl ;\r\n\x80\xfc");
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = alphabet[random.bounded(int(alphabet.size()))];
    return bytes;
}

QByteArray mutated(const QByteArray &page, quint32 seed)
{
    // Eight draws replace at most eight bytes: a position can come up twice, and a new byte can
    // equal the old one. The length stays the same, and the page must not be empty because a
    // position is drawn below its size.
    QRandomGenerator random(seed);
    QByteArray bytes = page;
    for (int i = 0; i < 8; ++i)
        bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
    return bytes;
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void rendersHelpPage();
    void rendersSubset_data();
    void rendersSubset();
    void installedPagesLeaveNoRtfInText_data();
    void installedPagesLeaveNoRtfInText();
    void survivesDamagedInput_data();
    void survivesDamagedInput();
    void survivesEveryTruncationOfHelpPage();
    void survivesMutationsOfHelpPage();
    void skipsGroupsNestedTooDeep();
    void markupStopsAtItsLimit();
};

void TestRtfReader::rendersHelpPage()
{
    QCOMPARE(body(RtfReader::toHtml(kHelpPage)), kHelpPageBody);
}

void TestRtfReader::rendersSubset_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected"); // the body

    // The caller writes the style in the reader's order: size, weight, slant, underline, colour.
    // The comparison is by text, so the same properties in another order would fail.
    const auto styled = [](const QString &style, const QString &text) {
        return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
    };
    const auto paragraph = [](const QString &inner) { return QStringLiteral("<p>%1</p>").arg(inner); };
    const QString size12 = QStringLiteral("font-size:12pt");

    // The blank after \rtf1 only ends the control word and is not shown.
    QTest::newRow("text") << QByteArray("{\\rtf1 abc}") << plainParagraph("abc");
    QTest::newRow("line ends in the file are no text") << QByteArray("{\\rtf1 a\r\nb\nc}") << plainParagraph("abc");
    QTest::newRow("two paragraphs") << QByteArray("{\\rtf1 a\\par b}")
                                    << plainParagraph("a") + plainParagraph("b");
    // The empty paragraph takes the size in force at its own \par: \fs16 comes before it and gives
    // 8pt, not the 12pt of the paragraph above.
    QTest::newRow("empty paragraph keeps its font size")
        << QByteArray("{\\rtf1 a\\par\\fs16\\par b}")
        << plainParagraph("a")
               + "<p style=\"-qt-paragraph-type:empty;font-size:8pt\"></p>"
               + paragraph(styled("font-size:8pt", "b"));
    // CR and LF after the backslash together make one paragraph end; counting them singly would
    // add an empty paragraph.
    QTest::newRow("backslash before a line end is a paragraph")
        << QByteArray("{\\rtf1 a\\\r\nb}") << plainParagraph("a") + plainParagraph("b");
    QTest::newRow("line break") << QByteArray("{\\rtf1 a\\line b}") << plainParagraph("a<br>b");
    QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << plainParagraph("a\tb");
    // A parameter of 0 switches the format off; no parameter or 1 switches it on.
    QTest::newRow("bold on and off")
        << QByteArray("{\\rtf1 \\b a\\b0 b\\b1 c}")
        << paragraph(styled("font-size:12pt;font-weight:bold", "a") + styled(size12, "b")
                     + styled("font-size:12pt;font-weight:bold", "c"));
    QTest::newRow("italic and underline")
        << QByteArray("{\\rtf1 \\i a\\i0\\ul b\\ulnone c\\ul d\\ul0 e}")
        << paragraph(styled("font-size:12pt;font-style:italic", "a")
                     + styled("font-size:12pt;text-decoration:underline", "b") + styled(size12, "c")
                     + styled("font-size:12pt;text-decoration:underline", "d") + styled(size12, "e"));
    QTest::newRow("plain resets the character format")
        << QByteArray("{\\rtf1 \\b\\i\\ul\\fs30 a\\plain b}")
        << paragraph(styled("font-size:15pt;font-weight:bold;font-style:italic;text-decoration:underline", "a")
                     + styled(size12, "b"));
    // Half points can give a fraction: 21 / 2 is 10.5.
    QTest::newRow("font size in half points") << QByteArray("{\\rtf1 \\fs21 a}")
                                              << paragraph(styled("font-size:10.5pt", "a"));
    // A missing number means the default of 24 half points, not the 20 points set just before.
    QTest::newRow("font size without number is 12 points")
        << QByteArray("{\\rtf1 \\fs40\\fs a}") << plainParagraph("a");
    // The number fits no integer type, so it has to be limited while it is read. The limit is 3276
    // half points, which is 1638pt.
    QTest::newRow("huge font size is Word's largest")
        << QByteArray("{\\rtf1 \\fs99999999999999999999999 a}") << paragraph(styled("font-size:1638pt", "a"));
    QTest::newRow("font size 0 is the smallest") << QByteArray("{\\rtf1 \\fs0 a}")
                                                 << paragraph(styled("font-size:1pt", "a"));
    QTest::newRow("negative font size is the smallest") << QByteArray("{\\rtf1 \\fs-40 a}")
                                                        << paragraph(styled("font-size:1pt", "a"));
    // The empty entry before the first semicolon is index 0, the automatic colour. Red is
    // therefore \cf1, and \cf0 writes no colour at all.
    QTest::newRow("colours of the colour table")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                      "\\cf1 r\\cf2 b\\cf0 a}")
        << paragraph(styled("font-size:12pt;color:#ff0000", "r") + styled("font-size:12pt;color:#0000ff", "b")
                     + styled(size12, "a"));
    // The table holds the indices 0 and 1. The indices 2, -1 and 99999999999 all fall back to
    // automatic, and since the format does not change, the three letters share one span.
    QTest::newRow("colour index outside the table is automatic")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf2 a\\cf-1 b\\cf99999999999 c}")
        << plainParagraph("abc");
    // 999 is cut to 255 (ff), -5 is raised to 0 (00), and 16 stays as 10 in hex.
    QTest::newRow("colour components are kept within 0 to 255")
        << QByteArray("{\\rtf1{\\colortbl;\\red999\\green-5\\blue16;}\\cf1 a}")
        << paragraph(styled("font-size:12pt;color:#ff0010", "a"));
    // The closing brace restores the format that held before the opening one, without any \b0.
    QTest::newRow("group keeps its format to itself")
        << QByteArray("{\\rtf1 {\\b a}b}")
        << paragraph(styled("font-size:12pt;font-weight:bold", "a") + styled(size12, "b"));
    // Hex digits count in either case. The bytes 80, 84 and 93 show that the code page is
    // Windows-1252, as Latin-1 has control characters there.
    QTest::newRow("Windows-1252 escapes")
        << QByteArray("{\\rtf1 \\'e4\\'f6\\'fc\\'c4\\'D6\\'dc\\'df\\'80\\'84\\'93}")
        << plainParagraph("\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u20AC\u201E\u201C");
    QTest::newRow("bytes above 127 are Windows-1252") << QByteArray("{\\rtf1 gr\xfcn \x80}")
                                                      << plainParagraph("gr\u00FCn \u20AC");
    QTest::newRow("escape of a control byte shows nothing") << QByteArray("{\\rtf1 a\\'00\\'07b}")
                                                             << plainParagraph("ab");
    // Only the backslash and the apostrophe are dropped; the characters that are no hex digits
    // come through as text.
    QTest::newRow("escape without hex digits") << QByteArray("{\\rtf1 a\\'zzb}") << plainParagraph("azzb");
    // A single digit is used up with the broken escape and does not show as text.
    QTest::newRow("escape with one hex digit") << QByteArray("{\\rtf1 a\\'4}") << plainParagraph("a");
    // By default one character after the number is the fallback for older readers, so the question
    // mark is dropped and x stays.
    QTest::newRow("unicode skips its fallback") << QByteArray("{\\rtf1 \\u8364?x}")
                                                << plainParagraph("\u20ACx");
    // The parameter is a signed 16-bit number: -4064 + 65536 = 61472, which is F020.
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-4064?}") << plainParagraph("\uF020");
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}")
                                    << plainParagraph(QString::fromUcs4(U"\U0001F600"));
    // The blank ends the control word and is not counted, so the two skipped characters are E and
    // U.
    QTest::newRow("fallback length") << QByteArray("{\\rtf1 \\uc2\\u8364 EUx}") << plainParagraph("\u20ACx");
    QTest::newRow("no fallback") << QByteArray("{\\rtf1 \\uc0\\u8364 x}") << plainParagraph("\u20ACx");
    // A whole \'80 counts as one fallback character, though it takes four bytes.
    QTest::newRow("escape as fallback") << QByteArray("{\\rtf1 \\u8364\\'80x}") << plainParagraph("\u20ACx");
    // The skipped \b has no effect either: x comes out without bold.
    QTest::newRow("control word as fallback") << QByteArray("{\\rtf1 \\u8364\\b x}")
                                              << plainParagraph("\u20ACx");
    // The count of 3 ends with its group. Outside it one character is skipped again, or x would be
    // lost as well.
    QTest::newRow("fallback length belongs to its group")
        << QByteArray("{\\rtf1 {\\uc3}\\u8364?x}") << plainParagraph("\u20ACx");
    // Five characters are due but the group holds only one. The other four are dropped at the
    // brace, so x outside still shows.
    QTest::newRow("fallback ends at a group's end")
        << QByteArray("{\\rtf1 {\\uc5\\u8364 a}x}") << plainParagraph("\u20ACx");
    // A number outside the range gives no character, so its fallback has to stay visible; skipping
    // it would lose the character without a trace.
    QTest::newRow("unicode below -32768 shows its fallback") << QByteArray("{\\rtf1 \\u-99999?x}")
                                                             << plainParagraph("?x");
    QTest::newRow("unicode above 65535 shows its fallback") << QByteArray("{\\rtf1 \\u99999?x}")
                                                            << plainParagraph("?x");
    QTest::newRow("unicode control character shows its fallback") << QByteArray("{\\rtf1 \\u0?x}")
                                                                  << plainParagraph("?x");
    QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 a\\\\b\\{c\\}}")
                                                  << plainParagraph("a\\b{c}");
    // The input holds &amp; as plain text, so its ampersand is escaped once more. The quotation
    // mark may stay, since it stands between tags and not in an attribute.
    QTest::newRow("HTML characters are escaped") << QByteArray("{\\rtf1 <b>&amp;\"</b>}")
                                                 << plainParagraph("&lt;b&gt;&amp;amp;\"&lt;/b&gt;");
    // The escapes made of one sign are covered too: \~ gives a no-break space, \_ a no-break
    // hyphen, and the optional hyphen \- gives nothing, so x and y meet.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 \\ldblquote a\\rdblquote\\~\\emdash\\endash\\bullet\\lquote\\rquote\\_x\\-y}")
        << plainParagraph("\u201Ca\u201D\u00A0\u2014\u2013\u2022\u2018\u2019\u2011xy");
    QTest::newRow("unknown control words are ignored")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\pard\\qc\\sa200\\f0\\lang1031 a}") << plainParagraph("a");
    // A minus belongs to the control word only if a digit follows; here it is the first character
    // of the text.
    QTest::newRow("minus without digits is text") << QByteArray("{\\rtf1 \\qr-x}") << plainParagraph("-x");
    // The star skips the group with everything inside it, including the nested group whose \b the
    // reader knows.
    QTest::newRow("font table and starred groups are skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\generator Riched20;}"
                      "{\\*\\unknown {\\b x}}a}")
        << plainParagraph("a");
    QTest::newRow("other destinations are skipped")
        << QByteArray("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
                      "{\\header h}{\\footer f}{\\pict\\wmetafile8 0102ab}a}")
        << plainParagraph("a");
    // The four bytes after the blank are {}\x. They must be passed over by count, because reading
    // them as RTF would upset the group depth. After b, two more bytes go, c and d.
    QTest::newRow("binary data is skipped") << QByteArray("{\\rtf1 a{\\pict\\bin4 {}\\x}b\\bin2 cdef}")
                                            << plainParagraph("abef");
    // The count of 999 reaches past the end, so reading ends there with the text found so far.
    QTest::newRow("binary data longer than the file") << QByteArray("{\\rtf1 a\\bin999 bc}")
                                                      << plainParagraph("a");
    QTest::newRow("reading stops after the outermost group") << QByteArray("{\\rtf1 a}b{c}")
                                                             << plainParagraph("a");
    // Braces that close nothing must not take the depth below zero, or the document after them
    // would count as finished.
    QTest::newRow("closing braces before the first group") << QByteArray("}}{\\rtf1 a}")
                                                           << plainParagraph("a");
    // Without text there is not even an empty paragraph; the HTML frame is still complete.
    QTest::newRow("empty input") << QByteArray() << QString();
    QTest::newRow("empty document") << QByteArray("{\\rtf1}") << QString();
}

void TestRtfReader::rendersSubset()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(body(RtfReader::toHtml(rtf)), expected);
}

void TestRtfReader::installedPagesLeaveNoRtfInText_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &language : {QStringLiteral("GER"), QStringLiteral("ENG")}) {
        const QDir folder(QStringLiteral(":/install/tree/QZ_INIT/DIALOG/%1/helppages").arg(language));
        const QStringList pages = folder.entryList({QStringLiteral("*.rtf")}, QDir::Files);
        // A lower bound on the pages makes the test fail when the resource folder is missing or
        // nearly empty, instead of passing with few rows or none.
        QVERIFY2(pages.size() >= 10, qPrintable(folder.path()));
        for (const QString &page : pages)
            QTest::newRow(qPrintable(language + QLatin1Char('/') + page)) << folder.filePath(page);
    }
}

void TestRtfReader::installedPagesLeaveNoRtfInText()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    const QString text = textOf(RtfReader::toHtml(rtf));
    // A page that was skipped whole would leave no RTF behind either, so some text is demanded
    // first.
    QVERIFY(text.size() > 50);
    // Control words, escapes and braces of the file, or the font table's names.
    static const QRegularExpression rtfLeft(QStringLiteral("\\\\[a-z']|[{}]|Arial"));
    QVERIFY2(!text.contains(rtfLeft), qPrintable(text.left(300)));
}

void TestRtfReader::survivesDamagedInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expectedText"); // null: any text

    // The cut-off \fs has neither number nor text after it and changes nothing that shows.
    QTest::newRow("truncated in a control word") << QByteArray("{\\rtf1 ab\\par c\\fs") << QStringLiteral("abc");
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 ab\\") << QStringLiteral("ab");
    QTest::newRow("truncated in an escape") << QByteArray("{\\rtf1 ab\\'") << QStringLiteral("ab");
    QTest::newRow("truncated after unicode") << QByteArray("{\\rtf1 ab\\u8364") << QStringLiteral("ab\u20AC");
    // An empty but not null string demands that no text comes out. The QString() of the random
    // rows is null and leaves the text unchecked.
    QTest::newRow("truncated in the colour table") << QByteArray("{\\rtf1{\\colortbl;\\red9") << QString("");
    QTest::newRow("more closing braces") << QByteArray("{\\rtf1 a}}}}}}b") << QStringLiteral("a");
    QTest::newRow("more opening braces") << QByteArray("{\\rtf1 {{{{ a") << QStringLiteral(" a");
    QTest::newRow("only braces") << QByteArray("}}}{{{") << QString("");
    // The x lies deeper than the reader follows, so it is left out; the row also shows that the
    // depth does not use up the call stack.
    QTest::newRow("100000 nested groups")
        << repeated("{", 100000) + "x" + repeated("}", 100000) << QString("");
    QTest::newRow("100000 unclosed groups") << repeated("{\\b ", 100000) + "x" << QString("");
    QTest::newRow("100000 closing braces") << QByteArray("{\\rtf1 a") + repeated("}", 100000) << QStringLiteral("a");
    QTest::newRow("huge font size") << QByteArray("{\\rtf1\\fs") + repeated("9", 100000) + " x}" << QStringLiteral("x");
    QTest::newRow("huge negative number") << QByteArray("{\\rtf1\\u-") + repeated("9", 1000) + "?x}"
                                          << QStringLiteral("?x");
    // The second escape meets a backslash instead of a digit and is dropped, then the third one
    // starts afresh and leaves its g.
    QTest::newRow("bad escape") << QByteArray("{\\rtf1 \\'zz\\'\\'g}") << QStringLiteral("zzg");
    QTest::newRow("unicode -99999") << QByteArray("{\\rtf1 \\u-99999 x}") << QStringLiteral("x");
    QTest::newRow("10 MB control word") << QByteArray("{\\rtf1 \\") + repeated("a", 10 * 1024 * 1024) + " x}"
                                        << QStringLiteral("x");
    QTest::newRow("10 MB parameter") << QByteArray("{\\rtf1 \\cf") + repeated("7", 10 * 1024 * 1024) + " x}"
                                     << QStringLiteral("x");
    // The fallback takes in everything up to the closing brace, so only the euro sign is left.
    QTest::newRow("huge fallback length") << QByteArray("{\\rtf1 \\uc999999999999\\u8364 abc}")
                                          << QStringLiteral("\u20AC");
    QTest::newRow("huge binary length") << QByteArray("{\\rtf1 a\\bin99999999999999 bc}") << QStringLiteral("a");
    // A length below zero skips nothing, and the text goes on after the blank.
    QTest::newRow("negative binary length") << QByteArray("{\\rtf1 a\\bin-5 bc}") << QStringLiteral("abc");
    // The length of 14 is given because a QByteArray made from the pointer alone would end at the
    // first NUL.
    QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\\\0c}", 14) << QStringLiteral("abc");
    QTest::newRow("colour table with a million entries")
        << QByteArray("{\\rtf1{\\colortbl") + repeated(";", 1000000) + "}\\cf999999 x}" << QStringLiteral("x");
    // Five seeds for each of the two generators make ten rows of 1 MB.
    for (quint32 seed = 1; seed <= 5; ++seed) {
        QTest::newRow(qPrintable(QStringLiteral("random bytes %1").arg(seed)))
            << randomBytes(seed, 1024 * 1024) << QString();
        QTest::newRow(qPrintable(QStringLiteral("random RTF %1").arg(seed)))
            << randomRtf(seed, 1024 * 1024) << QString();
    }
}

// Whatever the input: complete HTML with balanced elements, no more than a fixed
// multiple of the input, and the text expected where the damage leaves one.
void TestRtfReader::survivesDamagedInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expectedText);
    const QString html = RtfReader::toHtml(rtf);
    QVERIFY(html.startsWith(kHtmlStart) && html.endsWith(kHtmlEnd));
    // The counts can be trusted to mean elements, since a less-than sign from the text is written
    // as &lt;.
    QCOMPARE(html.count(QLatin1String("<span")), html.count(QLatin1String("</span>")));
    QCOMPARE(html.count(QLatin1String("<p")), html.count(QLatin1String("</p>")));
    // The fixed 8192 leaves room for the frame when the input is tiny or empty; the factor of 13
    // holds for long input.
    QVERIFY2(html.size() <= 13 * rtf.size() + 8192, qPrintable(QString::number(html.size())));
    if (!expectedText.isNull())
        QCOMPARE(textOf(html), expectedText);
}

void TestRtfReader::survivesEveryTruncationOfHelpPage()
{
    const QString full = textOf(RtfReader::toHtml(kHelpPage));
    // The loop runs from the empty file up to and including the whole page.
    for (qsizetype length = 0; length <= kHelpPage.size(); ++length) {
        const QString html = RtfReader::toHtml(kHelpPage.left(length));
        QVERIFY(html.endsWith(kHtmlEnd));
        QCOMPARE(html.count(QLatin1String("<span")), html.count(QLatin1String("</span>")));
        // A shorter file shows a beginning of the page's text.
        const QString text = textOf(html);
        // This catches a cut inside an escape or a control word that would let its remains through
        // as text.
        QVERIFY2(full.startsWith(text), qPrintable(text));
    }
}

void TestRtfReader::survivesMutationsOfHelpPage()
{
    // The text is not compared, because a changed byte may rightly change it; only the frame and
    // the paragraphs have to hold.
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        const QByteArray rtf = mutated(kHelpPage, seed);
        const QString html = RtfReader::toHtml(rtf);
        QVERIFY(html.endsWith(kHtmlEnd));
        QCOMPARE(html.count(QLatin1String("<p")), html.count(QLatin1String("</p>")));
    }
}

// Groups deeper than the reader follows are skipped whole; what follows them at a
// shallower depth is read again, in the format it had before.
void TestRtfReader::skipsGroupsNestedTooDeep()
{
    // The skipped braces still have to be counted, so that b is read at the depth of a. It is bold
    // and not italic, and both letters share one span.
    const QByteArray rtf = QByteArray("{\\rtf1\\b a") + repeated("{\\i ", 100000) + "x"
                           + repeated("}", 100000) + "b}";
    QCOMPARE(body(RtfReader::toHtml(rtf)),
             QStringLiteral("<p><span style=\"font-size:12pt;font-weight:bold\">ab</span></p>"));

    // With the outer group this makes 101 levels, which are still followed; the limit must not
    // come below that.
    const QByteArray shallow = QByteArray("{\\rtf1") + repeated("{", 100) + "x" + repeated("}", 100) + "}";
    QCOMPARE(textOf(RtfReader::toHtml(shallow)), QStringLiteral("x"));
}

// A file that changes the format at every character would make the HTML many times
// its size; the markup stops at its limit and the text still comes through whole.
void TestRtfReader::markupStopsAtItsLimit()
{
    // The piece is 26 bytes long and changes the format twice for two visible characters. \plain
    // takes back all five settings, so y is in the default format.
    const QByteArray piece = "\\b\\i\\ul\\fs99\\cf1 x\\plain y";
    const QByteArray rtf = "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}" + repeated(piece, 100000) + "}";
    const QString html = RtfReader::toHtml(rtf);
    QVERIFY2(html.size() <= 9 * rtf.size() + 8192, qPrintable(QString::number(html.size())));
    // Dropped markup must not cost any text: all 200000 letters have to arrive in order.
    QCOMPARE(textOf(html), QString(QStringLiteral("xy").repeated(100000)));
    // The full format has to appear at least once, so the limit may not simply turn markup off for
    // such a file. \fs99 gives 49.5pt.
    QVERIFY(html.contains(QLatin1String(
        "<span style=\"font-size:49.5pt;font-weight:bold;font-style:italic;"
        "text-decoration:underline;color:#010203\">x</span><span style=\"font-size:12pt\">y</span>")));
    // Stopping must not leave a span open.
    QCOMPARE(html.count(QLatin1String("<span")), html.count(QLatin1String("</span>")));
}

// This main creates no application object, so the reader has to work without one.
QTEST_APPLESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
