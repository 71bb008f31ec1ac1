/*
 * Translates header code into lines of formatted segments in one pass from left to right. Plain
 * characters collect until a code arrives; they then become a segment in the format that applied
 * before it. Page numbers stay open as marked segments and are filled in when a line's text is
 * asked for, so one parsed header serves every page.
 */
#include "pageheader.h"

namespace tarvin {

// Reads a view of the code, which must outlive the parser; parse() runs it while its argument is
// alive.
class PageHeader::Parser
{
public:
    explicit Parser(QStringView code) : m_code(code) {}

    QList<HeaderLine> run()
    {
        // Each step consumes at least one character, so the loop ends. The closing endLine adds
        // the line no /n has ended; "a/n" therefore gives two lines, the second empty.
        while (m_at < m_code.size())
            step();
        endLine();
        return m_lines;
    }

private:
    void step()
    {
        if (m_code[m_at] != QLatin1Char('/')) {
            m_text += m_code[m_at++];
            return;
        }
        // A doubled slash is consumed as a pair, so "//n" prints "/n" and starts no line. Codes
        // need no delimiter after them: "/left" is read as /l followed by "eft".
        const QStringView rest = m_code.mid(m_at);
        if (rest.startsWith(u"//"))
            appendText(u"/", 2);
        else if (rest.startsWith(u"/fn"))
            takeQuoted([this](QString value) { m_font = value; });
        else if (rest.startsWith(u"/fz"))
            takeQuoted([this](QString value) { setPointSize(value); });
        else if (rest.startsWith(u"/fb1"))
            switchTo([this] { m_bold = true; }, 4);
        else if (rest.startsWith(u"/l"))
            switchTo([this] { m_alignment = HeaderAlignment::Left; }, 2);
        else if (rest.startsWith(u"/r"))
            switchTo([this] { m_alignment = HeaderAlignment::Right; }, 2);
        else if (rest.startsWith(u"/p"))
            switchTo([this] { addSegment(QString(), true); }, 2);
        else if (rest.startsWith(u"/n"))
            switchTo([this] { endLine(); }, 2);
        else
            appendText(u"/", 1);
    }

    void appendText(QStringView text, int consumed)
    {
        m_text += text;
        m_at += consumed;
    }

    // A code with a value in double quotes; without them the characters print.
    template<typename Apply>
    void takeQuoted(Apply apply)
    {
        // For /fn"Arial" at position 0 the quotes are at 3 and 9, the value is the five characters
        // between, and ten characters are consumed.
        const qsizetype open = m_at + 3;
        const qsizetype close = open < m_code.size() && m_code[open] == QLatin1Char('"')
                                    ? m_code.indexOf(QLatin1Char('"'), open + 1)
                                    : -1;
        // Only the slash is consumed, so codes further on in the text still take effect.
        if (close < 0) {
            appendText(u"/", 1);
            return;
        }
        const QString value = m_code.mid(open + 1, close - open - 1).toString();
        switchTo([&] { apply(value); }, int(close + 1 - m_at));
    }

    template<typename Change>
    void switchTo(Change change, int consumed)
    {
        // Text before the code must be stored first, or it would take on the new format: in
        // "a/fb1b" only the "b" is bold.
        flush();
        change();
        m_at += consumed;
    }

    void setPointSize(const QString &value)
    {
        bool ok = false;
        const int size = value.trimmed().toInt(&ok);
        // A size that is no positive whole number leaves the previous one in force, though the
        // code itself does not print.
        if (ok && size > 0)
            m_pointSize = size;
    }

    void flush()
    {
        // Codes directly after one another produce no empty segments.
        if (!m_text.isEmpty())
            addSegment(m_text, false);
        m_text.clear();
    }

    void addSegment(const QString &text, bool pageNumber)
    {
        m_line.segments.append({text, pageNumber, m_font, m_pointSize, m_bold, m_alignment});
    }

    void endLine()
    {
        flush();
        // Taken after the flush and before the reset; font and size are not reset, which carries
        // them to the next line.
        m_line.font = m_font;
        m_line.pointSize = m_pointSize;
        m_lines.append(m_line);
        m_line = {};
        m_bold = false;
        m_alignment = HeaderAlignment::Left;
    }

    QStringView m_code;
    qsizetype m_at = 0;
    QString m_text;
    QString m_font = PageHeader::defaultFont();
    int m_pointSize = PageHeader::kDefaultPointSize;
    bool m_bold = false;
    HeaderAlignment m_alignment = HeaderAlignment::Left;
    HeaderLine m_line;
    QList<HeaderLine> m_lines;
};

PageHeader PageHeader::parse(QStringView code)
{
    PageHeader header;
    // Empty code gives no lines at all, where the parser would return one empty line.
    if (!code.isEmpty())
        header.m_lines = Parser(code).run();
    return header;
}

// Needed for text that may contain slashes: "km/l" would otherwise lose its "/l" to the alignment
// code.
QString PageHeader::literal(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('/'), QLatin1String("//"));
}

QString PageHeader::segmentText(const HeaderSegment &segment, int page)
{
    return segment.pageNumber ? QString::number(page) : segment.text;
}

// Segments keep their order within a side: "a/rb/lc" gives "ac" on the left and "b" on the right.
QString PageHeader::sideText(const HeaderLine &line, HeaderAlignment side, int page)
{
    QString text;
    for (const HeaderSegment &segment : line.segments) {
        if (segment.alignment == side)
            text += segmentText(segment, page);
    }
    return text;
}

} // namespace tarvin
