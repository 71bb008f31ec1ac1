/*
 * Checks LineLayout, which describes a file line by line and uses that one description both to
 * write a record and to read it back. The small record Toy and the functions value and heading
 * keep the layouts short. The tests go through the written forms, the reading steps, the problems
 * reported for values that could not be taken, a repeated block whose length comes from the
 * record, and the hooks that run around writing and reading.
 */
#include "common/indexedarray.h"
#include "common/linelayout.h"

#include <QTest>

using namespace tarvin;

namespace {

// Has a member of each type that the layouts bind to. In the counted layout, after follows the
// repeated block, so its value tells whether the block used up the right number of lines.
struct Toy
{
    double number = 0;
    float single = 0;
    qint16 count = 0;
    qint32 big = 0;
    QString text;
    NumberOrText mixed;
    IndexedArray<QString, 1, 3> items;
    double after = 0;
};

using Line = LayoutLine<Toy>;

// Form and step are set independently, so a line can be written in one way and read in another.
// The accessors are generic lambdas, so one lambda can yield a pointer into a const record as well
// as into a changeable one.
template<typename Accessor>
Line value(WriteForm form, ReadStep step, Accessor accessor)
{
    Line line;
    line.form = form;
    line.step = step;
    line.member = MakeMemberAccess<Toy>(accessor);
    return line;
}

// A line without a member: writing asks fixedText, which ignores the record here. The text is
// captured by value because the line outlives this call. With the default step, reading passes
// over the line whatever it says.
Line heading(const QString &text, ReadStep step = ReadStep::SkipLine)
{
    Line line;
    line.step = step;
    line.fixedText = [text](const Toy &) { return text; };
    return line;
}

// A heading, a count, that many items (beyond the record's three: read and
// dropped), then one number after them.
LineLayout<Toy> countedLayout()
{
    LineLayout<Toy> layout;
    layout.add(heading("-- items"));
    // The count has to come before the block, since the block takes its length from toy.count at
    // the moment it is reached.
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.count; }));
    std::vector<Line> items;
    // The index is captured by value because the lambdas run long after the loop has ended.
    for (int i = 1; i <= 3; ++i)
        items.push_back(value(WriteForm::Text, ReadStep::QuotedLine, [i](auto &toy) { return &toy.items[i]; }));
    // The last argument is the line used for entries beyond the three listed ones: with a count of
    // 5, the fourth and fifth lines are skipped through it, so reading goes on at the right place.
    layout.addRepeat({[](const Toy &toy) { return int(toy.count); }, std::move(items), heading(QString())});
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.after; }));
    return layout;
}

// join puts line ends just between the lines, so the last one gets its own here.
QByteArray crlf(const QStringList &lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

} // namespace

class TestLineLayout : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryForm();
    void readsEveryStep();
    void failedStepsAreNoted();
    void repeatTakesItsCountFromTheRecord_data();
    void repeatTakesItsCountFromTheRecord();
    void repeatIsWrittenFromTheRecord();
    void hooks();
};

void TestLineLayout::writesEveryForm()
{
    LineLayout<Toy> layout;
    layout.add(heading("-- heading"));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.number; }));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.single; }));
    layout.add(value(WriteForm::Integer, ReadStep::Item, [](auto &toy) { return &toy.count; }));
    layout.add(value(WriteForm::BareNumber, ReadStep::Item, [](auto &toy) { return &toy.big; }));
    layout.add(value(WriteForm::QuotedText, ReadStep::Item, [](auto &toy) { return &toy.text; }));
    layout.add(value(WriteForm::Text, ReadStep::QuotedLine, [](auto &toy) { return &toy.mixed; }));
    // add returns the stored line, so options can be set on it directly. With trimBlanks, "  Grün
    // € " is written without its outer blanks.
    layout.add(value(WriteForm::QuotedText, ReadStep::QuotedLine, [](auto &toy) { return &toy.items[1]; }))
        .trimBlanks = true;
    layout.add(value(WriteForm::Text, ReadStep::Line, [](auto &toy) { return &toy.items[2]; }));

    Toy toy;
    toy.number = -0.5;
    // Written as .1, so the member's single precision is respected; as a double, 0.1f would show
    // further digits.
    toy.single = 0.1f;
    toy.count = -3;
    toy.big = 70000;
    toy.text = "a, \"b\"";
    // A number held in a NumberOrText is written as number text, here 1E+16.
    toy.mixed = 1e16;
    toy.items[1] = "  Grün € ";
    toy.items[2] = "zwei\r\nZeilen\nhier";
    QCOMPARE(layout.write(toy), QByteArray("-- heading\r\n\"-.5\"\r\n\".1\"\r\n-3\r\n70000\r\n\"a, \"b\"\"\r\n"
                                           "1E+16\r\n\"Gr\xFCn \x80\"\r\nzwei Zeilen hier\r\n"));
}

void TestLineLayout::readsEveryStep()
{
    LineLayout<Toy> layout;
    layout.add(heading("-- heading"));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.number; }));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.single; }));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.count; }));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.big; }));
    layout.add(value(WriteForm::QuotedText, ReadStep::Item, [](auto &toy) { return &toy.text; }));
    layout.add(value(WriteForm::Text, ReadStep::QuotedLine, [](auto &toy) { return &toy.mixed; }));
    layout.add(value(WriteForm::Text, ReadStep::Line, [](auto &toy) { return &toy.items[1]; }));
    // SkipItem passes over the "3" without storing it, so toy.after stays 9.
    layout.add(value(WriteForm::QuotedNumber, ReadStep::SkipItem, [](auto &toy) { return &toy.after; }));
    // With ReadStep::None the line takes nothing from the input. The data below has no such line,
    // and still no problem is reported.
    layout.add(heading("-- end", ReadStep::None));

    Toy toy;
    // Starts as a number, so that the test shows the text a"b replacing it together with the type
    // held.
    toy.mixed = 5.0;
    toy.after = 9;
    // 2.5 goes to the 16-bit count as 2, and -7.5 to the 32-bit member as -8, both rounded half to
    // even. "kept" keeps its quotes because ReadStep::Line takes the line as it stands, unlike
    // QuotedLine.
    const ReadProblems problems = layout.read(crlf({"anything", "\"12,5\"", "\"0.1\"", "\"2.5\"", "-7.5",
                                                    "\"x, y\"", "\"a\"b\"", "\"kept\"", "\"3\""}),
                                              QStringLiteral("toy.cfg"), toy);
    QCOMPARE(ProblemTexts(problems), QStringList());
    QCOMPARE(toy.number, 12.0);
    QCOMPARE(toy.single, 0.1f);
    QCOMPARE(toy.count, qint16(2));
    QCOMPARE(toy.big, qint32(-8));
    QCOMPARE(toy.text, QStringLiteral("x, y"));
    QCOMPARE(toy.mixed, NumberOrText(QStringLiteral("a\"b")));
    QCOMPARE(toy.items[1], QStringLiteral("\"kept\""));
    QCOMPARE(toy.after, 9.0);
}

void TestLineLayout::failedStepsAreNoted()
{
    LineLayout<Toy> layout;
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.count; }));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.single; }));
    layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.number; }));
    layout.add(heading("-- one"));
    layout.add(heading("-- two"));

    Toy toy;
    // Values other than the defaults, so that keeping them can be told from resetting them.
    toy.count = 4;
    toy.single = 1;
    const ReadProblems problems = layout.read(crlf({"\"40000\"", "1E39", "\"8\""}), QStringLiteral("toy.cfg"), toy);
    QCOMPARE(toy.count, qint16(4));
    QCOMPARE(toy.single, 1.0f);
    QCOMPARE(toy.number, 8.0);
    QCOMPARE(ProblemTexts(problems),
             (QStringList{"toy.cfg: line 1: the value is out of range and was not taken",
                          "toy.cfg: line 2: the value is out of range and was not taken",
                          "toy.cfg: the file ends before line 4; the values from there on were not read"}));
}

void TestLineLayout::repeatTakesItsCountFromTheRecord_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("previousCount");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<double>("after");

    QTest::newRow("two items") << QStringList{"-- items", "\"2\"", "\"A\"", "\"B\"", "\"7\""} << 0
                               << QStringList{"A", "B", "old"} << 7.0;
    // The count read replaces the earlier 3 before the block is reached, so no item is touched.
    QTest::newRow("no items") << QStringList{"-- items", "\"0\"", "\"7\""} << 3
                              << QStringList{"old", "old", "old"} << 7.0;
    QTest::newRow("negative count: no lines") << QStringList{"-- items", "\"-1\"", "\"7\""} << 3
                                              << QStringList{"old", "old", "old"} << 7.0;
    QTest::newRow("more than the record holds: the rest dropped")
        << QStringList{"-- items", "\"5\"", "A", "B", "C", "D", "E", "\"7\""} << 0
        << QStringList{"A", "B", "C"} << 7.0;
    // 40000 does not fit, so the count stays at 1 and the block takes one line, A; the 7 is then
    // read correctly.
    QTest::newRow("unreadable count keeps its value and takes that many lines")
        << QStringList{"-- items", "\"40000\"", "A", "\"7\""} << 1 << QStringList{"A", "old", "old"} << 7.0;
    // The block ends after A, so B is read as the number that follows. It has no digits and gives
    // 0, and the line with 7 is not reached.
    QTest::newRow("wrong count shifts what follows")
        << QStringList{"-- items", "\"1\"", "A", "B", "\"7\""} << 0 << QStringList{"A", "old", "old"} << 0.0;
}

void TestLineLayout::repeatTakesItsCountFromTheRecord()
{
    QFETCH(QStringList, lines);
    QFETCH(int, previousCount);
    QFETCH(QStringList, items);
    QFETCH(double, after);
    Toy toy;
    // This starting value decides the length of the block just when the count in the data cannot
    // be taken.
    toy.count = qint16(previousCount);
    for (QString &item : toy.items)
        item = "old";
    countedLayout().read(crlf(lines), QStringLiteral("toy.cfg"), toy);
    QCOMPARE((QStringList{toy.items[1], toy.items[2], toy.items[3]}), items);
    QCOMPARE(toy.after, after);
}

void TestLineLayout::repeatIsWrittenFromTheRecord()
{
    Toy toy;
    toy.count = 2;
    toy.items[1] = "A";
    toy.items[2] = "B";
    // Filled although the count is 2, to show that the count and not the content decides what is
    // written.
    toy.items[3] = "C";
    toy.after = 7;
    QCOMPARE(countedLayout().write(toy), crlf({"-- items", "\"2\"", "A", "B", "\"7\""}));
    toy.count = 0;
    QCOMPARE(countedLayout().write(toy), crlf({"-- items", "\"0\"", "\"7\""}));
}

void TestLineLayout::hooks()
{
    LineLayout<Toy> layout;
    Line &counted = layout.add(value(WriteForm::QuotedNumber, ReadStep::Item, [](auto &toy) { return &toy.count; }));
    // Runs before the line is written and changes the record itself, so toy.count is still 15
    // after the write.
    counted.beforeWrite = [](Toy &toy) { toy.count = 15; };
    counted.adjustRead = [](Toy &toy) { toy.count = qint16(toy.count * 10); };
    // The step governs reading alone: the heading is written although reading drops it.
    layout.add(heading("-- dropped", ReadStep::SkipItem)).afterRead = [](Toy &toy) { toy.after = 1; };

    Toy toy;
    QCOMPARE(layout.write(toy), crlf({"\"15\"", "-- dropped"}));
    QCOMPARE(toy.count, qint16(15));

    // The write above left 15 in the count, so the reading part starts from a fresh record.
    toy = Toy();
    toy.count = 3;
    layout.read(QByteArray(), QStringLiteral("toy.cfg"), toy);
    QCOMPARE(toy.count, qint16(3)); // not read, so not adjusted
    QCOMPARE(toy.after, 1.0);       // set whether read or not

    // 4 is read and then adjusted to 40. The data ends there, without a line for the heading.
    layout.read(crlf({"\"4\""}), QStringLiteral("toy.cfg"), toy);
    QCOMPARE(toy.count, qint16(40));
}

QTEST_GUILESS_MAIN(TestLineLayout)
#include "tst_linelayout.moc"
