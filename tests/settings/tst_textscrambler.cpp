/*
 * Exercises the two substitution pairs of TextScrambler, A and B, against the alphabets that
 * TestInstallation supplies. The helpers scrambled and unscrambled turn a Pair value into the
 * matching member call, so that one data table can hold rows for both pairs. The tests cover the
 * round trip, fixed texts with their substitutes, the agreement of both pairs on plain A, and the
 * loss of characters outside the plain alphabet. The fixed texts matter because a mistake made
 * alike in both directions would pass a round trip.
 */
#include "settings/textscrambler.h"
#include "testinstallation.h"

#include <QTest>

using namespace tarvin;
using tarvin::test::TestInstallation;

namespace {

enum class Pair { A, B };

QString scrambled(const TextScrambler &scrambler, Pair pair, const QString &text)
{
    return pair == Pair::A ? scrambler.ScrambleA(text) : scrambler.ScrambleB(text);
}

QString unscrambled(const TextScrambler &scrambler, Pair pair, const QString &text)
{
    return pair == Pair::A ? scrambler.UnscrambleA(text) : scrambler.UnscrambleB(text);
}

} // namespace

// QtTest keeps table values by their metatype, so addColumn<Pair> and QFETCH need this
// declaration, and the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Pair)

class TestTextScrambler : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls the _data slot first and then runs the slot of the same name once per row;
    // QFETCH finds a column by its exact name.
    void roundTrip_data();
    void roundTrip();
    void substitutesByPosition_data();
    void substitutesByPosition();
    void bothPairsAgreeOnPlainA();
    void dropsForeignCharacters_data();
    void dropsForeignCharacters();
};

void TestTextScrambler::roundTrip_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QString>("text");

    QTest::newRow("A: every character of plain A") << Pair::A << TestInstallation::plainA();
    QTest::newRow("A: a user name") << Pair::A << QStringLiteral("Max Mustermann (Werk 2) - max_m@|");
    QTest::newRow("A: empty") << Pair::A << QString();
    QTest::newRow("B: every character of plain B") << Pair::B << TestInstallation::plainB();
    QTest::newRow("B: a password") << Pair::B << QStringLiteral("K3nn/w.rt!#$%&'=:");
}

void TestTextScrambler::roundTrip()
{
    QFETCH(Pair, pair);
    QFETCH(QString, text);
    const TextScrambler scrambler(TestInstallation::settings());

    const QString stored = scrambled(scrambler, pair, text);

    QCOMPARE(stored.size(), text.size());
    // An empty text scrambles to an empty text, so the inequality can hold only for the other
    // rows.
    if (!text.isEmpty())
        QVERIFY(stored != text);
    QCOMPARE(unscrambled(scrambler, pair, stored), text);
}

void TestTextScrambler::substitutesByPosition_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Substitute A is plain A moved five places: a -> f, 1 -> 6, and the last seven
    // characters of plain A to the seven that replace @ _ a b c d e.
    QTest::newRow("A: digits") << Pair::A << QStringLiteral("12") << QStringLiteral("67");
    QTest::newRow("A: case kept apart") << Pair::A << QStringLiteral("aA") << QStringLiteral("fF");
    QTest::newRow("A: end of plain A") << Pair::A << QStringLiteral(" ()-@_|")
                                       << QStringLiteral("*|\u00E4\u00F6\u00FC\u20AC\u00A7");
    // The ten reuse @, _ and a to e, which substitute A leaves free, and add + ? ;. For example =
    // becomes a, while a itself becomes f, so the way back stays unambiguous.
    QTest::newRow("B: the ten extra characters") << Pair::B << QStringLiteral("=:/.'&%$#!")
                                                 << QStringLiteral("abcde@_+?;");
}

void TestTextScrambler::substitutesByPosition()
{
    QFETCH(Pair, pair);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const TextScrambler scrambler(TestInstallation::settings());

    QCOMPARE(scrambled(scrambler, pair, text), expected);
    QCOMPARE(unscrambled(scrambler, pair, expected), text);
}

void TestTextScrambler::bothPairsAgreeOnPlainA()
{
    const TextScrambler scrambler(TestInstallation::settings());
    const QString plainA = TestInstallation::plainA();

    // A text without the ten extra characters scrambles alike under either pair.
    QCOMPARE(scrambler.ScrambleB(plainA), scrambler.ScrambleA(plainA));
    QCOMPARE(scrambler.ScrambleA(plainA), TestInstallation::substituteA());
}

void TestTextScrambler::dropsForeignCharacters_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("A: umlaut of Müller") << Pair::A << QStringLiteral("M\u00FCller") << QStringLiteral("Mller");
    QTest::newRow("A: the extra characters of B") << Pair::A << QStringLiteral("a.b!c") << QStringLiteral("abc");
    QTest::newRow("B: comma and plus") << Pair::B << QStringLiteral("Neu,Pw+1") << QStringLiteral("NeuPw1");
    QTest::newRow("B: only foreign characters") << Pair::B << QStringLiteral(",+;\u00E4") << QString();
    // U+1F600 takes two UTF-16 units in a QString, and both have to go, or half a surrogate pair
    // would stay between b and c.
    QTest::newRow("B: a character beyond Latin-1") << Pair::B << QStringLiteral("a\u03A9b\U0001F600c") << QStringLiteral("abc");
}

void TestTextScrambler::dropsForeignCharacters()
{
    QFETCH(Pair, pair);
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    const TextScrambler scrambler(TestInstallation::settings());

    QCOMPARE(unscrambled(scrambler, pair, scrambled(scrambler, pair, text)), readBack);
}

QTEST_GUILESS_MAIN(TestTextScrambler)
#include "tst_textscrambler.moc"
