/*
 * Checks the number conversions of NumberForm in both directions: doubles to locale-free or
 * regional text, text back to doubles, and doubles narrowed to smaller numeric types. The
 * table-driven tests take their rows from a data slot of the same name, and Qt Test calls the test
 * slot once per row. Conversions that can fail return an optional, so the tests distinguish an
 * empty result from a legitimate zero.
 */
#include "common/numberform.h"

#include <QTest>

#include <limits>

using namespace tarvin;

class TestNumberForm : public QObject
{
    Q_OBJECT

private slots:
    void invariantForm_data();
    void invariantForm();
    void prefixParser_data();
    void prefixParser();
    void prefixParserOverflow();
    void integerRounding_data();
    void integerRounding();
    void singleRange();
    void regionalForm();
};

void TestNumberForm::invariantForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << false << "0";
    QTest::newRow("negative zero") << -0.0 << false << "0";
    QTest::newRow("fraction") << 0.7 << false << ".7";
    QTest::newRow("negative fraction") << -0.5 << false << "-.5";
    QTest::newRow("small fraction") << 0.09 << false << ".09";
    QTest::newRow("hundred") << 100.0 << false << "100";
    QTest::newRow("decimal") << 12.5 << false << "12.5";
    QTest::newRow("negative") << -3.0 << false << "-3";
    // Fifteen significant digits are the limit for plain notation: this value has exactly 15,
    // while 1e15 in the next row needs 16 and switches to an exponent.
    QTest::newRow("15 digits stay plain") << 123456789012345.0 << false << "123456789012345";
    QTest::newRow("1E+15") << 1e15 << false << "1E+15";
    QTest::newRow("1E+16") << 1e16 << false << "1E+16";
    // The sum is stored as 0.30000000000000004; rounding to 15 digits removes the tail.
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << false << ".3";
    QTest::newRow("ten thousandth") << 0.0001 << false << ".0001";
    QTest::newRow("small exponent") << 0.00001 << false << "1E-05";
    QTest::newRow("negative small exponent") << -1.5e-7 << false << "-1.5E-07";
    // Widening 3.1f gives about 3.0999999046. Seven digits restore 3.1, whereas the last row
    // formats the same value with 15 digits and shows the float error.
    QTest::newRow("single 7 digits") << double(3.1f) << true << "3.1";
    QTest::newRow("single 0.09") << double(0.09f) << true << ".09";
    QTest::newRow("single rounding") << 1234567.8 << true << "1234568";
    QTest::newRow("single exponent") << 1e7 << true << "1E+07";
    QTest::newRow("double keeps single noise") << double(3.1f) << false << "3.09999990463257";
}

void TestNumberForm::invariantForm()
{
    QFETCH(double, value);
    QFETCH(bool, single);
    QFETCH(QString, expected);
    QCOMPARE(NumberForm::toInvariant(value, single ? NumberPrecision::Single : NumberPrecision::Double),
             expected);
}

void TestNumberForm::prefixParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("comma stops") << "12,5" << 12.0;
    QTest::newRow("point") << "12.5" << 12.5;
    QTest::newRow("no leading zero") << ".7" << 0.7;
    QTest::newRow("negative no leading zero") << "-.5" << -0.5;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("blanks anywhere") << " 1 2 . 5 " << 12.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1E+16" << 1e16;
    QTest::newRow("small exponent") << "1.5E-05" << 1.5e-5;
    QTest::newRow("lower-case exponent") << "2e3" << 2000.0;
    QTest::newRow("exponent without digits") << "7E" << 7.0;
    // The first hyphen can pass as a sign, but no digit follows, so the result is the value 0 and
    // not an empty optional.
    QTest::newRow("heading text") << "---------------- Kalkulationsbasis" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters after digits") << "15abc" << 15.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    // Too small for a double, this still yields zero; only overflow gives an empty result.
    QTest::newRow("underflow") << "1E-400" << 0.0;
}

void TestNumberForm::prefixParser()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const auto value = NumberForm::parsePrefix(text);
    // QVERIFY leaves the function on failure, so the dereference below never meets an empty
    // optional.
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

void TestNumberForm::prefixParserOverflow()
{
    QVERIFY(!NumberForm::parsePrefix(u"1E+400").has_value());
    QVERIFY(!NumberForm::parsePrefix(u"-9E999").has_value());
}

void TestNumberForm::integerRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fitsInt16");
    // Read only when fitsInt16 is true; the 0 in the other rows is never compared.
    QTest::addColumn<int>("expected");

    QTest::newRow("2.5 to even") << 2.5 << true << 2;
    QTest::newRow("3.5 to even") << 3.5 << true << 4;
    QTest::newRow("-2.5 to even") << -2.5 << true << -2;
    QTest::newRow("2.6 up") << 2.6 << true << 3;
    QTest::newRow("int16 maximum") << 32767.0 << true << 32767;
    // The tie goes to the even neighbour 32768, one above the int16 maximum, so the range has to
    // be judged after rounding.
    QTest::newRow("rounds past maximum") << 32767.5 << false << 0;
    QTest::newRow("40000") << 40000.0 << false << 0;
    QTest::newRow("int16 minimum") << -32768.0 << true << -32768;
    QTest::newRow("below minimum") << -32769.0 << false << 0;
}

void TestNumberForm::integerRounding()
{
    QFETCH(double, value);
    QFETCH(bool, fitsInt16);
    QFETCH(int, expected);
    const auto rounded = NumberForm::toInt16(value);
    QCOMPARE(rounded.has_value(), fitsInt16);
    if (fitsInt16)
        QCOMPARE(int(*rounded), expected);
    // Values outside int16 here still fit int32, so they are compared with nearbyint, which rounds
    // ties to even in the default mode: 32767.5 gives 32768. No row expects -1, so an empty result
    // fails.
    QCOMPARE(NumberForm::toInt32(value).value_or(-1), fitsInt16 ? expected : qint32(std::nearbyint(value)));
    QVERIFY(!NumberForm::toInt32(3e9).has_value());
}

void TestNumberForm::singleRange()
{
    QCOMPARE(NumberForm::toSingle(1.5).value_or(0), 1.5f);
    // The largest finite float is about 3.4e38.
    QVERIFY(!NumberForm::toSingle(1e39).has_value());
    QVERIFY(!NumberForm::toSingle(-1e39).has_value());
}

void TestNumberForm::regionalForm()
{
    // Explicit locales keep the result independent of the machine's regional settings.
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(NumberForm::toRegional(1234.5, 2, german), QStringLiteral("1.234,50"));
    QCOMPARE(NumberForm::toRegional(1234.5, 2, english), QStringLiteral("1,234.50"));
    QCOMPARE(NumberForm::parseRegional(QStringLiteral("12,5"), german).value_or(0), 12.5);
    QCOMPARE(NumberForm::parseRegional(QStringLiteral("12.5"), english).value_or(0), 12.5);
    QVERIFY(!NumberForm::parseRegional(QStringLiteral("abc"), german).has_value());
}

QTEST_GUILESS_MAIN(TestNumberForm)
#include "tst_numberform.moc"
