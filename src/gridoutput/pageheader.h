#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace tarvin {

enum class HeaderAlignment { Left, Right };

// A run of header text in one font and on one side of its line. A page-number
// segment stands for the number of the page it is printed on.
struct HeaderSegment
{
    QString text;
    bool pageNumber = false;
    QString font;
    int pointSize = 0;
    bool bold = false;
    HeaderAlignment alignment = HeaderAlignment::Left;

    bool operator==(const HeaderSegment &) const = default;
};

struct HeaderLine
{
    QList<HeaderSegment> segments;
    // The font in effect at the end of the line; it sizes a line without text.
    QString font;
    int pointSize = 0;
};

// A page header written in the header code language of the grids:
//   /fn"name"  font          /fz"size"  point size      /fb1  bold
//   /l  left-aligned text    /r  right-aligned text      /p    page number
//   /n  new line             //  one slash
// Every other character prints as it is, blanks included. Font and size carry on
// to the next line; a new line starts left-aligned and not bold.
class PageHeader
{
public:
    static constexpr int kDefaultPointSize = 10;
    static QString defaultFont() { return QStringLiteral("Arial"); }

    static PageHeader parse(QStringView code);
    // Text written into a header as it is: every slash doubled.
    static QString literal(const QString &text);

    const QList<HeaderLine> &lines() const { return m_lines; }
    // The segments of one side of a line joined, with page in place of /p.
    static QString sideText(const HeaderLine &line, HeaderAlignment side, int page);
    static QString segmentText(const HeaderSegment &segment, int page);

private:
    class Parser;
    QList<HeaderLine> m_lines;
};

} // namespace tarvin
