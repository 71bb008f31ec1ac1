#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace tarvin {

// Turns the rich text of a help page into HTML for a rich-text view.
//
// Understood: groups, the colour table, \par \line \tab, \b \i \ul \ulnone \plain
// \fs \cf, \'hh (Windows-1252, as every text of the suite), \uN with \ucN, the
// escaped \\ \{ \} and a few special characters. The font table, \*-groups and the
// other destinations that hold no text of the page are skipped; every other
// control word is ignored. Reading stops where the outermost group closes.
//
// Help pages are files of the installation that anyone may have edited or damaged,
// so the reader takes any bytes: nesting deeper than a fixed limit is skipped
// instead of followed, numbers saturate, font sizes are kept within what the view
// can lay out, and the HTML stays within a fixed multiple of the input's size.
class RtfReader
{
public:
    static QString toHtml(QByteArrayView rtf);

private:
    struct CharFormat
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int halfPoints = 24;
        int colourIndex = 0;
        bool operator==(const CharFormat &) const = default;
    };
    enum class Destination { Text, ColourTable, Skipped };
    struct Group
    {
        CharFormat format;
        Destination destination = Destination::Text;
        int fallbackLength = 1; // \ucN
    };

    explicit RtfReader(QByteArrayView rtf);

    void read();
    void openGroup();
    void closeGroup();
    void readTextRun();
    void readControl();
    void readHexEscape();
    void readControlWord();
    int readParameter(bool &present);
    void controlSymbol(char symbol);
    void controlWord(QByteArrayView name, bool hasParameter, int parameter);
    bool groupStateWord(QByteArrayView name, bool hasParameter, int parameter);
    void textWord(QByteArrayView name);
    bool destinationWord(QByteArrayView name);
    void colourWord(QByteArrayView name, int parameter);
    void unicodeCharacter(int parameter);
    bool skipFallback();

    void addColour();
    void writeText(const QString &text);
    void writeCharacter(QChar c);
    void writeParagraphEnd();
    void writeLineBreak();
    void openRun();
    bool openParagraph();
    void closeSpan();
    void closeParagraph();
    bool writeMarkup(const QString &markup);
    QString css(const CharFormat &format) const;
    QString finish();

    Group &group() { return m_groups.back(); }
    Destination destination() const;
    bool atEnd() const { return m_pos >= m_rtf.size(); }

    QByteArrayView m_rtf;
    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    qsizetype m_ignoredDepth = 0; // groups opened beyond the nesting limit
    bool m_finished = false;
    int m_fallbackToSkip = 0;

    std::vector<quint32> m_colours; // 0xRRGGBB, or kAutoColour
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;

    QString m_html;
    qsizetype m_markupLimit = 0;
    bool m_paragraphOpen = false;
    bool m_spanOpen = false;
    CharFormat m_spanFormat;
    QString m_spanStyle;
};

} // namespace tarvin
