#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "common/ui/twips.h"
#include "gridoutput/ui/gridprinter.h"
#include "gridoutput/ui/preview_main.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"
#include "settings/ui/c04benutzerkontenscreen.h"

#include "../testinstallation.h"
#include "screenbench.h"
#include "modalanswers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

constexpr int kHeadings = C04BenutzerkontenScreen::kHeadingRows;
const QStringList kNames = {"Anna", "Bernd", "Clara", "Dieter", "Erika", "Frieda"};

// The grid column of right 0 (R), 1 (W) or 2 (S) of firm folder f.
int rightColumn(int folder, int right)
{
    return 3 * folder + 1 + right;
}

} // namespace

class TestC04BenutzerkontenScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headingRowsAndColours();
    void rightsAreStoredByTheHighestBox_data();
    void rightsAreStoredByTheHighestBox();
    void multiUserModeUnlocksTheOtherRowsAndSavesAtOnce();
    void deleteUser2Of5AndRestore();
    void deleteAnsweredNoChangesNothing();
    void undoWithoutDeletionAsksNothing();
    void countChangeSavesAtOnce();
    void upSavesTextsAndOptionsAndReturnsToTheStartMenu();
    void writeFailureKeepsTheScreenOpen();
    void printPreviewWithScreenKeyUserlist();
    void printoutJoinsTheFolderHeadings();

private:
    C04BenutzerkontenScreen *openScreen();
    GridModel &cells() const { return m_screen->grid()->cells(); }
    void clickCell(int row, int column);
    void pressKey(const QString &key);
    UserList readBack();
    QStringList namesInGrid() const;

    std::unique_ptr<ScreenBench> m_bench;
    C04BenutzerkontenScreen *m_screen = nullptr;
};

// Five users in single-user mode; Frieda is stored after the list.
void TestC04BenutzerkontenScreen::init()
{
    m_bench = std::make_unique<ScreenBench>(QSize(1400, 900));
    QVERIFY(m_bench->exposed());
    Session &session = m_bench->session;
    session.installation = TestInstallation::settings();
    for (int entry = 1; entry <= 20; ++entry)
        session.texts.setEntry(u"C04", 0, entry, QStringLiteral("C04-%1").arg(entry));
    session.texts.setEntry(u"C00", 0, 9, QStringLiteral("Tabelle drucken - Abbrechen"));
    session.texts.setEntry(u"layout", 0, 35, QStringLiteral("Seite"));
    UserList &users = session.users;
    users.UserCount = 5;
    users.MultiUserMode = qint16(0);
    for (int i = 1; i <= kNames.size(); ++i) {
        users.user(i).UserName = kNames[i - 1];
        users.user(i).UserField1 = QStringLiteral("P%1").arg(i);
        users.user(i).UserRights[1] = qint16(i % 4);
    }
}

void TestC04BenutzerkontenScreen::cleanup()
{
    m_bench.reset();
}

C04BenutzerkontenScreen *TestC04BenutzerkontenScreen::openScreen()
{
    m_screen = new C04BenutzerkontenScreen(m_bench->session, m_bench->host);
    m_screen->open();
    return m_screen;
}

void TestC04BenutzerkontenScreen::clickCell(int row, int column)
{
    Grid *grid = m_screen->grid();
    const QModelIndex cell = grid->model()->index(row - 1, column - 1);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

void TestC04BenutzerkontenScreen::pressKey(const QString &key)
{
    m_screen->toolbar()->action(key)->trigger();
}

UserList TestC04BenutzerkontenScreen::readBack()
{
    UserList list;
    ScriptedPrompter quiet;
    const ReadUserFilesResult result = ReadUserFiles(m_bench->session.state, TextScrambler(m_bench->session.installation), list, quiet);
    [&] { QVERIFY2(result.problems.isEmpty(), qPrintable(ProblemTexts(result.problems).join('\n'))); }();
    return list;
}

QStringList TestC04BenutzerkontenScreen::namesInGrid() const
{
    QStringList names;
    for (int row = kHeadings + 1; row <= cells().rows(); ++row)
        names << cells().text(row, 3);
    return names;
}

void TestC04BenutzerkontenScreen::headingRowsAndColours()
{
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C04 | C04-1"));
    QVERIFY(m_screen->subWindow()->isMaximized());
    QCOMPARE(m_bench->menus.calls, QStringList{QStringLiteral("disable")});
    QCOMPARE(cells().rows(), kHeadings + 5);
    QCOMPARE(cells().columns(), 33);
    Grid *grid = m_screen->grid();
    QCOMPARE(grid->columnSpan(0, 0), 3);
    QCOMPARE(cells().text(2, 1), QStringLiteral("C04-10"));
    QCOMPARE(cells().text(2, 3), QStringLiteral("C04-12"));
    for (int folder = 1; folder <= 10; ++folder) {
        QCOMPARE(cells().text(1, rightColumn(folder, 0)), QStringLiteral("QZ_FIRM%1").arg(folder, 2, 10, QChar('0')));
        QCOMPARE(grid->columnSpan(0, rightColumn(folder, 0) - 1), 3);
        QCOMPARE(cells().text(2, rightColumn(folder, 2)), QStringLiteral("S"));
        QVERIFY(cells().isLocked(1, rightColumn(folder, 1)));
    }
    // The folders alternate light blue and light yellow in the editable first row.
    QCOMPARE(cells().backColour(3, rightColumn(1, 0)), QColor(0xC0, 0xC0, 0xFF));
    QCOMPARE(cells().backColour(3, rightColumn(2, 2)), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(cells().backColour(3, 1), QColor(Qt::white));
    QCOMPARE(cells().cellType(3, rightColumn(1, 0)).kind, CellKind::CheckBox);
    // Rights 1 of user 1 check R only; rights 3 of user 3 all three boxes.
    QVERIFY(cells().isChecked(3, rightColumn(1, 0)) && !cells().isChecked(3, rightColumn(1, 1)));
    for (int right = 0; right < 3; ++right)
        QVERIFY(cells().isChecked(5, rightColumn(1, right)));
    QCOMPARE(grid->font().pointSizeF(), 12.0);
}

void TestC04BenutzerkontenScreen::rightsAreStoredByTheHighestBox_data()
{
    QTest::addColumn<QList<int>>("boxes"); // 0 = R, 1 = W, 2 = S
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<bool>>("shownAfterReload");

    QTest::newRow("only S") << QList<int>{2} << 3 << QList<bool>{true, true, true};
    QTest::newRow("R and S, not W") << QList<int>{0, 2} << 3 << QList<bool>{true, true, true};
    QTest::newRow("only W") << QList<int>{1} << 2 << QList<bool>{true, true, false};
    QTest::newRow("R and W") << QList<int>{0, 1} << 2 << QList<bool>{true, true, false};
    QTest::newRow("only R") << QList<int>{0} << 1 << QList<bool>{true, false, false};
    QTest::newRow("none") << QList<int>{} << 0 << QList<bool>{false, false, false};
}

void TestC04BenutzerkontenScreen::rightsAreStoredByTheHighestBox()
{
    QFETCH(QList<int>, boxes);
    QFETCH(int, stored);
    QFETCH(QList<bool>, shownAfterReload);
    const int folder = 4;

    openScreen();
    for (const int right : boxes)
        clickCell(kHeadings + 1, rightColumn(folder, right));
    pressKey(QStringLiteral("up"));
    QCOMPARE(m_bench->startMenus, 1);

    const UserList list = readBack();
    QCOMPARE(list.user(1).UserRights[folder], VariantValue(qint16(stored)));
    QCOMPARE(list.user(1).UserRights[1], VariantValue(qint16(1)));

    m_bench->session.users = list;
    openScreen();
    for (int right = 0; right < 3; ++right)
        QCOMPARE(cells().isChecked(kHeadings + 1, rightColumn(folder, right)), shownAfterReload[right]);
}

void TestC04BenutzerkontenScreen::multiUserModeUnlocksTheOtherRowsAndSavesAtOnce()
{
    openScreen();
    const QModelIndex secondUser = m_screen->grid()->model()->index(kHeadings + 1, 2);
    QVERIFY(!cells().isLocked(kHeadings + 1, 3));
    for (int user = 2; user <= 5; ++user) {
        QVERIFY(cells().isLocked(kHeadings + user, 3));
        QVERIFY(cells().isLocked(kHeadings + user, rightColumn(7, 1)));
        QCOMPARE(cells().backColour(kHeadings + user, rightColumn(1, 0)), QColor(0xC0, 0xC0, 0xC0));
    }
    QVERIFY(!m_screen->grid()->model()->setData(secondUser, QStringLiteral("Bruno"), Qt::EditRole));
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))));

    for (QCheckBox *box : m_screen->findChildren<QCheckBox *>())
        if (box->text() == QStringLiteral("C04-19"))
            box->click();

    QCOMPARE(readBack().MultiUserMode, VariantValue(qint16(1)));
    for (int user = 2; user <= 5; ++user) {
        QVERIFY(!cells().isLocked(kHeadings + user, 3));
        QCOMPARE(cells().backColour(kHeadings + user, 3), QColor(Qt::white));
    }
    QVERIFY(m_screen->grid()->model()->setData(secondUser, QStringLiteral("Bruno"), Qt::EditRole));
    pressKey(QStringLiteral("up"));
    QCOMPARE(readBack().user(2).UserName, QStringLiteral("Bruno"));
}

void TestC04BenutzerkontenScreen::deleteUser2Of5AndRestore()
{
    openScreen();
    Grid *grid = m_screen->grid();
    grid->setCurrentCell(kHeadings + 2, 3);
    m_bench->prompter.queue(PromptAnswer::Yes);
    pressKey(QStringLiteral("ds_del"));

    QCOMPARE(m_bench->prompter.asked().size(), 1);
    const PromptMessage question = m_bench->prompter.asked().first();
    QCOMPARE(question.title, QStringLiteral("TARVIN-Hinweis"));
    QCOMPARE(question.text, QStringLiteral("Soll Bernd gel\u00F6scht werden?"));
    QCOMPARE(question.buttons, PromptButtons::YesNo);
    QCOMPARE(question.icon, PromptIcon::Question);
    // Users 3 to 5 move up; row 5 shows the sixth stored user.
    QCOMPARE(namesInGrid(), (QStringList{"Anna", "Clara", "Dieter", "Erika", "Frieda"}));
    QCOMPARE(cells().text(kHeadings + 2, 1), QStringLiteral("P3"));
    QCOMPARE(m_bench->session.users.UserCount, qint16(5));
    QVERIFY(m_bench->session.users.user(m_bench->session.users.storedUsers()).UserName.isEmpty());
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))));

    m_bench->prompter.clear();
    m_bench->prompter.queue(PromptAnswer::Yes);
    pressKey(QStringLiteral("undo"));
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QCOMPARE(m_bench->prompter.asked().first().text, QStringLiteral("Soll die urspr\u00FCngliche Liste wieder hergestellt werden?"));
    QCOMPARE(namesInGrid(), kNames.mid(0, 5));
    QCOMPARE(cells().text(kHeadings + 2, 1), QStringLiteral("P2"));
    QVERIFY(cells().isChecked(kHeadings + 2, rightColumn(1, 1)));
}

void TestC04BenutzerkontenScreen::deleteAnsweredNoChangesNothing()
{
    openScreen();
    m_screen->grid()->setCurrentCell(kHeadings + 2, 3);
    m_bench->prompter.queue(PromptAnswer::No);
    pressKey(QStringLiteral("ds_del"));
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QCOMPARE(namesInGrid(), kNames.mid(0, 5));
    // Without a deletion "undo" asks nothing either.
    pressKey(QStringLiteral("undo"));
    QCOMPARE(m_bench->prompter.asked().size(), 1);
}

void TestC04BenutzerkontenScreen::undoWithoutDeletionAsksNothing()
{
    openScreen();
    QVERIFY(m_screen->grid()->model()->setData(m_screen->grid()->model()->index(kHeadings, 2),
                                               QStringLiteral("Annette"), Qt::EditRole));
    pressKey(QStringLiteral("undo"));
    QVERIFY(m_bench->prompter.asked().isEmpty());
    QCOMPARE(cells().text(kHeadings + 1, 3), QStringLiteral("Annette"));
}

void TestC04BenutzerkontenScreen::countChangeSavesAtOnce()
{
    m_bench->session.users.UserCount = 3;
    openScreen();
    auto *count = m_screen->findChild<QComboBox *>();
    QCOMPARE(count->count(), 100);
    QCOMPARE(count->currentText(), QStringLiteral("3"));
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))));
    // A name typed into the grid goes with the count into the file.
    QVERIFY(m_screen->grid()->model()->setData(m_screen->grid()->model()->index(kHeadings, 2),
                                               QStringLiteral("Annette"), Qt::EditRole));

    count->setCurrentIndex(4);

    const UserList saved = readBack();
    QCOMPARE(saved.UserCount, qint16(5));
    QCOMPARE(saved.user(1).UserName, QStringLiteral("Annette"));
    QCOMPARE(saved.user(4).UserName, QStringLiteral("Dieter"));
    QCOMPARE(saved.user(5).UserName, QStringLiteral("Erika"));
    QCOMPARE(namesInGrid(), (QStringList{"Annette", "Bernd", "Clara", "Dieter", "Erika"}));

    count->setCurrentIndex(1);
    QCOMPARE(readBack().UserCount, qint16(2));
    QCOMPARE(cells().rows(), kHeadings + 2);
}

void TestC04BenutzerkontenScreen::upSavesTextsAndOptionsAndReturnsToTheStartMenu()
{
    m_bench->session.users.UserOption[2] = 1;
    openScreen();
    QVERIFY(m_screen->grid()->model()->setData(m_screen->grid()->model()->index(kHeadings, 1),
                                               QStringLiteral("  AK  "), Qt::EditRole));
    for (QCheckBox *box : m_screen->findChildren<QCheckBox *>()) {
        if (box->text() == QStringLiteral("[x] C04-8")) {
            QVERIFY(!box->isChecked());
            box->click();
        } else if (box->text() == QStringLiteral("[x] C04-9")) {
            QVERIFY(box->isChecked());
            box->click();
        } else if (box->text().contains(QStringLiteral("Projektdatei"))) {
            QVERIFY(!box->isEnabled());
            QVERIFY(!box->isChecked());
        }
    }
    auto *listText = m_screen->findChildren<QLineEdit *>().first();
    QCOMPARE(listText->accessibleName(), QStringLiteral("C04-3 TARVIN"));
    listText->setText(QStringLiteral("Stand 2025"));

    pressKey(QStringLiteral("up"));

    const UserList saved = readBack();
    QCOMPARE(saved.user(1).UserField2, QStringLiteral("AK"));
    QCOMPARE(saved.UserOption[1], qint16(1));
    QCOMPARE(saved.UserOption[2], qint16(0));
    QCOMPARE(saved.UserListText, QStringLiteral("Stand 2025"));
    QCOMPARE(m_bench->startMenus, 1);
    QTRY_COMPARE(m_bench->openScreens(), QStringList{QStringLiteral("C01")});
    // The start menu, not C04, switches the menus on again.
    QCOMPARE(m_bench->menus.calls, QStringList{QStringLiteral("disable")});
}

void TestC04BenutzerkontenScreen::writeFailureKeepsTheScreenOpen()
{
    // A folder in the file's place cannot be replaced.
    QVERIFY(QDir().mkpath(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))));
    openScreen();
    pressKey(QStringLiteral("up"));

    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QVERIFY(m_bench->prompter.asked().first().text.contains(QStringLiteral("tarvin_10.cfg")));
    QCOMPARE(m_bench->startMenus, 0);
    QVERIFY(m_screen->isVisible());

    QVERIFY(QDir(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))).removeRecursively());
    pressKey(QStringLiteral("up"));
    QCOMPARE(m_bench->startMenus, 1);
    QCOMPARE(readBack().UserCount, qint16(5));
}

void TestC04BenutzerkontenScreen::printPreviewWithScreenKeyUserlist()
{
    openScreen();
    QMdiSubWindow *window = m_screen->subWindow();
    bool maximisedDuringPreview = true;
    int widthDuringPreview = 0;
    QString indicator;
    ModalAnswers answers({[&](QWidget *modal) {
        auto *preview = qobject_cast<Preview_Main *>(modal);
        if (!preview)
            return false;
        maximisedDuringPreview = window->isMaximized();
        widthDuringPreview = Twips::fromPixelsX(*m_bench->area.viewport(), window->width());
        for (const QLabel *label : preview->findChildren<QLabel *>())
            if (label->text().startsWith(QStringLiteral("Seite")))
                indicator = label->text();
        preview->reject();
        return true;
    }});
    pressKey(QStringLiteral("print"));
    QVERIFY(answers.waitUntilDone());

    const PrintRequest &request = m_screen->printout().request();
    QCOMPARE(request.PrintScreenKey, QStringLiteral("userlist"));
    QCOMPARE(request.PreviewZoomChoice, qint16(4));
    QCOMPARE(request.PrintOrientation, qint16(2));
    QCOMPARE(request.PrintMarginTop, qint16(350));
    QCOMPARE(request.PrintMarginLeft, qint16(720));
    QVERIFY(request.PrintPageCount >= 1);
    QVERIFY2(indicator.endsWith(QStringLiteral(" %1").arg(request.PrintPageCount)), qPrintable(indicator));
    QVERIFY(!maximisedDuringPreview);
    QVERIFY(qAbs(widthDuringPreview - 17000) < 30);
    QVERIFY(window->isMaximized());

    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.abortMessage, QStringLiteral("Tabelle drucken - Abbrechen"));
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN\u00AE-Software"));
    QVERIFY(settings.header.contains(QStringLiteral("C04-13 | C04-14")));
    QVERIFY(!settings.options.rowHeadings && !settings.options.shadow && settings.options.gridLines);
}

// The folder names are printed over their three joined columns: no grid line runs
// through them, while one runs between the R, W and S below.
void TestC04BenutzerkontenScreen::printoutJoinsTheFolderHeadings()
{
    openScreen();
    const Grid *grid = m_screen->grid();
    const GridPrinter printer(*grid, m_screen->printout().settings(), QPageSize(QPageSize::A4));
    const QSizeF paper = printer.paperSize();
    constexpr double kTwipsPerPixel = 10;
    QImage page((paper / kTwipsPerPixel).toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        printer.paintPage(painter, printer.pages().first());
    }
    const double twipsPerPixel = double(Twips::PerInch) / grid->logicalDpiX();
    const auto twipsOfColumns = [&](int columns) {
        int pixels = 0;
        for (int column = 0; column < columns; ++column)
            pixels += grid->columnWidth(column);
        return pixels * twipsPerPixel;
    };
    const int left = qRound((720 + twipsOfColumns(3)) / kTwipsPerPixel) + 2;
    const int right = qRound((720 + twipsOfColumns(6)) / kTwipsPerPixel) - 2;
    const QRgb heading = qRgb(224, 224, 224);
    int top = 0;
    while (top < page.height() && page.pixel((left + right) / 2, top) != heading)
        ++top;
    QVERIFY(top < page.height());
    const int rowPixels = qRound(grid->rowHeight(0) * twipsPerPixel / kTwipsPerPixel);
    const auto gridLinesIn = [&](int y) {
        int lines = 0;
        for (int x = left; x <= right; ++x)
            lines += page.pixel(x, y) == qRgb(192, 192, 192) ? 1 : 0;
        return lines;
    };
    QCOMPARE(gridLinesIn(top + 1), 0);
    QVERIFY(gridLinesIn(top + rowPixels + 2) >= 2);
}

QTEST_MAIN(TestC04BenutzerkontenScreen)
#include "tst_c04benutzerkontenscreen.moc"
