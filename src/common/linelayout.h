#pragma once

#include "fileproblem.h"
#include "linefilereader.h"
#include "linefilewriter.h"
#include "memberref.h"
#include "trackedlinereader.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace tarvin {

// How a line of a position-based file is written (the forms of LineFileWriter).
enum class WriteForm {
    Text,         // P: unchanged
    QuotedNumber, // Q: the number between double quotes
    Integer,      // N: bare
    BareNumber,   // F: bare
    QuotedText,   // T: the text between double quotes
};

// How the same line is read (the steps of LineFileReader).
enum class ReadStep {
    SkipLine,   // L
    Line,       // LT
    QuotedLine, // LQ
    Item,       // I, I16, I32 or IT, as the member's type says
    SkipItem,   // I, the value dropped
    None,       // the line is not read at all
};

// One line of a file layout: how it is written, how it is read and the member it
// holds. A line without a member (a heading) writes its fixed text.
template<typename Record>
struct LayoutLine
{
    WriteForm form = WriteForm::Text;
    ReadStep step = ReadStep::SkipLine;
    MemberAccess<Record> member;
    std::function<QString(const Record &)> fixedText;
    bool trimBlanks = false; // leading and trailing blanks of the value are not written
    // Gives the member the value the file must hold; it stays in the record.
    std::function<void(Record &)> beforeWrite;
    // Corrects a value just read; not called when the step failed.
    std::function<void(Record &)> adjustRead;
    // Called after the step whether it succeeded or not, even for a missing file.
    std::function<void(Record &)> afterRead;
};

namespace LineLayoutStep {

// Writes one line; every line stays one line, so a line break in a text becomes a blank.
void write(LineFileWriter &writer, WriteForm form, QString text, bool trimBlanks);
// Performs one read step into the member; the steps that drop their value take none.
bool read(LineFileReader &reader, ReadStep step, const std::optional<MemberRef> &member);

} // namespace LineLayoutStep

// A position-based text file described once, line by line, so that its reader and
// its writer cannot drift apart.
template<typename Record>
class LineLayout
{
public:
    // A group of lines whose number the record gives when the group is reached:
    // when reading, after the lines before it have been read.
    struct Repeat
    {
        std::function<int(const Record &)> count;
        std::vector<LayoutLine<Record>> lines;
        LayoutLine<Record> beyond; // every line past those
    };

    // The line as added, for setting its hooks; valid until the next line is added.
    LayoutLine<Record> &add(LayoutLine<Record> line)
    {
        return std::get<LayoutLine<Record>>(m_entries.emplace_back(std::move(line)));
    }
    void addRepeat(Repeat repeat) { m_entries.emplace_back(std::move(repeat)); }

    // The whole file; the values the file must hold are assigned into the record first.
    QByteArray write(Record &record) const
    {
        LineFileWriter writer;
        forEachLine(record, [&](const LayoutLine<Record> &line) {
            if (line.beforeWrite)
                line.beforeWrite(record);
            const QString text = line.member ? MemberText(line.member.cref(record))
                                             : line.fixedText(record);
            LineLayoutStep::write(writer, line.form, text, line.trimBlanks);
        });
        return writer.bytes();
    }

    // Every step is attempted once; a step that fails leaves its member unchanged
    // and the reading goes on, so a short or missing file changes only what it holds.
    // The problems name the file by path.
    ReadProblems read(const QByteArray &windows1252Bytes, const QString &path, Record &record) const
    {
        TrackedLineReader reader(windows1252Bytes, path);
        forEachLine(record, [&](const LayoutLine<Record> &line) {
            std::optional<MemberRef> member;
            if (line.member)
                member = line.member.ref(record);
            const bool read = reader.step([&](LineFileReader &lines) {
                return LineLayoutStep::read(lines, line.step, member);
            });
            if (read && line.adjustRead)
                line.adjustRead(record);
            if (line.afterRead)
                line.afterRead(record);
        });
        return reader.problems();
    }

private:
    using Entry = std::variant<LayoutLine<Record>, Repeat>;

    template<typename Visit>
    void forEachLine(const Record &record, Visit visit) const
    {
        for (const Entry &entry : m_entries) {
            if (const auto *line = std::get_if<LayoutLine<Record>>(&entry)) {
                visit(*line);
                continue;
            }
            const Repeat &repeat = std::get<Repeat>(entry);
            const int count = repeat.count(record);
            for (int index = 0; index < count; ++index)
                visit(size_t(index) < repeat.lines.size() ? repeat.lines[size_t(index)] : repeat.beyond);
        }
    }

    std::vector<Entry> m_entries;
};

} // namespace tarvin
