/*
 * Checks access to a member through a MemberRef, which holds a pointer to one of several member
 * types. AssignMemberNumber stores a number if the type can take it and otherwise returns false,
 * MemberText gives the written form, and MemberNumber turns each kind of member into a double.
 */
#include "common/memberref.h"

#include <QtTest>

using namespace tarvin;

class TestMemberRef : public QObject
{
    Q_OBJECT

private slots:
    void numbersFitTheMemberType_data();
    void numbersFitTheMemberType();
    void numberOrTextTakesTheNumber();
    void textMemberRefusesANumber();
    void numberOfEachKind();
};

void TestMemberRef::numbersFitTheMemberType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("taken");
    // Comparing the written form lets one column serve all four types.
    QTest::addColumn<QString>("held"); // as the files write it
    QTest::newRow("int16 whole") << "int16" << 999.0 << true << "999";
    QTest::newRow("int16 half to even down") << "int16" << 2.5 << true << "2";
    QTest::newRow("int16 half to even up") << "int16" << 3.5 << true << "4";
    QTest::newRow("int16 largest") << "int16" << 32767.0 << true << "32767";
    QTest::newRow("int16 beyond") << "int16" << 40000.0 << false << "7";
    // One below -32768, the smallest 16-bit value.
    QTest::newRow("int16 below") << "int16" << -32769.0 << false << "7";
    QTest::newRow("int32 beyond int16") << "int32" << 40000.0 << true << "40000";
    // 7.3 as a float is about 7.30000019; written with 7 digits it is 7.3 again.
    QTest::newRow("single keeps 7 digits") << "single" << 7.3 << true << "7.3";
    QTest::newRow("single beyond its range") << "single" << 1e300 << false << "7";
    QTest::newRow("double keeps 15 digits") << "double" << 7.3 << true << "7.3";
}

// A member the number does not fit keeps its value (7 here).
void TestMemberRef::numbersFitTheMemberType()
{
    QFETCH(QString, type);
    QFETCH(double, value);
    QFETCH(bool, taken);
    QFETCH(QString, held);
    qint16 int16 = 7;
    qint32 int32 = 7;
    float single = 7;
    double number = 7;
    // The references point to the locals above, so an assignment changes those variables. The type
    // column must hold one of these four names.
    const QHash<QString, MemberRef> members = {
        {QStringLiteral("int16"), &int16},
        {QStringLiteral("int32"), &int32},
        {QStringLiteral("single"), &single},
        {QStringLiteral("double"), &number}};
    const MemberRef member = members.value(type);
    QCOMPARE(AssignMemberNumber(member, value), taken);
    QCOMPARE(MemberText(ConstMember(member)), held);
}

void TestMemberRef::numberOrTextTakesTheNumber()
{
    // The member holds text at first; assigning the number changes the type held, which
    // std::get<double> relies on.
    NumberOrText currency = QStringLiteral("EUR");
    QVERIFY(AssignMemberNumber(&currency, 1.5));
    QCOMPARE(std::get<double>(currency), 1.5);
}

void TestMemberRef::textMemberRefusesANumber()
{
    QString text = QStringLiteral("A25-");
    // A plain text member does not take the number as "3": the call fails and the text stays.
    QVERIFY(!AssignMemberNumber(&text, 3));
    QCOMPARE(text, QStringLiteral("A25-"));
}

void TestMemberRef::numberOfEachKind()
{
    const qint16 int16 = -3;
    const float single = 2.5F;
    // The leading blank is passed over and the number ends at the comma.
    const QString text = QStringLiteral(" 12,5");
    const NumberOrText heldText = QStringLiteral("abc");
    const NumberOrText heldNumber = 4.25;
    QCOMPARE(MemberNumber(&int16), -3.0);
    QCOMPARE(MemberNumber(&single), 2.5);
    // A text reads as the files read an item: "12,5" is 12, no digits are 0.
    QCOMPARE(MemberNumber(&text), 12.0);
    QCOMPARE(MemberNumber(&heldText), 0.0);
    QCOMPARE(MemberNumber(&heldNumber), 4.25);
}

QTEST_MAIN(TestMemberRef)
#include "tst_memberref.moc"
