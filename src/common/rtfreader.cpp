/*
 * Turns RTF bytes into one HTML page in a single forward pass. The main loop splits the input into
 * braces, controls and text runs, and finish closes what is still open. A stack of group states
 * carries the character format, the destination and the fallback length: an opening brace copies
 * the top state and a closing brace drops it, so a change ends with its group. Text reaches the
 * page only while the destination is Text, and paragraphs and spans are opened only when a
 * character needs them. Limits on depth and markup keep memory in proportion to the input.
 */
#include "rtfreader.h"

#include "windows1252.h"

#include <algorithm>

namespace tarvin {
namespace {

// Help pages nest a few groups deep; anything nested deeper is skipped whole, so
// that the group stack stays small whatever the file holds.
constexpr size_t kMaxDepth = 200;
// Markup stops (text goes on unformatted) when the HTML reaches this many characters
// per input byte plus the allowance; text adds at most five characters per byte.
constexpr qsizetype kMarkupPerInputByte = 8;
// Gives short files room for their tags: 100 bytes of input allow 8 * 100 + 4096 = 4896
// characters.
constexpr qsizetype kMarkupAllowance = 4096;
// Leaves room in an int, so that a parameter can be negated or have 0x10000 added without
// overflow.
constexpr int kParameterLimit = 1 << 30;
// Word's range of font sizes, in half points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// Lies above 0xFFFFFF, so no mix of red, green and blue can equal it.
constexpr quint32 kAutoColour = 0xFFFFFFFF;

// The pre-wrap style keeps tabs and repeated blanks, which HTML would otherwise fold into one.
const QString kHtmlStart = QStringLiteral(
    "<html><head><style>p{margin:0;white-space:pre-wrap}</style></head><body>");
const QString kHtmlEnd = QStringLiteral("</body></html>");

// Destinations that hold no text of the page.
const QByteArrayView kSkippedDestinations[] = {
    "fonttbl", "stylesheet", "info", "pict", "object", "nonshppict", "header", "headerl",
    "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
    "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "xmlnstbl", "generator",
    "themedata", "colorschememapping", "latentstyles", "datastore", "fldinst"};

// Characters that editors such as WordPad write as control words.
struct SpecialCharacter
{
    QByteArrayView word;
    char16_t character;
};
const SpecialCharacter kSpecialCharacters[] = {
    {"tab", u'\t'},         {"emdash", u'\u2014'},    {"endash", u'\u2013'},
    {"bullet", u'\u2022'},  {"lquote", u'\u2018'},    {"rquote", u'\u2019'},
    {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit in either case, or -1 for any other character, which ends a hex
// escape.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Odd counts give a half: 23 half points are "11.5pt", 24 are "12pt".
QString pointSize(int halfPoints)
{
    return QString::number(halfPoints / 2) + (halfPoints % 2 ? QLatin1String(".5pt") : QLatin1String("pt"));
}

// Bytes that end a run of text; control bytes (line ends among them) are no text.
bool endsTextRun(char c)
{
    return c == '{' || c == '}' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

} // namespace

QString RtfReader::toHtml(QByteArrayView rtf)
{
    RtfReader reader(rtf);
    reader.read();
    return reader.finish();
}

// The stack starts with one base group that closeGroup never removes, so there is a current group
// even in a file without braces.
RtfReader::RtfReader(QByteArrayView rtf)
    : m_rtf(rtf), m_groups(1), m_html(kHtmlStart),
      m_markupLimit(kMarkupPerInputByte * rtf.size() + kMarkupAllowance)
{
}

void RtfReader::read()
{
    // Each turn consumes at least one byte, so the loop ends. Bytes after the brace that closes
    // the outermost group are not read.
    while (!atEnd() && !m_finished) {
        switch (m_rtf[m_pos]) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            ++m_pos;
            readControl();
            break;
        default:
            readTextRun();
            break;
        }
    }
}

void RtfReader::openGroup()
{
    // A brace ends a pending fallback, so characters beyond it are not swallowed.
    m_fallbackToSkip = 0;
    // Inside an ignored group, braces are only counted, so that the matching closing brace is
    // found without storing any state.
    if (m_ignoredDepth > 0 || m_groups.size() >= kMaxDepth) {
        ++m_ignoredDepth;
        return;
    }
    m_groups.push_back(m_groups.back());
}

void RtfReader::closeGroup()
{
    m_fallbackToSkip = 0;
    if (m_ignoredDepth > 0) {
        --m_ignoredDepth;
        return;
    }
    if (m_groups.size() == 1)
        return; // a closing brace without an opening one
    m_groups.pop_back();
    m_finished = m_groups.size() == 1;
}

void RtfReader::readTextRun()
{
    const qsizetype start = m_pos;
    while (!atEnd() && !endsTextRun(m_rtf[m_pos]))
        ++m_pos;
    // The run is empty only at a control byte such as a line end; without this step the main loop
    // would stay on it for ever.
    if (m_pos == start) {
        ++m_pos;
        return;
    }
    QByteArrayView run = m_rtf.sliced(start, m_pos - start);
    const qsizetype skipped = std::min<qsizetype>(m_fallbackToSkip, run.size());
    m_fallbackToSkip -= int(skipped);
    run = run.sliced(skipped);
    if (destination() == Destination::Text) {
        writeText(Windows1252::decode(run));
    } else if (destination() == Destination::ColourTable) {
        // Each semicolon ends one entry of the colour table; other text in the table means
        // nothing.
        for (qsizetype i = run.count(';'); i > 0; --i)
            addColour();
    }
}

void RtfReader::readControl()
{
    if (atEnd())
        return;
    const char c = m_rtf[m_pos];
    if (isLetter(c)) {
        readControlWord();
        return;
    }
    ++m_pos;
    if (c == '\'')
        readHexEscape();
    else
        controlSymbol(c);
}

void RtfReader::readHexEscape()
{
    int value = 0;
    int digits = 0;
    for (; digits < 2 && !atEnd() && hexValue(m_rtf[m_pos]) >= 0; ++digits)
        value = value * 16 + hexValue(m_rtf[m_pos++]);
    // The escape counts as one fallback character, so skipFallback must come first in the test.
    // Its digits were read before, or they would show up as text. For \'e4 the value is 14 * 16 +
    // 4 = 228.
    if (skipFallback() || digits < 2 || destination() != Destination::Text)
        return;
    const char byte = char(value);
    writeText(Windows1252::decode(QByteArrayView(&byte, 1)));
}

void RtfReader::readControlWord()
{
    const qsizetype start = m_pos;
    while (!atEnd() && isLetter(m_rtf[m_pos]))
        ++m_pos;
    const QByteArrayView name = m_rtf.sliced(start, m_pos - start);
    bool hasParameter = false;
    const int parameter = readParameter(hasParameter);
    // One blank after a control word belongs to the word; a second one is text.
    if (!atEnd() && m_rtf[m_pos] == ' ')
        ++m_pos;
    controlWord(name, hasParameter, parameter);
}

int RtfReader::readParameter(bool &present)
{
    // A minus belongs to the parameter only when a digit follows; otherwise it stays in the input
    // as text.
    const bool negative = m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '-' && isDigit(m_rtf[m_pos + 1]);
    if (negative)
        ++m_pos;
    qint64 value = 0;
    present = false;
    for (; !atEnd() && isDigit(m_rtf[m_pos]); ++m_pos) {
        // Limited at each digit, so that digits without end cannot overflow the value.
        value = std::min<qint64>(value * 10 + (m_rtf[m_pos] - '0'), kParameterLimit);
        present = true;
    }
    return int(negative ? -value : value);
}

void RtfReader::controlSymbol(char symbol)
{
    if (skipFallback() || destination() == Destination::Skipped)
        return;
    // Marks a group that readers may skip when they do not know its destination. Here it is
    // skipped in any case: controlWord ignores the words that follow, so none of them can bring
    // the text back.
    if (symbol == '*') {
        group().destination = Destination::Skipped;
        return;
    }
    if (destination() != Destination::Text)
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        writeCharacter(QLatin1Char(symbol));
        break;
    case '~':
        writeCharacter(QChar(0x00A0));
        break;
    case '_':
        writeCharacter(QChar(0x2011));
        break;
    // Before CR LF this gives one paragraph end, not two: the LF left over is a control byte,
    // which readTextRun steps over.
    case '\r':
    case '\n':
        writeParagraphEnd();
        break;
    default:
        break; // \- (an optional hyphen) and unknown symbols show nothing
    }
}

void RtfReader::controlWord(QByteArrayView name, bool hasParameter, int parameter)
{
    // Comes before the tests for fallback and skipped groups, because the data must be jumped over
    // inside pictures too: a brace byte in it would upset the group count. The clamp keeps the
    // position within the input.
    if (name == "bin") {
        // Binary data follows, as many bytes as the parameter says; it is no text.
        m_pos += std::clamp<qsizetype>(parameter, 0, m_rtf.size() - m_pos);
        return;
    }
    // A whole control word, with its parameter, uses up one fallback character.
    if (skipFallback() || destination() == Destination::Skipped)
        return;
    if (destination() == Destination::ColourTable) {
        colourWord(name, parameter);
        return;
    }
    if (destinationWord(name) || groupStateWord(name, hasParameter, parameter))
        return;
    if (name == "u") {
        if (hasParameter)
            unicodeCharacter(parameter);
        return;
    }
    textWord(name);
}

bool RtfReader::groupStateWord(QByteArrayView name, bool hasParameter, int parameter)
{
    CharFormat &format = group().format;
    // A switch word is on without a parameter, so \b and \b1 turn bold on and \b0 turns it off.
    const bool on = !hasParameter || parameter != 0;
    if (name == "b")
        format.bold = on;
    else if (name == "i")
        format.italic = on;
    else if (name == "ul")
        format.underline = on;
    else if (name == "ulnone")
        format.underline = false;
    else if (name == "plain")
        format = CharFormat();
    else if (name == "fs")
        format.halfPoints = hasParameter ? std::clamp(parameter, kMinHalfPoints, kMaxHalfPoints)
                                         : CharFormat().halfPoints;
    else if (name == "cf")
        format.colourIndex = parameter;
    else if (name == "uc")
        group().fallbackLength = std::max(0, parameter);
    else
        return false;
    return true;
}

void RtfReader::textWord(QByteArrayView name)
{
    if (name == "par") {
        writeParagraphEnd();
        return;
    }
    if (name == "line") {
        writeLineBreak();
        return;
    }
    // A word that is not in the table matches nothing and leaves no trace in the page.
    for (const SpecialCharacter &special : kSpecialCharacters) {
        if (name == special.word)
            writeCharacter(QChar(special.character));
    }
}

// Changes the current group only, so the enclosing group's destination applies again after the
// closing brace.
bool RtfReader::destinationWord(QByteArrayView name)
{
    if (name == "colortbl") {
        group().destination = Destination::ColourTable;
        return true;
    }
    if (std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), name)
        == std::end(kSkippedDestinations))
        return false;
    group().destination = Destination::Skipped;
    return true;
}

void RtfReader::colourWord(QByteArrayView name, int parameter)
{
    // Keeps each part within one byte, so that the parts cannot run into each other when addColour
    // shifts them together.
    const int value = std::clamp(parameter, 0, 255);
    if (name == "red")
        m_red = value;
    else if (name == "green")
        m_green = value;
    else if (name == "blue")
        m_blue = value;
    else
        return;
    // Tells black, given as three zeros, from an entry without any parts, which is the automatic
    // colour.
    m_colourGiven = true;
}

void RtfReader::unicodeCharacter(int parameter)
{
    // The parameter is a signed 16-bit number; a value outside that range, or a
    // control character, is no character to show, so the fallback shows instead.
    const int unit = parameter < 0 ? parameter + 0x10000 : parameter;
    if (unit < 0x20 || unit > 0xFFFF)
        return;
    writeCharacter(QChar(char16_t(unit)));
    // Set only once the character has been written; after an early return it stays 0 and the
    // fallback is shown.
    m_fallbackToSkip = group().fallbackLength;
}

// Uses up one pending fallback character and tells the caller to drop its item. Text runs do their
// own counting, as they can use up several at once.
bool RtfReader::skipFallback()
{
    if (m_fallbackToSkip == 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

void RtfReader::addColour()
{
    // Red 255, green 128 and blue 0 give 0xFF8000. The parts are then reset, so that one left out
    // of the next entry counts as 0.
    m_colours.push_back(m_colourGiven ? quint32(m_red << 16 | m_green << 8 | m_blue) : kAutoColour);
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

void RtfReader::writeText(const QString &text)
{
    for (const QChar c : text)
        writeCharacter(c);
}

void RtfReader::writeCharacter(QChar c)
{
    if (c.unicode() < 0x20 && c != u'\t')
        return;
    // Must come before the character is added, so that its paragraph and span are open around it.
    openRun();
    switch (c.unicode()) {
    case u'&':
        m_html += QLatin1String("&amp;");
        break;
    case u'<':
        m_html += QLatin1String("&lt;");
        break;
    case u'>':
        m_html += QLatin1String("&gt;");
        break;
    default:
        m_html += c;
        break;
    }
}

void RtfReader::writeParagraphEnd()
{
    // Only closes: the next paragraph opens with its first character, so a \par at the end of the
    // text adds no empty line, while a second \par in a row does.
    if (m_paragraphOpen) {
        closeParagraph();
        return;
    }
    // An empty paragraph keeps its line, as high as the current font makes it.
    writeMarkup(QStringLiteral("<p style=\"-qt-paragraph-type:empty;font-size:%1\"></p>")
                    .arg(pointSize(group().format.halfPoints)));
}

void RtfReader::writeLineBreak()
{
    if (m_paragraphOpen || openParagraph())
        writeMarkup(QStringLiteral("<br>"));
}

void RtfReader::openRun()
{
    const CharFormat &format = group().format;
    // The first test is the short way for a character formatted like the one before. The second
    // opens a paragraph when needed and, if the markup limit refuses it, lets the text go on
    // without tags. A span is therefore open only inside an open paragraph.
    if ((m_spanOpen && m_spanFormat == format) || (!m_paragraphOpen && !openParagraph()))
        return;
    // Formats that look the same (two automatic colours) share one span.
    const QString style = css(format);
    if (!m_spanOpen || style != m_spanStyle) {
        closeSpan();
        // When the limit refuses the tag, no span counts as open, so closeSpan adds no end tag
        // without a start.
        m_spanOpen = writeMarkup(QStringLiteral("<span style=\"%1\">").arg(style));
        m_spanStyle = style;
    }
    m_spanFormat = format;
}

bool RtfReader::openParagraph()
{
    m_paragraphOpen = writeMarkup(QStringLiteral("<p>"));
    return m_paragraphOpen;
}

// End tags bypass writeMarkup, because a tag that was opened must be closed even when the limit is
// reached.
void RtfReader::closeSpan()
{
    if (m_spanOpen)
        m_html += QLatin1String("</span>");
    m_spanOpen = false;
}

void RtfReader::closeParagraph()
{
    closeSpan();
    if (m_paragraphOpen)
        m_html += QLatin1String("</p>");
    m_paragraphOpen = false;
}

// Adds the whole piece or nothing, so no tag is cut in half; callers use the result to record
// whether their tag is open.
bool RtfReader::writeMarkup(const QString &markup)
{
    if (m_html.size() + markup.size() > m_markupLimit)
        return false;
    m_html += markup;
    return true;
}

QString RtfReader::css(const CharFormat &format) const
{
    QString style = QStringLiteral("font-size:") + pointSize(format.halfPoints);
    if (format.bold)
        style += QLatin1String(";font-weight:bold");
    if (format.italic)
        style += QLatin1String(";font-style:italic");
    if (format.underline)
        style += QLatin1String(";text-decoration:underline");
    // The index comes unchecked from \cf, so it is tested here; one outside the table, or an
    // automatic entry, leaves the colour out.
    if (format.colourIndex >= 0 && size_t(format.colourIndex) < m_colours.size()
        && m_colours[format.colourIndex] != kAutoColour) {
        // Padded to six digits, as CSS needs: 0x0000FF becomes "0000ff".
        style += QStringLiteral(";color:#%1").arg(m_colours[format.colourIndex], 6, 16, QLatin1Char('0'));
    }
    return style;
}

QString RtfReader::finish()
{
    // Input that ends early can leave a paragraph or span open; closing both keeps the page
    // complete.
    closeParagraph();
    m_html += kHtmlEnd;
    return m_html;
}

// An ignored group has no state of its own on the stack, whose top still belongs to an enclosing
// group, so the count is asked first.
RtfReader::Destination RtfReader::destination() const
{
    return m_ignoredDepth > 0 ? Destination::Skipped : m_groups.back().destination;
}

} // namespace tarvin
