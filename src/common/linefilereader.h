#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

// Reads the position-based text files of the suite step by step. Every step starts
// where the previous one ended. A step that fails (end of file, a number out of its
// type's range) leaves its target unchanged and returns false; the caller simply
// goes on with the next step, so a short file leaves the tail's members as they were.
class LineFileReader
{
public:
    explicit LineFileReader(const QByteArray &windows1252Bytes);

    bool atEnd() const { return m_pos >= m_text.size(); }

    // L: the line is read and dropped.
    bool skipLine();
    // LT: the whole line, unchanged.
    bool readLine(QString &target);
    // LQ: the whole line without one leading and one trailing double quote.
    bool readQuotedLine(QString &target);

    // One comma- and quote-delimited item, as the suite's list-writing statement
    // writes it; valid while the reader lives. Empty at the end of the file.
    std::optional<QStringView> nextItem();
    bool skipItem();
    // IT: the item as text.
    bool readItemText(QString &target);
    // I: the item through the locale-independent prefix parser.
    bool readNumber(double &target);
    bool readSingle(float &target);
    // I16 / I32 (and IN16 / IN32, which give the same result): the number rounded
    // to the nearest integer, halves to even; out of range fails.
    bool readInt16(qint16 &target);
    bool readInt32(qint32 &target);

private:
    bool nextIs(QChar c) const;
    std::optional<QStringView> nextLine();
    std::optional<double> nextNumber();
    void skipLineEnd();

    const QString m_text;
    qsizetype m_pos = 0;
};

} // namespace tarvin
