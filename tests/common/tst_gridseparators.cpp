/*
 * Checks how a grid's decimal and thousands separators are chosen from a configuration and a
 * locale, and how numbers are then written and read back with them. The tests run from tables: a
 * function ending in _data fills the rows, and Qt calls the function of the same name once for
 * each row. The choice goes through ConfigGridSeparators, while formatting and parsing use a
 * GridSeparators built directly from comma and point, so their results do not hang on a
 * configuration or a locale.
 */
#include "calcconfig/calcconfig.h"
#include "calcconfig/configgridseparators.h"

#include <QTest>

using namespace tarvin;

// Makes the type known to Qt's meta-type system, through which addColumn and QFETCH pass the
// values of a table.
Q_DECLARE_METATYPE(NumberOrText)

class TestGridSeparators : public QObject
{
    Q_OBJECT

private slots:
    void forConfig_data();
    void forConfig();
    void format_data();
    void format();
    void parse_data();
    void parse();
    void sameCharacterForBoth();
};

void TestGridSeparators::forConfig_data()
{
    // The rows must stream their values in the order and with the types of these columns. A plain
    // string literal arrives as a QString, which is why the NumberOrText and QChar values are
    // constructed explicitly.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("special");
    QTest::addColumn<NumberOrText>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QChar>("expectedDecimal");
    QTest::addColumn<QChar>("expectedThousands");

    QTest::newRow("special on, English system") << "en_US" << 1.0 << NumberOrText(QStringLiteral(","))
                                                << "." << QChar(',') << QChar('.');
    // Just the first character of each setting counts: ";x" gives ';' and "'y" gives an
    // apostrophe.
    QTest::newRow("special on, first characters") << "en_US" << 1.0 << NumberOrText(QStringLiteral(";x"))
                                                  << "'y" << QChar(';') << QChar('\'');
    QTest::newRow("special off keeps the regional form") << "en_US" << 0.0 << NumberOrText(QStringLiteral(","))
                                                         << "." << QChar('.') << QChar(',');
    QTest::newRow("special off, German system") << "de_DE" << 0.0 << NumberOrText(QStringLiteral("."))
                                                << "," << QChar(',') << QChar('.');
    // The fallback works for each separator by itself: the decimal comma comes from de_DE, while
    // the apostrophe is still taken from the configuration.
    QTest::newRow("empty decimal keeps the grid's own") << "de_DE" << 1.0 << NumberOrText(QString())
                                                        << "'" << QChar(',') << QChar('\'');
    // The en_US thousands separator is a comma too, so both end up the same; sameCharacterForBoth
    // shows what follows from that.
    QTest::newRow("empty thousands keeps the grid's own") << "en_US" << 1.0 << NumberOrText(QStringLiteral(","))
                                                          << "" << QChar(',') << QChar(',');
    // The switch is on at exactly 1, not at any value other than zero, so 2 gives the regional
    // point and comma.
    QTest::newRow("special 2 is not on") << "en_US" << 2.0 << NumberOrText(QStringLiteral(","))
                                         << "." << QChar('.') << QChar(',');
}

void TestGridSeparators::forConfig()
{
    QFETCH(QString, locale);
    QFETCH(double, special);
    QFETCH(NumberOrText, decimal);
    QFETCH(QString, thousands);
    QFETCH(QChar, expectedDecimal);
    QFETCH(QChar, expectedThousands);

    CalcConfig config;
    config.SpezielleGridVorgaben = special;
    config.Dezimaltrennung = decimal;
    config.TausenderTrennung = thousands;
    const GridSeparators separators = ConfigGridSeparators(config, QLocale(locale));
    QCOMPARE(separators.decimal(), expectedDecimal);
    QCOMPARE(separators.thousands(), expectedThousands);
}

void TestGridSeparators::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two decimals") << 12.5 << 2 << false << "12,50";
    QTest::newRow("grouped") << 123456.78 << 2 << true << "123.456,78";
    QTest::newRow("not grouped") << 123456.78 << 2 << false << "123456,78";
    // Groups of three are counted from the right and the minus stays in front, with no separator
    // between it and the first digit.
    QTest::newRow("millions") << -1234567.0 << 0 << true << "-1.234.567";
    QTest::newRow("three digits need no separator") << 999.0 << 1 << true << "999,0";
    QTest::newRow("rounded") << 2.345 << 1 << false << "2,3";
    // The sign depends on the rounded result: -0.004 becomes 0,00 at two decimals, whereas -0.5 in
    // the next row keeps its minus.
    QTest::newRow("negative rounding to zero has no sign") << -0.004 << 2 << false << "0,00";
    QTest::newRow("negative fraction") << -0.5 << 2 << false << "-0,50";
    QTest::newRow("no decimals") << 7.0 << 0 << false << "7";
    QTest::newRow("six decimals") << 0.51129 << 6 << false << "0,511290";
}

void TestGridSeparators::format()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, grouping);
    QFETCH(QString, expected);
    QCOMPARE(GridSeparators(QChar(','), QChar('.')).format(value, decimals, grouping), expected);
}

void TestGridSeparators::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal comma") << "12,5" << true << 12.5;
    QTest::newRow("thousands and decimals") << "1.234,56" << true << 1234.56;
    QTest::newRow("blanks around") << "  -3,25 " << true << -3.25;
    QTest::newRow("plus sign") << "+4" << true << 4.0;
    // Digits may be missing on one side of the decimal separator: ",5" is 0.5 and "5," is 5.
    QTest::newRow("leading separator") << ",5" << true << 0.5;
    QTest::newRow("trailing separator") << "5," << true << 5.0;
    QTest::newRow("letter") << "12a" << false << 0.0;
    // A thousands separator is accepted before the decimal separator, as in "1.234,56", but not
    // after it.
    QTest::newRow("point after the decimal comma") << "1,2.3" << false << 0.0;
    QTest::newRow("two decimal separators") << "1,2,3" << false << 0.0;
    QTest::newRow("sign inside") << "1-2" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    // Exponents are refused, although the usual conversions from text to double would take 1e5 as
    // 100000.
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("blank inside") << "1 234" << false << 0.0;
}

void TestGridSeparators::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const std::optional<double> value = GridSeparators(QChar(','), QChar('.')).parse(text);
    QCOMPARE(value.has_value(), valid);
    // The value may be taken out just when there is one; the 0.0 in the invalid rows merely fills
    // the column.
    if (valid)
        QCOMPARE(*value, expected);
}

// A configuration may hold the same character for both separators: the grid
// then reads it as the decimal separator and shows no thousands separators, so
// that what it shows can be read back.
void TestGridSeparators::sameCharacterForBoth()
{
    const GridSeparators separators(QChar(','), QChar(','));
    // With groups() false, the grouping argument of format has no effect: 1234.5 is written as
    // 1234,50 although true is passed.
    QVERIFY(!separators.groups());
    QCOMPARE(separators.format(1234.5, 2, true), QStringLiteral("1234,50"));
    QCOMPARE(separators.parse(QStringLiteral("1234,50")), std::optional<double>(1234.5));
    // Both commas count as decimal separators here, and a second one makes the text invalid.
    QCOMPARE(separators.parse(QStringLiteral("1,234,5")), std::nullopt);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include that follows
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestGridSeparators)
#include "tst_gridseparators.moc"
