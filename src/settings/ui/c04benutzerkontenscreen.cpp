/*
 * Lets the user edit the session's user list: names and folder rights in a grid, with the count,
 * the multi-user mode, a free text and two options around it. fillGrid shows the list, takeGrid
 * copies the grid and the free text back into it, and writeList stores it in the file. A change of
 * count or mode takes, writes and refills, in that order; leaving the screen takes and writes.
 * Deleting and restoring change only the list in memory, which reaches the file with the next
 * write.
 */
#include "c04benutzerkontenscreen.h"

#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "common/ui/windowscolour.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvin {

namespace {

constexpr int kTextColumns = 3;
constexpr int kFolders = 10;
// Three text columns and three rights for each of 10 folders make 33 columns.
constexpr int kColumns = kTextColumns + 3 * kFolders;
constexpr int kMaximumCount = 100;
constexpr int kPrintWidthTwips = 17000;
const QString kRightNames[] = {QStringLiteral("R"), QStringLiteral("W"), QStringLiteral("S")};

const QColor kHeadingBack(224, 224, 224);
const QColor kEvenFolderBack = windowsColour(0xC0FFFF);
const QColor kOddFolderBack = windowsColour(0xFFC0C0);
const QColor kLockedBack = windowsColour(0xC0C0C0);

// The column of right 0 (R), 1 (W) or 2 (S) of firm folder f (1..10).
int rightColumn(int folder, int right)
{
    // Folder 1 begins right after the text columns, at 3 * 1 + 1 + 0 = 4, and S of folder 10 is 3
    // * 10 + 1 + 2 = 33, the last column.
    return 3 * folder + 1 + right;
}

// The preview shows the grid as wide as a printed page.
ScreenDeclaration declaration(const DialogTextCatalogue &texts)
{
    const auto c04 = [&texts](int entry) { return texts.text(u"C04", entry); };
    return {.up = {QStringLiteral("C01"), c04(15)},
            .ownKeys = {ToolbarEntry::button(QStringLiteral("ds_del"), QStringLiteral("ds_del"), c04(16)),
                        ToolbarEntry::separator(),
                        ToolbarEntry::button(QStringLiteral("undo"), QStringLiteral("undo"), c04(17))},
            .print = {.screenKey = QStringLiteral("userlist"),
                      .toolTip = c04(18),
                      .title = c04(13) + QStringLiteral(" | ") + c04(14),
                      .previewWidthTwips = kPrintWidthTwips},
            .help = {.page = QStringLiteral("C04_Benutzerverwaltung.html")}};
}

} // namespace

// The copy for restoreList is set up from the list before listControls can raise the count or any
// edit is made.
C04BenutzerkontenScreen::C04BenutzerkontenScreen(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("C04"), session, host, declaration(session.texts)), m_copy(session.users)
{
    setMenuRule(MenuRule::DisableOnly);
    setPlacement(ScreenPlacement::fullArea());
    setClosable(false);
    setCaption(QStringLiteral("C04 | ") + text(1));
    // userFrame creates the grid and the list's controls, so it has to run before fillGrid.
    contentLayout()->addWidget(userFrame(), 1);
    contentLayout()->addWidget(optionFrames());
    fillGrid();
    printSettings().abortMessage = session.texts.text(u"C00", 9);
    printSettings().orientation = GridPrintSettings::kLandscape;
}

QString C04BenutzerkontenScreen::text(int entry) const
{
    return session().texts.text(u"C04", entry);
}

// This is the session's own list and no copy, so a change made through it holds for the whole
// session even before it is written.
UserList &C04BenutzerkontenScreen::users() const
{
    return session().users;
}

bool C04BenutzerkontenScreen::multiUser() const
{
    return IsMultiUser(users());
}

// Above the grid: the characters a user text may hold, then the list's controls.
QWidget *C04BenutzerkontenScreen::userFrame()
{
    auto *frame = new QGroupBox(text(2));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(text(4) + QStringLiteral(": \n\t") + session().installation.ScramblerPlainA));
    layout->addWidget(listControls());
    m_grid = createGrid(QStringLiteral("grid1"), {7, 10, 12});
    m_grid->setRowHeadingsVisible(false);
    m_grid->cells().setColumnCount(kColumns);
    for (int column = kTextColumns + 1; column <= kColumns; ++column)
        m_grid->cells().setColumnType(column, CellType::checkBox());
    setUpHeadings();
    // The shares add up to the whole width: 3 * 0.1 for the texts and 30 * (0.7 / 30) = 0.7 for
    // the rights.
    QList<ColumnWidth> widths(kTextColumns, ColumnWidth::share(0.1));
    widths.append(QList<ColumnWidth>(3 * kFolders, ColumnWidth::share(0.7 / (3 * kFolders))));
    m_grid->setColumnWidths(widths, 1500);
    layout->addWidget(m_grid, 1);
    return frame;
}

// The count choice, the multi-user box and the free text. Their signals are
// connected once they show the list, so that filling them saves nothing.
QWidget *C04BenutzerkontenScreen::listControls()
{
    auto *controls = new QWidget;
    auto *layout = new QGridLayout(controls);
    m_count = new QComboBox;
    for (int count = 1; count <= kMaximumCount; ++count)
        m_count->addItem(QString::number(count));
    // A count of 0 is raised in the list itself, so that there is a first user to edit and the
    // index below does not become negative.
    users().UserCount = std::max<qint16>(users().UserCount, 1);
    // The index starts at 0 and the count at 1, so 5 users are index 4. A count above 100 is shown
    // as 100.
    m_count->setCurrentIndex(std::min<int>(users().UserCount, kMaximumCount) - 1);
    const QString countCaption = QStringLiteral("Anzahl User (unn\u00F6tige Userzahl = langsamer Programmstart)");
    m_count->setAccessibleName(countCaption);
    m_multiUser = new QCheckBox(text(19));
    m_multiUser->setChecked(multiUser());
    // No signal is connected to this text; takeGrid fetches it together with the grid.
    m_listText = new QLineEdit(users().UserListText);
    const QString listTextCaption = text(3) + QStringLiteral(" TARVIN");
    m_listText->setAccessibleName(listTextCaption);
    layout->addWidget(new QLabel(countCaption), 0, 0);
    layout->addWidget(m_count, 0, 1);
    layout->addWidget(m_multiUser, 0, 2);
    layout->addWidget(new QLabel(listTextCaption), 1, 0);
    layout->addWidget(m_listText, 1, 1, 1, 2);
    layout->setColumnStretch(2, 1);
    connect(m_count, &QComboBox::currentIndexChanged, this, &C04BenutzerkontenScreen::changeCount);
    connect(m_multiUser, &QCheckBox::toggled, this, &C04BenutzerkontenScreen::changeMultiUserMode);
    return controls;
}

QWidget *C04BenutzerkontenScreen::optionFrames()
{
    auto *frames = new QWidget;
    auto *layout = new QHBoxLayout(frames);
    auto *format = new QGroupBox(text(5));
    (new QVBoxLayout(format))->addWidget(new QCheckBox(QStringLiteral("[x] Projektdatei bin\u00E4r")));
    format->setEnabled(false);
    layout->addWidget(format);
    auto *options = new QGroupBox(text(7));
    auto *optionLayout = new QVBoxLayout(options);
    for (int option = 1; option <= 2; ++option) {
        // Options 1 and 2 have their captions in the text entries 8 and 9.
        auto *box = new QCheckBox(QStringLiteral("[x] ") + text(7 + option));
        box->setChecked(users().UserOption[option] == 1);
        // Connected after the box is set, so that showing the option does not change it. The
        // option number is captured by value because the loop variable is gone when the signal
        // arrives. The list is changed at once but written only with the next writeList.
        connect(box, &QCheckBox::toggled, this,
                [this, option](bool checked) { users().UserOption[option] = checked ? 1 : 0; });
        optionLayout->addWidget(box);
    }
    layout->addWidget(options, 1);
    return frames;
}

// Upper row: the text columns joined and empty, then each folder's three columns
// joined under its name; lower row: the column names and R, W, S.
void C04BenutzerkontenScreen::setUpHeadings()
{
    GridColumns &columns = m_grid->columns();
    QList<ColumnGroup> groups{{1, kTextColumns, QString()}};
    for (int column = 1; column <= kTextColumns; ++column)
        columns.setHeading(column, text(9 + column));
    for (int folder = 1; folder <= kFolders; ++folder) {
        // Two digits with a leading zero give QZ_FIRM01 to QZ_FIRM10.
        groups.append({rightColumn(folder, 0), 3, QStringLiteral("QZ_FIRM%1").arg(folder, 2, 10, QLatin1Char('0'))});
        for (int right = 0; right < 3; ++right)
            columns.setHeading(rightColumn(folder, right), kRightNames[right]);
    }
    columns.setColumnGroups(groups);
    columns.setHeadingBackColour(kHeadingBack);
}

void C04BenutzerkontenScreen::fillGrid()
{
    GridModel &cells = m_grid->cells();
    cells.setRowCount(0);
    cells.setRowCount(users().UserCount);
    // Comes before the loop, because fillUserRow refers to every user up to this count.
    users().holdUsers(users().UserCount);
    for (int user = 1; user <= users().UserCount; ++user)
        fillUserRow(user);
}

// The user's row of the grid. Rights 1 check R, 2 R and W, 3 R, W and S. Only
// the first user can be edited unless the list is in multi-user mode.
void C04BenutzerkontenScreen::fillUserRow(int user)
{
    GridModel &cells = m_grid->cells();
    const User &stored = users().user(user);
    cells.setText(user, 1, stored.UserField1);
    cells.setText(user, 2, stored.UserField2);
    cells.setText(user, 3, stored.UserName);
    for (int folder = 1; folder <= kFolders; ++folder) {
        const int rights = VariantNumber(stored.UserRights[folder]);
        // With rights of 2, columns 0 and 1 are checked, as 2 > 0 and 2 > 1, and column 2 is not.
        // With 0 none is checked.
        for (int right = 0; right < 3; ++right)
            cells.setChecked(user, rightColumn(folder, right), rights > right);
        cells.setBackColour({user, rightColumn(folder, 0), user, rightColumn(folder, 2)},
                            folder % 2 == 1 ? kOddFolderBack : kEvenFolderBack);
    }
    // This part follows the folder colours on purpose: the grey of a locked row has to cover them,
    // while an editable row keeps them and gets only its text cells in white.
    const bool editable = user == 1 || multiUser();
    cells.setLocked(CellRange::row(user), !editable);
    if (editable)
        cells.setBackColour({user, 1, user, kTextColumns}, Qt::white);
    else
        cells.setBackColour(CellRange::row(user), kLockedBack);
}

// The highest right checked decides; the lower boxes need not be checked. Users
// beyond the grid's rows (after the count was raised) keep what is stored for them.
void C04BenutzerkontenScreen::takeGrid()
{
    // Text still being typed into an open cell would otherwise be missing from what is read below.
    m_grid->finishEditing();
    const GridModel &cells = m_grid->cells();
    // The smaller number keeps the loop within the rows that exist.
    const int shown = std::min<int>(users().UserCount, cells.rows());
    for (int user = 1; user <= shown; ++user) {
        User &stored = users().user(user);
        stored.UserField1 = cells.text(user, 1).trimmed();
        stored.UserField2 = cells.text(user, 2).trimmed();
        stored.UserName = cells.text(user, 3).trimmed();
        for (int folder = 1; folder <= kFolders; ++folder) {
            qint16 rights = 0;
            // The loop runs upwards, so the last checked box wins: R and S without W give first 1,
            // then 3. The next fill then shows W checked as well.
            for (int right = 0; right < 3; ++right)
                if (cells.isChecked(user, rightColumn(folder, right)))
                    rights = qint16(right + 1);
            stored.UserRights[folder] = rights;
        }
    }
    users().UserListText = m_listText->text();
}

void C04BenutzerkontenScreen::writeList()
{
    const Session &s = session();
    // The scrambler is built anew for each write from the session's alphabets. A failure is
    // reported, and the list in memory keeps its changes.
    reportWriteFailure(WriteUserFile(s.state, TextScrambler(s.installation), users()));
}

void C04BenutzerkontenScreen::saveOnLeave()
{
    takeGrid();
    writeList();
}

// Rows beyond a lowered count keep what was typed into them, in memory.
void C04BenutzerkontenScreen::changeCount(int index)
{
    // Has to run while the old count still stands. When 5 users become 3, rows 4 and 5 are taken
    // into the list first and only then leave the grid.
    takeGrid();
    users().UserCount = qint16(index + 1);
    writeList();
    fillGrid();
}

void C04BenutzerkontenScreen::changeMultiUserMode(bool checked)
{
    // The grid is taken before the refill, which locks or frees every row but the first according
    // to the new mode.
    takeGrid();
    users().MultiUserMode = qint16(checked ? 1 : 0);
    writeList();
    fillGrid();
}

// The keys are the names given to the two buttons in declaration.
void C04BenutzerkontenScreen::toolbarKeyPressed(const QString &key)
{
    if (key == u"ds_del")
        deleteUser();
    else if (key == u"undo")
        restoreList();
}

bool C04BenutzerkontenScreen::confirmed(const QString &question) const
{
    PromptMessage message;
    message.title = kNoticeTitle;
    message.text = question;
    message.buttons = PromptButtons::YesNo;
    message.icon = PromptIcon::Question;
    // No is the default, so that a hasty key press does not delete or replace users.
    message.defaultAnswer = PromptAnswer::No;
    return host().prompter.ask(message) == PromptAnswer::Yes;
}

// What was typed into the grid is taken into the list (not written) first, so
// that the move keeps the other users' changes.
void C04BenutzerkontenScreen::deleteUser()
{
    const int user = m_grid->currentRow();
    // Without a current row there is no user to delete.
    if (user < 1)
        return;
    // It also comes before the question, so that the question shows the name as it was just typed.
    takeGrid();
    UserList &list = users();
    if (!confirmed(QStringLiteral("Soll ") + list.user(user).UserName + QStringLiteral(" gel\u00F6scht werden?")))
        return;
    // Remembers that a deletion took place; until then restoreList does nothing.
    m_deleted = true;
    // The users behind move up one place each. Deleting 2 of 4 copies 3 to 2 and 4 to 3, and the
    // last place is then emptied. The loop covers all stored users, so those beyond the visible
    // rows move too, while UserCount stays the same and an empty user appears at the end.
    for (int i = user; i < list.storedUsers(); ++i)
        list.user(i) = list.user(i + 1);
    list.user(list.storedUsers()) = User();
    fillGrid();
}

void C04BenutzerkontenScreen::restoreList()
{
    if (!m_deleted)
        return;
    if (!confirmed(QStringLiteral("Soll die urspr\u00FCngliche Liste wieder hergestellt werden?")))
        return;
    // Only places that both lists have are restored: with a count of 5 and 3 users in the copy,
    // users 4 and 5 stay as they are. The count, the mode and the free text are not brought back.
    const int restored = std::min<int>(users().UserCount, m_copy.storedUsers());
    for (int user = 1; user <= restored; ++user)
        users().user(user) = m_copy.user(user);
    fillGrid();
}

} // namespace tarvin
