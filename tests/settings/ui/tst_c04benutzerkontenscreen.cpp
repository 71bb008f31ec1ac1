/*
 * Drives the user accounts screen the way a user does, with clicks, toolbar keys and answered
 * prompts, and checks the grid, the stored file and the printout. Before each test, init builds a
 * fresh ScreenBench and fills its session with known users; openScreen then shows them, so a test
 * that needs other data changes the session first. Saved state is checked by reading the file
 * again through readBack, not by looking at the session. Preview tests hand a callback to
 * ModalAnswers before they press the print key, because the preview is modal.
 */
#include "common/ui/grid.h"
#include "common/ui/gridheading.h"
#include "common/ui/gridmodel.h"
#include "common/ui/screentoolbar.h"
#include "common/ui/twips.h"
#include "gridoutput/ui/gridprinter.h"
#include "gridoutput/ui/preview_main.h"
#include "settings/textscrambler.h"
#include "settings/userlist.h"
#include "settings/ui/c04benutzerkontenscreen.h"

#include "../testinstallation.h"
#include "modalanswers.h"
#include "pdftext.h"
#include "screenbench.h"
#include "widgetlookup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

const QStringList kNames = {"Anna", "Bernd", "Clara", "Dieter", "Erika", "Frieda"};

QString folderName(int folder)
{
    // Pads the number to two digits: 1 gives QZ_FIRM01 and 10 gives QZ_FIRM10.
    return QStringLiteral("QZ_FIRM%1").arg(folder, 2, 10, QChar('0'));
}

// The grid column of right 0 (R), 1 (W) or 2 (S) of firm folder f.
int rightColumn(int folder, int right)
{
    // Three text columns come first, so folder 1 takes columns 4 to 6 and folder 10 ends at 3 * 10
    // + 1 + 2 = 33. Columns count from 1 here; calls on the Qt model need one less.
    return 3 * folder + 1 + right;
}

// The names of the text columns and of the folders whose columns a page prints
// (model columns, from 0).
QStringList headingsOver(const CellBlock &printed)
{
    // Compares grid columns from 1 with page columns from 0. A page with model columns 0 to 9
    // shows grid columns 1 to 10, so folder 3 with columns 10 to 12 counts: 12 > 0 and 10 <= 9 +
    // 1. One visible column of a folder is enough.
    const auto anyPrinted = [&printed](int first, int last) {
        return last > printed.firstColumn && first <= printed.lastColumn + 1;
    };
    QStringList headings;
    for (int column = 1; column <= 3; ++column)
        if (anyPrinted(column, column))
            headings << QStringLiteral("C04-%1").arg(9 + column);
    for (int folder = 1; folder <= 10; ++folder)
        if (anyPrinted(rightColumn(folder, 0), rightColumn(folder, 2)))
            headings << folderName(folder);
    return headings;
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
    void headingsStayInViewWhileScrolling();
    void printoutHasTheHeadingsOnEveryPage_data();
    void printoutHasTheHeadingsOnEveryPage();

private:
    C04BenutzerkontenScreen *openScreen();
    // Works on the screen opened last, so openScreen has to come first in a test.
    GridModel &cells() const { return m_screen->grid()->cells(); }
    // Gives null if the grid's header is not a GridHeading.
    const GridHeading *heading() const { return qobject_cast<const GridHeading *>(m_screen->grid()->horizontalHeader()); }
    QString headingText(int column) const;
    void clickCell(int row, int column);
    void pressKey(const QString &key);
    UserList readBack();
    QStringList namesInGrid() const;
    // Has to run before openScreen, which builds the grid from the users in the session.
    void hundredUsers();

    std::unique_ptr<ScreenBench> m_bench;
    // Set by openScreen and never deleted through this pointer. Once cleanup has dropped the
    // bench, the value is stale until the next openScreen.
    C04BenutzerkontenScreen *m_screen = nullptr;
};

// Five users in single-user mode; Frieda is stored after the list.
void TestC04BenutzerkontenScreen::init()
{
    m_bench = std::make_unique<ScreenBench>(QSize(1400, 900));
    QVERIFY(m_bench->exposed());
    Session &session = m_bench->session;
    session.installation = TestInstallation::settings();
    // Each text names its own entry, so a label on the screen tells which entry it was taken from.
    for (int entry = 1; entry <= 20; ++entry)
        session.texts.setEntry(u"C04", 0, entry, QStringLiteral("C04-%1").arg(entry));
    session.texts.setEntry(u"C00", 0, 9, QStringLiteral("Tabelle drucken - Abbrechen"));
    session.texts.setEntry(u"layout", 0, 35, QStringLiteral("Seite"));
    UserList &users = session.users;
    // One less than the names stored below. The sixth user shows what happens to entries behind
    // the count when a user is deleted or the count changes.
    users.UserCount = 5;
    users.MultiUserMode = qint16(0);
    for (int i = 1; i <= kNames.size(); ++i) {
        users.user(i).UserName = kNames[i - 1];
        users.user(i).UserField1 = QStringLiteral("P%1").arg(i);
        // Gives users 1 to 6 the rights 1, 2, 3, 0, 1, 2 in folder 1, so each of the four values
        // occurs; the other folders are not set.
        users.user(i).UserRights[1] = qint16(i % 4);
    }
}

void TestC04BenutzerkontenScreen::cleanup()
{
    // Every test gets its own bench, so prompts, menu calls and files of one test cannot reach the
    // next.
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
    // Row and column count from 1 like the cells, while the model counts from 0.
    const QModelIndex cell = grid->model()->index(row - 1, column - 1);
    // A cell that is scrolled out has a rectangle outside the viewport, and the click would miss
    // it.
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
    // A prompter of its own keeps this read out of the prompts that the tests count on the bench.
    ScriptedPrompter quiet;
    const ReadUserFilesResult result = ReadUserFiles(m_bench->session.state, TextScrambler(m_bench->session.installation), list, quiet);
    // QVERIFY2 contains a plain return, which does not compile in a function that returns a list.
    // Inside the lambda it does; a problem is then recorded as a failure, but the list is still
    // returned.
    [&] { QVERIFY2(result.problems.isEmpty(), qPrintable(ProblemTexts(result.problems).join('\n'))); }();
    return list;
}

QStringList TestC04BenutzerkontenScreen::namesInGrid() const
{
    QStringList names;
    for (int row = 1; row <= cells().rows(); ++row)
        names << cells().text(row, 3);
    return names;
}

QString TestC04BenutzerkontenScreen::headingText(int column) const
{
    return m_screen->grid()->model()->headerData(column - 1, Qt::Horizontal).toString();
}

// Users "Nutzer-001" .. "Nutzer-100".
void TestC04BenutzerkontenScreen::hundredUsers()
{
    UserList &users = m_bench->session.users;
    users.UserCount = 100;
    // Makes room for the users first; init filled only six.
    users.holdUsers(100);
    for (int i = 1; i <= 100; ++i)
        users.user(i).UserName = QStringLiteral("Nutzer-%1").arg(i, 3, 10, QChar('0'));
}

void TestC04BenutzerkontenScreen::headingRowsAndColours()
{
    openScreen();
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("C04 | C04-1"));
    QVERIFY(m_screen->subWindow()->isMaximized());
    // Opening switches the menus off exactly once.
    QCOMPARE(m_bench->menus.calls, QStringList{QStringLiteral("disable")});
    QCOMPARE(cells().rows(), 5);
    QCOMPARE(cells().columns(), 33);
    Grid *grid = m_screen->grid();
    const QList<ColumnGroup> &groups = heading()->groups();
    // One group without caption spans the three text columns, and one for each folder follows; the
    // index in the list is therefore the folder number.
    QCOMPARE(groups.size(), 11);
    QCOMPARE(groups.first(), (ColumnGroup{1, 3, QString()}));
    QCOMPARE(headingText(1), QStringLiteral("C04-10"));
    QCOMPARE(headingText(3), QStringLiteral("C04-12"));
    for (int folder = 1; folder <= 10; ++folder) {
        // A group is given by its first column, its number of columns and its caption, for folder
        // 2 by 7, 3 and QZ_FIRM02.
        QCOMPARE(groups[folder], (ColumnGroup{rightColumn(folder, 0), 3, folderName(folder)}));
        QCOMPARE(headingText(rightColumn(folder, 2)), QStringLiteral("S"));
        QCOMPARE(grid->model()->headerData(rightColumn(folder, 1) - 1, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(224, 224, 224));
    }
    // The folders alternate light blue and light yellow in the editable first row.
    QCOMPARE(cells().backColour(1, rightColumn(1, 0)), QColor(0xC0, 0xC0, 0xFF));
    QCOMPARE(cells().backColour(1, rightColumn(2, 2)), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(cells().backColour(1, 1), QColor(Qt::white));
    QCOMPARE(cells().cellType(1, rightColumn(1, 0)).kind, CellKind::CheckBox);
    // Rights 1 of user 1 check R only; rights 3 of user 3 all three boxes.
    QVERIFY(cells().isChecked(1, rightColumn(1, 0)) && !cells().isChecked(1, rightColumn(1, 1)));
    // The three values include each other: 1 checks R, 2 checks R and W, and 3 checks all three.
    for (int right = 0; right < 3; ++right)
        QVERIFY(cells().isChecked(3, rightColumn(1, right)));
    QCOMPARE(grid->font().pointSizeF(), 12.0);
}

void TestC04BenutzerkontenScreen::rightsAreStoredByTheHighestBox_data()
{
    QTest::addColumn<QList<int>>("boxes"); // 0 = R, 1 = W, 2 = S
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<bool>>("shownAfterReload");

    // A higher right includes the lower ones, so the highest checked box decides: S alone is
    // stored as 3 and comes back with R and W checked as well.
    QTest::newRow("only S") << QList<int>{2} << 3 << QList<bool>{true, true, true};
    QTest::newRow("R and S, not W") << QList<int>{0, 2} << 3 << QList<bool>{true, true, true};
    QTest::newRow("only W") << QList<int>{1} << 2 << QList<bool>{true, true, false};
    QTest::newRow("R and W") << QList<int>{0, 1} << 2 << QList<bool>{true, true, false};
    QTest::newRow("only R") << QList<int>{0} << 1 << QList<bool>{true, false, false};
    // Stored as the number 0, not as an empty record, although init never set this right.
    QTest::newRow("none") << QList<int>{} << 0 << QList<bool>{false, false, false};
}

void TestC04BenutzerkontenScreen::rightsAreStoredByTheHighestBox()
{
    QFETCH(QList<int>, boxes);
    QFETCH(int, stored);
    QFETCH(QList<bool>, shownAfterReload);
    // init sets rights in folder 1 only, so the boxes of this folder start empty and each click
    // checks one.
    const int folder = 4;

    openScreen();
    // Row 1 is used because single-user mode locks the other rows.
    for (const int right : boxes)
        clickCell(1, rightColumn(folder, right));
    pressKey(QStringLiteral("up"));
    QCOMPARE(m_bench->startMenus, 1);

    const UserList list = readBack();
    QCOMPARE(list.user(1).UserRights[folder], VariantValue(qint16(stored)));
    // The right in the neighbouring folder must keep its value from init.
    QCOMPARE(list.user(1).UserRights[1], VariantValue(qint16(1)));

    // The second screen starts from the list in the file, so the boxes show what was stored and
    // not what was clicked.
    m_bench->session.users = list;
    openScreen();
    for (int right = 0; right < 3; ++right)
        QCOMPARE(cells().isChecked(1, rightColumn(folder, right)), shownAfterReload[right]);
}

void TestC04BenutzerkontenScreen::multiUserModeUnlocksTheOtherRowsAndSavesAtOnce()
{
    openScreen();
    // Model indexes count from 0: this is row 2, column 3, the name of the second user.
    const QModelIndex secondUser = m_screen->grid()->model()->index(1, 2);
    QVERIFY(!cells().isLocked(1, 3));
    for (int user = 2; user <= 5; ++user) {
        QVERIFY(cells().isLocked(user, 3));
        QVERIFY(cells().isLocked(user, rightColumn(7, 1)));
        QCOMPARE(cells().backColour(user, rightColumn(1, 0)), QColor(0xC0, 0xC0, 0xC0));
    }
    // The lock is held by the model itself, so an edit that does not come through the mouse or
    // keyboard is refused too.
    QVERIFY(!m_screen->grid()->model()->setData(secondUser, QStringLiteral("Bruno"), Qt::EditRole));
    // Neither opening the screen nor the refused edit may write the file.
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))));

    // The boxes are found by their label, because the screen gives no direct access to them.
    for (QCheckBox *box : m_screen->findChildren<QCheckBox *>())
        if (box->text() == QStringLiteral("C04-19"))
            box->click();

    // The file is read right after the click, before any other key, so the box itself must have
    // saved.
    QCOMPARE(readBack().MultiUserMode, VariantValue(qint16(1)));
    for (int user = 2; user <= 5; ++user) {
        QVERIFY(!cells().isLocked(user, 3));
        QCOMPARE(cells().backColour(user, 3), QColor(Qt::white));
    }
    QVERIFY(m_screen->grid()->model()->setData(secondUser, QStringLiteral("Bruno"), Qt::EditRole));
    pressKey(QStringLiteral("up"));
    QCOMPARE(readBack().user(2).UserName, QStringLiteral("Bruno"));
}

void TestC04BenutzerkontenScreen::deleteUser2Of5AndRestore()
{
    openScreen();
    Grid *grid = m_screen->grid();
    // Row and column count from 1 here, so this is Bernd, whose name the question has to contain.
    grid->setCurrentCell(2, 3);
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
    QCOMPARE(cells().text(2, 1), QStringLiteral("P3"));
    // Deleting does not lower the count; the list moves up and the freed place is filled from the
    // entries behind it.
    QCOMPARE(m_bench->session.users.UserCount, qint16(5));
    // The shift leaves the last stored entry empty, so Frieda is not in the list twice.
    QVERIFY(m_bench->session.users.user(m_bench->session.users.storedUsers()).UserName.isEmpty());
    // A deletion changes the session but not the file, so it can still be undone.
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))));

    // Forgets the first question, so that the count below refers to undo alone.
    m_bench->prompter.clear();
    m_bench->prompter.queue(PromptAnswer::Yes);
    pressKey(QStringLiteral("undo"));
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QCOMPARE(m_bench->prompter.asked().first().text, QStringLiteral("Soll die urspr\u00FCngliche Liste wieder hergestellt werden?"));
    QCOMPARE(namesInGrid(), kNames.mid(0, 5));
    QCOMPARE(cells().text(2, 1), QStringLiteral("P2"));
    // Bernd has rights 2 in folder 1, so a checked W shows that the rights came back with the
    // texts.
    QVERIFY(cells().isChecked(2, rightColumn(1, 1)));
}

void TestC04BenutzerkontenScreen::deleteAnsweredNoChangesNothing()
{
    openScreen();
    m_screen->grid()->setCurrentCell(2, 3);
    m_bench->prompter.queue(PromptAnswer::No);
    pressKey(QStringLiteral("ds_del"));
    QCOMPARE(m_bench->prompter.asked().size(), 1);
    QCOMPARE(namesInGrid(), kNames.mid(0, 5));
    // Without a deletion "undo" asks nothing either.
    pressKey(QStringLiteral("undo"));
    // Still the single question from the delete key.
    QCOMPARE(m_bench->prompter.asked().size(), 1);
}

void TestC04BenutzerkontenScreen::undoWithoutDeletionAsksNothing()
{
    openScreen();
    QVERIFY(m_screen->grid()->model()->setData(m_screen->grid()->model()->index(0, 2),
                                               QStringLiteral("Annette"), Qt::EditRole));
    pressKey(QStringLiteral("undo"));
    QVERIFY(m_bench->prompter.asked().isEmpty());
    // Undo takes back deletions, not typing, so the edited name has to stay.
    QCOMPARE(cells().text(1, 3), QStringLiteral("Annette"));
}

void TestC04BenutzerkontenScreen::countChangeSavesAtOnce()
{
    // Users 4 and 5 are stored but hidden at first; raising the count must bring them back with
    // their data.
    m_bench->session.users.UserCount = 3;
    openScreen();
    auto *count = m_screen->findChild<QComboBox *>();
    QCOMPARE(count->count(), 100);
    QCOMPARE(count->currentText(), QStringLiteral("3"));
    QVERIFY(!QFile::exists(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))));
    // A name typed into the grid goes with the count into the file.
    QVERIFY(m_screen->grid()->model()->setData(m_screen->grid()->model()->index(0, 2),
                                               QStringLiteral("Annette"), Qt::EditRole));

    // The box offers 1 to 100, so index 4 stands for 5 users.
    count->setCurrentIndex(4);

    const UserList saved = readBack();
    QCOMPARE(saved.UserCount, qint16(5));
    QCOMPARE(saved.user(1).UserName, QStringLiteral("Annette"));
    QCOMPARE(saved.user(4).UserName, QStringLiteral("Dieter"));
    QCOMPARE(saved.user(5).UserName, QStringLiteral("Erika"));
    QCOMPARE(namesInGrid(), (QStringList{"Annette", "Bernd", "Clara", "Dieter", "Erika"}));

    // Lowering the count to 2 saves at once as well and shortens the grid to the remaining rows.
    count->setCurrentIndex(1);
    QCOMPARE(readBack().UserCount, qint16(2));
    QCOMPARE(cells().rows(), 2);
}

void TestC04BenutzerkontenScreen::upSavesTextsAndOptionsAndReturnsToTheStartMenu()
{
    // Starts with one option off and one on, so that a click on each box tests both directions.
    m_bench->session.users.UserOption[2] = 1;
    openScreen();
    QVERIFY(m_screen->grid()->model()->setData(m_screen->grid()->model()->index(0, 1),
                                               QStringLiteral("  AK  "), Qt::EditRole));
    for (QCheckBox *box : m_screen->findChildren<QCheckBox *>()) {
        if (box->text() == QStringLiteral("[x] C04-8")) {
            // The box must show the value from the session before the click; otherwise the saved
            // value would prove nothing.
            QVERIFY(!box->isChecked());
            box->click();
        } else if (box->text() == QStringLiteral("[x] C04-9")) {
            QVERIFY(box->isChecked());
            box->click();
        } else if (box->text().contains(QStringLiteral("Projektdatei"))) {
            // This box can neither be used nor appear checked.
            QVERIFY(!box->isEnabled());
            QVERIFY(!box->isChecked());
        }
    }
    auto *listText = m_screen->findChildren<QLineEdit *>().first();
    QCOMPARE(listText->accessibleName(), QStringLiteral("C04-3 TARVIN"));
    listText->setText(QStringLiteral("Stand 2025"));

    pressKey(QStringLiteral("up"));

    const UserList saved = readBack();
    // Blanks around a typed text are cut off before it is stored.
    QCOMPARE(saved.user(1).UserField2, QStringLiteral("AK"));
    QCOMPARE(saved.UserOption[1], qint16(1));
    QCOMPARE(saved.UserOption[2], qint16(0));
    QCOMPARE(saved.UserListText, QStringLiteral("Stand 2025"));
    QCOMPARE(m_bench->startMenus, 1);
    // Retries while events are processed, because the window need not be gone at the moment the
    // key returns.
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
    // After a failed write the start menu must not open, or the changes on the screen would be
    // lost.
    QCOMPARE(m_bench->startMenus, 0);
    QVERIFY(m_screen->isVisible());

    QVERIFY(QDir(m_bench->root.path(QStringLiteral("QZ_INIT/tarvin_10.cfg"))).removeRecursively());
    // With the obstacle removed, the same screen saves on the second try, so the failure left it
    // usable.
    pressKey(QStringLiteral("up"));
    QCOMPARE(m_bench->startMenus, 1);
    QCOMPARE(readBack().UserCount, qint16(5));
}

void TestC04BenutzerkontenScreen::printPreviewWithScreenKeyUserlist()
{
    openScreen();
    QMdiSubWindow *window = m_screen->subWindow();
    // Starts with the wrong value, so the check below fails if the callback never saw the preview.
    bool maximisedDuringPreview = true;
    int widthDuringPreview = 0;
    QString indicator;
    // The callback collects values and leaves the checks to the test, since the QVERIFY macros do
    // not fit into a lambda that returns bool.
    ModalAnswers answers({[&](QWidget *modal) {
        auto *preview = qobject_cast<Preview_Main *>(modal);
        if (!preview)
            return false;
        maximisedDuringPreview = window->isMaximized();
        widthDuringPreview = Twips::fromPixelsX(*m_bench->area.viewport(), window->width());
        for (const QLabel *label : preview->findChildren<QLabel *>())
            if (label->text().startsWith(QStringLiteral("Seite")))
                indicator = label->text();
        // Ends the modal loop; until then the print key does not return.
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
    // The page indicator ends with the total, which has to match the page count of the request.
    QVERIFY2(indicator.endsWith(QStringLiteral(" %1").arg(request.PrintPageCount)), qPrintable(indicator));
    QVERIFY(!maximisedDuringPreview);
    // Pixels are coarser than twips: at 96 dpi one pixel is 1440 / 96 = 15 twips, so a deviation
    // of less than two pixels passes.
    QVERIFY(qAbs(widthDuringPreview - 17000) < 30);
    // The smaller window is meant for the preview only, so its maximised state has to return
    // afterwards.
    QVERIFY(window->isMaximized());

    const GridPrintSettings &settings = m_screen->printout().settings();
    QCOMPARE(settings.abortMessage, QStringLiteral("Tabelle drucken - Abbrechen"));
    QCOMPARE(settings.jobName, QStringLiteral("TARVIN\u00AE-Software"));
    QVERIFY(settings.header.contains(QStringLiteral("C04-13 | C04-14")));
    QVERIFY(!settings.options.rowHeadings && !settings.options.shadow && settings.options.gridLines);
}

// The folder names are printed over their three joined columns: no line runs
// through them, while one runs between the R, W and S below.
void TestC04BenutzerkontenScreen::printoutJoinsTheFolderHeadings()
{
    openScreen();
    const Grid *grid = m_screen->grid();
    const GridPrinter printer(*grid, m_screen->printout().settings(), QPageSize(QPageSize::A4));
    const QSizeF paper = printer.paperSize();
    // One image pixel covers 10 twips. The painter is scaled by the same factor, because paintPage
    // draws in twips.
    constexpr double kTwipsPerPixel = 10;
    QImage page((paper / kTwipsPerPixel).toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        printer.paintPage(painter, printer.pages().first());
    }
    // Converts screen pixels of the grid to twips, 15 per pixel at 96 dpi; not to be confused with
    // the scale of the image above.
    const double twipsPerPixel = double(Twips::PerInch) / grid->logicalDpiX();
    const auto twipsOfColumns = [&](int columns) {
        int pixels = 0;
        for (int column = 0; column < columns; ++column)
            pixels += grid->columnWidth(column);
        return pixels * twipsPerPixel;
    };
    // Folder 1 covers columns 4 to 6, so it begins behind three columns and ends behind six,
    // shifted by the left margin of 720 twips. Two pixels on either side keep its outer border
    // lines out of the count.
    const int left = qRound((720 + twipsOfColumns(3)) / kTwipsPerPixel) + 2;
    const int right = qRound((720 + twipsOfColumns(6)) / kTwipsPerPixel) - 2;
    const QRgb headingBack = qRgb(224, 224, 224);
    int top = 0;
    // Walks down the middle of the folder to the first pixel in the heading colour, which is the
    // top of the upper heading row.
    while (top < page.height() && page.pixel((left + right) / 2, top) != headingBack)
        ++top;
    QVERIFY(top < page.height());
    // Screen pixels to twips to image pixels: a row of 20 pixels at 96 dpi gives 20 * 15 / 10 =
    // 30.
    const int rowPixels = qRound(heading()->groupRowHeight() * twipsPerPixel / kTwipsPerPixel);
    // Counts the pixels in the colour of the heading lines along one image row; a vertical line
    // adds at least one.
    const auto headingLinesIn = [&](int y) {
        int lines = 0;
        for (int x = left; x <= right; ++x)
            lines += page.pixel(x, y) == qRgb(128, 128, 128) ? 1 : 0;
        return lines;
    };
    QCOMPARE(headingLinesIn(top + 1), 0);
    // A little below the joined row lie R, W and S, with a line on either side of W.
    QVERIFY(headingLinesIn(top + rowPixels + 2) >= 2);
}

// Scrolled to the last user, the grid still shows both heading rows above the
// users; a screen reader names a right's column with its folder.
void TestC04BenutzerkontenScreen::headingsStayInViewWhileScrolling()
{
    hundredUsers();
    openScreen();
    Grid *grid = m_screen->grid();
    QCOMPARE(cells().rows(), 100);
    QCOMPARE(cells().text(1, 3), QStringLiteral("Nutzer-001"));
    grid->scrollToBottom();
    // The row at the upper edge is no longer the first, so the grid has really scrolled and the
    // checks below mean something.
    QVERIFY(grid->rowAt(0) > 0);

    const GridHeading *shown = heading();
    QVERIFY(shown->isVisible());
    QVERIFY(shown->groupRowHeight() > 0);
    // The header has its full height, so neither of its two rows is cut off.
    QCOMPARE(shown->height(), shown->sizeHint().height());
    // The header ends above the viewport and does not cover the users.
    QVERIFY(shown->geometry().bottom() < grid->viewport()->geometry().top());
    QStringList captions;
    for (const ColumnGroup &group : shown->groups())
        captions << group.caption;
    QCOMPARE(captions.mid(0, 3), (QStringList{QString(), folderName(1), folderName(2)}));
    QCOMPARE(captions.last(), folderName(10));
    QCOMPARE(headingText(2), QStringLiteral("C04-11"));
    QCOMPARE(headingText(rightColumn(10, 0)), QStringLiteral("R"));

    QCOMPARE(spokenColumnHeading(*grid, rightColumn(1, 1)), QStringLiteral("QZ_FIRM01 W"));
    // The group over the text columns has no caption, so the column name is spoken alone.
    QCOMPARE(spokenColumnHeading(*grid, 3), QStringLiteral("C04-12"));
}

void TestC04BenutzerkontenScreen::printoutHasTheHeadingsOnEveryPage_data()
{
    QTest::addColumn<int>("gridFontSize");
    QTest::addColumn<bool>("pagesRunAcross");

    QTest::newRow("every column on each page") << 0 << false;
    // With this font the columns no longer fit on one page, so the rights continue on further
    // pages.
    QTest::newRow("the folders over two pages") << 2 << true;
}

// The printout of the preview (the grid as wide as a landscape page) runs over
// several pages, and every page begins with both heading rows of its columns:
// the folder names (a folder the page cuts in its part) and the column names.
void TestC04BenutzerkontenScreen::printoutHasTheHeadingsOnEveryPage()
{
    QFETCH(int, gridFontSize);
    QFETCH(bool, pagesRunAcross);
    // Set before the screen opens, like the users.
    m_bench->session.state.GridFontSize = gridFontSize;
    hundredUsers();
    openScreen();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("userlist.pdf"));
    bool printed = false;
    QList<PrintPage> previewPages;
    ModalAnswers answers({[&](QWidget *modal) {
        auto *preview = qobject_cast<Preview_Main *>(modal);
        if (!preview)
            return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Printed from inside the callback, while the window still has its preview width; once the
        // preview closes, the window is maximised again and the columns could differ.
        const GridPrinter gridPrinter(*m_screen->grid(), m_screen->printout().settings(), QPageSize(QPageSize::A4));
        previewPages = gridPrinter.pages();
        printed = gridPrinter.print(printer, 1);
        preview->reject();
        return true;
    }});
    pressKey(QStringLiteral("print"));
    QVERIFY(answers.waitUntilDone());
    QVERIFY(printed);

    const QStringList pages = pdfPages(pdf);
    QVERIFY(pages.size() >= 2);
    QCOMPARE(pages.size(), previewPages.size());
    // A last page that does not begin with the first column shows that the printout continues
    // sideways.
    QCOMPARE(previewPages.last().cells.firstColumn > 0, pagesRunAcross);
    const QRegularExpression user(QStringLiteral("Nutzer-\\d{3}"));
    int users = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const QString &page = pages[i];
        // Negative on a page that holds no name column; there the headings only have to be
        // present.
        const qsizetype firstUser = page.indexOf(user);
        users += int(page.count(user));
        // The expected headings follow from the columns of this very page, so a folder cut by the
        // page edge is expected on both parts.
        for (const QString &expected : headingsOver(previewPages[i].cells)) {
            const qsizetype at = page.indexOf(expected);
            QVERIFY2(at >= 0 && (firstUser < 0 || at < firstUser), qPrintable(expected + QStringLiteral(" on\n") + page));
        }
    }
    // Added up over all pages, each user appears once: a row lost or repeated at a page break
    // would change the sum.
    QCOMPARE(users, 100);
}

// Widgets, painting and mouse clicks need a full application object, unlike tests that handle
// files alone.
QTEST_MAIN(TestC04BenutzerkontenScreen)
#include "tst_c04benutzerkontenscreen.moc"
