// Keeps the includes of src/ pointing one way: a file includes its own folder and
// folders of lower layers only, and code outside the ui/ folders never includes
// widgets.
#include "testdataroot.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using tarvin::test::TestDataRoot;

namespace {

// The layer order from the bottom up. Folders of one layer do not include each
// other; a subsystem's core may include the subsystems named before it.
const QList<QStringList> kLayers = {
    {QStringLiteral("common")},
    {QStringLiteral("settings")},
    {QStringLiteral("calcconfig")},
    {QStringLiteral("dialogtexts")},
    {QStringLiteral("masterdata")},
    {QStringLiteral("machinerates")},
    {QStringLiteral("materialimport")},
    {QStringLiteral("gridoutput")},
    {QStringLiteral("projectsettings")},
    {QStringLiteral("session")},
    {QStringLiteral("common/ui")},
    {QStringLiteral("gridoutput/ui")},
    {QStringLiteral("screenframe/ui")},
    {QStringLiteral("settings/ui"), QStringLiteral("calcconfig/ui"), QStringLiteral("dialogtexts/ui"),
     QStringLiteral("projectsettings/ui"), QStringLiteral("masterdata/ui"), QStringLiteral("machinerates/ui"),
     QStringLiteral("materialimport/ui")},
    {QStringLiteral("app"), QStringLiteral("cli")},
    {QStringLiteral("app/ui")},
    {QString()}, // src/ itself: the desktop program's main
};

// The index in kLayers, where a higher number means further up, or -1 for a folder that is not
// listed. The whole path has to match: "common/ui" is not found under "common" but has its own,
// higher place.
int layerOf(const QString &folder)
{
    for (int layer = 0; layer < kLayers.size(); ++layer)
        if (kLayers[layer].contains(folder))
            return layer;
    return -1;
}

bool isUiFolder(const QString &folder)
{
    return folder.endsWith(QLatin1String("/ui"));
}

// What breaks the order, one line each naming the file and the line.
QStringList layerViolations(const QString &sourceRoot)
{
    // Captures the path of a quoted include. Those in angle brackets, such as <QString>, do not
    // match and so take no part in the layer order.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([^"]+)\")"));
    QStringList violations;
    QDirIterator files(sourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(sourceRoot).relativeFilePath(path);
        // Everything before the last slash: "app/ui/a.cpp" gives "app/ui". A file directly in
        // sourceRoot gets the empty folder, the topmost entry of kLayers.
        const QString folder = relative.contains(QLatin1Char('/')) ? relative.section(QLatin1Char('/'), 0, -2)
                                                                   : QString();
        const int layer = layerOf(folder);
        // A new folder must be entered in kLayers first; until then each of its files is reported
        // once and its includes are not looked at.
        if (layer < 0) {
            violations << QStringLiteral("%1: the folder %2 has no place in the layer order").arg(relative, folder);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            violations << QStringLiteral("%1: cannot be read").arg(relative);
            continue;
        }
        int lineNumber = 0;
        while (!file.atEnd()) {
            ++lineNumber;
            const QRegularExpressionMatch match = include.match(QString::fromUtf8(file.readLine()));
            // An include without a slash names no folder to compare, as with a header beside the
            // file or a generated .moc.
            if (!match.hasMatch() || !match.captured(1).contains(QLatin1Char('/')))
                continue;
            const QString target = match.captured(1).section(QLatin1Char('/'), 0, -2);
            const QString where = QStringLiteral("%1:%2: includes \"%3\"").arg(relative).arg(lineNumber).arg(match.captured(1));
            // The own folder has to be let through before the layer test, which turns down equal
            // layers.
            if (target == folder)
                continue;
            // The layer order alone would let "cli" include "settings/ui", which lies below it, so
            // widgets are tested separately and first. Files in src/ itself are exempt and go on
            // to the layer test. That test rejects an equal or higher layer and also an unlisted
            // target, whose -1 would otherwise pass as the lowest layer.
            if (isUiFolder(target) && !isUiFolder(folder) && !folder.isEmpty())
                violations << where + QStringLiteral(", widgets from code outside a ui/ folder");
            else if (layerOf(target) < 0 || layerOf(target) >= layer)
                violations << where + QStringLiteral(", a folder not below %1 in the layer order")
                                          .arg(folder.isEmpty() ? QStringLiteral("src/") : folder);
        }
    }
    return violations;
}

} // namespace

// Runs the same check on the real sources, where it must find nothing, and on small trees whose
// result is known beforehand.
class TestIncludeLayers : public QObject
{
    Q_OBJECT

private slots:
    void sourcesKeepTheOrder();
    void plantedIncludes_data();
    void plantedIncludes();
};

void TestIncludeLayers::sourcesKeepTheOrder()
{
    // The macro must name the folder that kLayers is relative to; a folder without any sources
    // gives an empty list as well.
    const QStringList violations = layerViolations(QStringLiteral(TARVIN_SOURCE_DIR));
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
}

// A small tree with one include each proves that the check can fail, and how.
void TestIncludeLayers::plantedIncludes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("include");
    // A part of the one message the row must produce; empty when the include is allowed.
    QTest::addColumn<QString>("expected");

    QTest::newRow("core includes its own folder") << "calcconfig/a.cpp" << "calcconfig/b.h" << "";
    QTest::newRow("core includes a lower subsystem") << "dialogtexts/a.cpp" << "calcconfig/b.h" << "";
    // "calcconfig" has index 2 and "dialogtexts" index 3, and 3 >= 2 is a violation.
    QTest::newRow("core includes a higher subsystem")
        << "calcconfig/a.cpp" << "dialogtexts/b.h" << "calcconfig/a.cpp:2: includes \"dialogtexts/b.h\"";
    QTest::newRow("common includes the session")
        << "common/a.h" << "session/session.h" << "common/a.h:2: includes \"session/session.h\"";
    QTest::newRow("core includes widgets")
        << "session/a.cpp" << "common/ui/grid.h" << "widgets from code outside a ui/ folder";
    QTest::newRow("screen includes the frame") << "settings/ui/a.cpp" << "screenframe/ui/screen.h" << "";
    // Both folders share one layer, so this row covers the "equal" half of the comparison.
    QTest::newRow("screen includes another subsystem's screen")
        << "projectsettings/ui/a.cpp" << "settings/ui/b.h" << "projectsettings/ui/a.cpp:2";
    QTest::newRow("frame includes a screen") << "screenframe/ui/a.cpp" << "calcconfig/ui/b.h" << "screenframe/ui/a.cpp:2";
    // "app/ui" also lies above "cli", so the expected text pins down that the widget message takes
    // precedence.
    QTest::newRow("command line tool includes the desktop program")
        << "cli/a.cpp" << "app/ui/b.h" << "widgets from code outside a ui/ folder";
    // The include itself would be fine from any higher layer; what is reported is the folder of
    // the including file.
    QTest::newRow("unknown folder") << "newthing/a.cpp" << "common/b.h" << "no place in the layer order";
    QTest::newRow("desktop program includes a screen") << "app/ui/a.cpp" << "settings/ui/b.h" << "";
}

void TestIncludeLayers::plantedIncludes()
{
    QFETCH(QString, file);
    QFETCH(QString, include);
    QFETCH(QString, expected);
    TestDataRoot tree;
    // The planted include is on the second line, hence the ":2" in the expected messages. The
    // angle-bracket include after it must not add a violation.
    tree.writeBytes(file, "#pragma once\n#include \"" + include.toUtf8() + "\"\n#include <QString>\n");
    const QStringList violations = layerViolations(tree.path(QString()));
    if (expected.isEmpty()) {
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    } else {
        // Exactly one violation, so that a second message for the same include is noticed. A
        // failed comparison leaves the function, so first() is not reached on an empty list.
        QCOMPARE(violations.size(), 1);
        QVERIFY2(violations.first().contains(expected), qPrintable(violations.first()));
    }
}

// The check only reads files, so an application object without a GUI is enough and the test needs
// no display.
QTEST_GUILESS_MAIN(TestIncludeLayers)
#include "tst_includelayers.moc"
