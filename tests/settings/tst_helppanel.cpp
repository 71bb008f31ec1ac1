/*
 * Checks how HelpPanel turns a program state, a screen code and a page number into the path of an
 * RTF help page, and that page into HTML. The path tests only compare strings, while the HTML
 * tests first write small RTF pages below a test data root and then ask for them through pageHtml.
 * QTest runs a test once for each row of the _data method of the same name, and every run builds
 * its own ProgramState, so rows do not depend on one another.
 */
#include "settings/helppanel.h"

#include "testdataroot.h"

#include <QtTest>

using namespace tarvin;
using tarvin::test::TestDataRoot;

namespace {

// The text goes in unescaped, so a caller can pass RTF control words such as \b. RTF counts font
// sizes in half points: \fs20 is the 10pt that the HTML test expects.
QByteArray rtfPage(const QByteArray &text)
{
    return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\fs20 " + text + "\\par}";
}

} // namespace

class TestHelpPanel : public QObject
{
    Q_OBJECT

private slots:
    void pagePath_data();
    void pagePath();
    void pageHtmlFindsFoldersOfAnySpelling_data();
    void pageHtmlFindsFoldersOfAnySpelling();
    void pageHtmlIsEmptyForMissingPage_data();
    void pageHtmlIsEmptyForMissingPage();
};

void TestHelpPanel::pagePath_data()
{
    QTest::addColumn<QString>("dataRoot");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("screenCode");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C200 in English") << "D:\\Kalkulation\\" << ".ENG" << "C200" << 1
                                     << "D:\\Kalkulation\\qz_init\\dialog\\ENG\\helppages\\ft_C200-01.rtf";
    QTest::newRow("C05 in German") << "D:\\Kalkulation\\" << ".GER" << "C05" << 1
                                   << "D:\\Kalkulation\\qz_init\\dialog\\GER\\helppages\\ft_C05-01.rtf";
    // The page number is padded to two digits, 4 giving "-04" while 32 stays "-32".
    QTest::newRow("row page") << "D:\\K\\" << ".GER" << "C200" << 4
                              << "D:\\K\\qz_init\\dialog\\GER\\helppages\\ft_C200-04.rtf";
    QTest::newRow("two-digit row page") << "D:\\K\\" << ".ENG" << "C204" << 32
                                        << "D:\\K\\qz_init\\dialog\\ENG\\helppages\\ft_C204-32.rtf";
    QTest::newRow("empty data root is the current directory")
        << "" << ".ENG" << "C210" << 1 << "qz_init\\dialog\\ENG\\helppages\\ft_C210-01.rtf";
    // The suffix loses its blanks as well as its dot: " .ENG " still ends up as the folder ENG.
    QTest::newRow("suffix with blanks") << "D:\\K\\" << " .ENG " << "C201" << 1
                                        << "D:\\K\\qz_init\\dialog\\ENG\\helppages\\ft_C201-01.rtf";
}

void TestHelpPanel::pagePath()
{
    QFETCH(QString, dataRoot);
    QFETCH(QString, suffix);
    QFETCH(QString, screenCode);
    QFETCH(int, page);
    QFETCH(QString, expected);
    ProgramState state;
    state.DataRoot = dataRoot;
    state.LanguageSuffix = suffix;
    QCOMPARE(HelpPanel::pagePath(state, screenCode, page), expected);
}

void TestHelpPanel::pageHtmlFindsFoldersOfAnySpelling_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("installation's spelling") << "QZ_INIT/DIALOG/ENG/helppages";
    QTest::newRow("other spelling") << "Qz_Init/Dialog/ENG/HELPPAGES";
}

// The path is built in lower case; the installation's folders are upper case.
void TestHelpPanel::pageHtmlFindsFoldersOfAnySpelling()
{
    QFETCH(QString, folder);
    const TestDataRoot root;
    root.writeBytes(folder + "/ft_C200-01.rtf", rtfPage("Basic configuration \\b bold\\b0"));
    root.writeBytes(folder + "/ft_C200-04.rtf", rtfPage("Offer number"));
    // The replacement works on a copy, since replace() changes the string it is called on. Both
    // languages get a page C200-01 with different text, so the last check shows that the suffix
    // picks the folder.
    root.writeBytes(QString(folder).replace("ENG", "GER") + "/ft_C200-01.rtf", rtfPage("Grundkonfiguration"));
    ProgramState state;
    state.DataRoot = root.dataRoot();
    state.LanguageSuffix = QStringLiteral(".ENG");

    // Without a page argument page 1 is read, here ft_C200-01.rtf.
    const QString html = HelpPanel::pageHtml(state, QStringLiteral("C200"));
    QVERIFY2(html.contains(QLatin1String("Basic configuration </span>"
                                         "<span style=\"font-size:10pt;font-weight:bold\">bold</span>")),
             qPrintable(html));
    QVERIFY(HelpPanel::pageHtml(state, QStringLiteral("C200"), 4).contains(QLatin1String("Offer number")));
    state.LanguageSuffix = QStringLiteral(".GER");
    QVERIFY(HelpPanel::pageHtml(state, QStringLiteral("C200")).contains(QLatin1String("Grundkonfiguration")));
}

void TestHelpPanel::pageHtmlIsEmptyForMissingPage_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("screenCode");
    QTest::addColumn<int>("page");
    // Only ENG/C200 page 1 exists in this test. The first three rows each change one part of that
    // address; the last leaves the language out altogether.
    QTest::newRow("other screen") << ".ENG" << "C201" << 1;
    QTest::newRow("other row") << ".ENG" << "C200" << 2;
    QTest::newRow("language without folder") << ".FRA" << "C200" << 1;
    QTest::newRow("no language") << "" << "C200" << 1;
}

void TestHelpPanel::pageHtmlIsEmptyForMissingPage()
{
    QFETCH(QString, suffix);
    QFETCH(QString, screenCode);
    QFETCH(int, page);
    const TestDataRoot root;
    root.writeBytes("QZ_INIT/DIALOG/ENG/helppages/ft_C200-01.rtf", rtfPage("Basic configuration"));
    ProgramState state;
    state.DataRoot = root.dataRoot();
    state.LanguageSuffix = suffix;
    // QString compares a null and an empty string as equal, so either result passes.
    QCOMPARE(HelpPanel::pageHtml(state, screenCode, page), QString());
}

// Runs the tests without creating an application object, so the code under test has to manage
// without one.
QTEST_APPLESS_MAIN(TestHelpPanel)
#include "tst_helppanel.moc"
