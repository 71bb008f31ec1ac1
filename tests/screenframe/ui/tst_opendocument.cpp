/*
 * Checks which URL OpenDocument passes to QDesktopServices for web addresses, file paths and
 * targets that cannot be opened. Handlers for four schemes send the URLs to a UrlRecorder, so no
 * browser or mail program starts and the tests can compare the recorded list. The handlers stay in
 * place for the whole class, while init empties the list before each test row.
 */
#include "screenframe/ui/opendocument.h"

#include "testdataroot.h"

#include "screenbench.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QWidget>
#include <QtTest>

using namespace tarvin;
using namespace tarvin::test;

class TestOpenDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void opensWebAddress_data();
    void opensWebAddress();
    void opensFileOfAnySpelling_data();
    void opensFileOfAnySpelling();
    void opensFileRelativeToCurrentDirectory();
    void emptyTargetOpensNothing();
    void unopenableTargetReportsNothing();

private:
    UrlRecorder m_recorder;
    QWidget m_owner;
    TestDataRoot m_root;
};

void TestOpenDocument::initTestCase()
{
    // Handlers are application-wide and call the recorder's slot by the name given here, so that
    // slot must keep the name open.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
    // The file has to exist, because the tests expect a path in another spelling to be resolved to
    // the name on disk.
    m_root.writeBytes("QZ_INIT/HELP/Handbuch.pdf", "%PDF-1.4");
}

void TestOpenDocument::cleanupTestCase()
{
    // The handlers point to m_recorder and must be gone before it is destroyed.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestOpenDocument::init()
{
    m_recorder.opened.clear();
}

void TestOpenDocument::opensWebAddress_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("help page") << "https://help.example.com/tarvin/C200_Grundkonfiguration.html"
                               << QUrl("https://help.example.com/tarvin/C200_Grundkonfiguration.html");
    // Passed on as written: no such file exists in the test root, and an address is not looked up
    // on disk.
    QTest::newRow("file address of the data tree")
        << "file:///D:/Kalkulation/QZ_INIT/HELP/C04_Benutzerverwaltung.html"
        << QUrl("file:///D:/Kalkulation/QZ_INIT/HELP/C04_Benutzerverwaltung.html");
    // The escape must survive as %20; encoding it again would give %2520.
    QTest::newRow("encoded blank") << "http://example.com/a%20b.html" << QUrl("http://example.com/a%20b.html");
    QTest::newRow("mail") << "mailto:hotline@example.com" << QUrl("mailto:hotline@example.com");
}

void TestOpenDocument::opensWebAddress()
{
    QFETCH(QString, target);
    QFETCH(QUrl, expected);
    OpenDocument(&m_owner, target);
    // Comparing the whole list also catches a second opening of the same target.
    QCOMPARE(m_recorder.opened, QList<QUrl>{expected});
}

void TestOpenDocument::opensFileOfAnySpelling_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("installation's spelling") << "QZ_INIT\\HELP\\Handbuch.pdf";
    QTest::newRow("other spelling") << "qz_init\\help\\HANDBUCH.PDF";
}

void TestOpenDocument::opensFileOfAnySpelling()
{
    QFETCH(QString, relativePath);
    // The path is appended without a separator, so the data root has to end with one.
    OpenDocument(&m_owner, m_root.dataRoot() + relativePath);
    // Both spellings must lead to the one name on disk, with forward slashes and its own upper and
    // lower case.
    const QUrl expected = QUrl::fromLocalFile(m_root.path("QZ_INIT/HELP/Handbuch.pdf"));
    QCOMPARE(m_recorder.opened, QList<QUrl>{expected});
}

// An empty DataRoot means paths relative to the current directory.
void TestOpenDocument::opensFileRelativeToCurrentDirectory()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_root.path(QString())));
    OpenDocument(&m_owner, QStringLiteral("qz_init\\HELP\\handbuch.pdf"));
    // The current directory belongs to the process. It is restored before the comparison, because
    // a failing QCOMPARE leaves the function at once.
    QDir::setCurrent(previous);
    const QUrl expected = QUrl::fromLocalFile(m_root.path("QZ_INIT/HELP/Handbuch.pdf"));
    QCOMPARE(m_recorder.opened, QList<QUrl>{expected});
}

// An empty target would otherwise open the current directory.
void TestOpenDocument::emptyTargetOpensNothing()
{
    OpenDocument(&m_owner, QString());
    QCOMPARE(m_recorder.opened, QList<QUrl>());
}

// No program is registered for the scheme on this desktop: nothing opens and no
// message appears.
void TestOpenDocument::unopenableTargetReportsNothing()
{
    OpenDocument(&m_owner, QStringLiteral("tarvin-unknown-scheme://nowhere/page.html"));
    // Gives a message that is opened from the event loop time to appear before the checks.
    QTest::qWait(50);
    QCOMPARE(m_recorder.opened, QList<QUrl>());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Counts hidden widgets too, so a message window left behind would raise the number to 2.
    QCOMPARE(QApplication::topLevelWidgets().size(), 1); // the owner alone
}

QTEST_MAIN(TestOpenDocument)
#include "tst_opendocument.moc"
