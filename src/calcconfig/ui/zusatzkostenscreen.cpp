#include "zusatzkostenscreen.h"

#include "common/numberform.h"
#include "common/ui/grid.h"
#include "common/ui/gridmodel.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvin {

namespace {

constexpr int kLabelColumn = 1;
constexpr int kValue = ZusatzkostenScreen::kValueColumn;
// Room for the row headings and the vertical scroll bar beside the list's columns.
constexpr int kListLessTwips = 900;

} // namespace

ZusatzkostenScreen::ZusatzkostenScreen(ZusatzkostenArt art, Session &session, ScreenHost &host)
    : ConfigGridScreen(art.code, session, host, art.keys), m_art(std::move(art))
{
    setCaption(m_art.caption);
    buildList();
    buildSettings();
}

GridModel &ZusatzkostenScreen::list() const
{
    return grid()->cells();
}

GridModel &ZusatzkostenScreen::settings() const
{
    return m_settings->cells();
}

void ZusatzkostenScreen::buildList()
{
    const int columns = int(m_art.columns.size());
    list().setColumnCount(columns);
    QList<ColumnWidth> widths;
    for (int column = 1; column <= columns; ++column) {
        const ZusatzkostenSpalte &spalte = m_art.columns.at(column - 1);
        list().setColumnType(column, spalte.type);
        list().setHeading(column, spalte.heading);
        widths << spalte.width;
    }
    list().setHeadingsBold(true);
    fillList();
    grid()->setColumnWidths(widths, kListLessTwips);
    connect(grid(), &Grid::cellChanged, this, &ZusatzkostenScreen::takeListCell);
}

// The settings grid stands between the toolbar and the list.
void ZusatzkostenScreen::buildSettings()
{
    m_settings = createGrid(QStringLiteral("grid2"));
    settings().setSize(kVorgabeRow, 2);
    settings().setText(kCountRow, kLabelColumn, m_art.countLabel);
    settings().setText(kVorgabeRow, kLabelColumn, m_art.vorgabeLabel);
    settings().setLocked(CellRange::column(kLabelColumn), true);
    settings().setBold(CellRange::column(kLabelColumn), true);
    settings().setBackColour(CellRange::column(kLabelColumn), formColour());
    settings().setCellType({kCountRow, kValue}, CellType::number(0));
    settings().setCellType({kVorgabeRow, kValue}, CellType::number(2));
    settings().setNumber(kCountRow, kValue, MemberNumber(ConstMember(m_art.count)));
    settings().setNumber(kVorgabeRow, kValue, MemberNumber(ConstMember(m_art.vorgabe)));
    m_settings->setColumnHeadingsVisible(false);
    m_settings->setRowHeadingsVisible(false);
    m_settings->setColumnWidths({ColumnWidth::share(0.8), ColumnWidth::share(0.2)}, m_art.settingsLessTwips);
    fitSettingsHeight();
    contentLayout()->insertWidget(contentLayout()->indexOf(grid()), m_settings);
    connect(m_settings, &Grid::cellChanged, this, &ZusatzkostenScreen::takeSetting);
}

// Both rows show at once; the list below takes the rest of the window.
void ZusatzkostenScreen::fitSettingsHeight()
{
    m_settings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_settings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_settings->setFixedHeight(m_settings->verticalHeader()->length() + 2 * m_settings->frameWidth());
}

// One row per entry up to the count, which is limited in the record first.
void ZusatzkostenScreen::fillList()
{
    list().setRowCount(limitCount());
    for (int row = 1; row <= list().rows(); ++row) {
        for (int column = 1; column <= list().columns(); ++column)
            showMember(row, column);
    }
}

int ZusatzkostenScreen::limitCount()
{
    const double count = std::clamp(MemberNumber(ConstMember(m_art.count)), 0.0, double(m_art.maxCount));
    AssignMemberNumber(m_art.count, count);
    return NumberForm::toInt16(count).value_or(0);
}

void ZusatzkostenScreen::showMember(int row, int column)
{
    const ZusatzkostenSpalte &spalte = m_art.columns.at(column - 1);
    const ConstMemberRef member = ConstMember(spalte.member(session().config, row));
    if (spalte.type.isNumeric())
        list().setNumber(row, column, MemberNumber(member));
    else
        list().setText(row, column, MemberText(member));
}

// An emptied number cell stores 0.
void ZusatzkostenScreen::takeSetting(int row, int column)
{
    if (column != kValue)
        return;
    if (row == kCountRow)
        takeCount();
    else if (row == kVorgabeRow)
        AssignMemberNumber(m_art.vorgabe, settings().number(row, column).value_or(0));
}

// A count the member cannot hold leaves it as it was.
void ZusatzkostenScreen::takeCount()
{
    const std::optional<qint16> count = NumberForm::toInt16(settings().number(kCountRow, kValue).value_or(0));
    if (count)
        AssignMemberNumber(m_art.count, *count);
    fillList();
    if (m_art.showsLimitedCount)
        settings().setNumber(kCountRow, kValue, MemberNumber(ConstMember(m_art.count)));
}

// An emptied number cell stores 0.
void ZusatzkostenScreen::takeListCell(int row, int column)
{
    const ZusatzkostenSpalte &spalte = m_art.columns.at(column - 1);
    const MemberRef member = spalte.member(session().config, row);
    if (spalte.type.isNumeric())
        AssignMemberNumber(member, list().number(row, column).value_or(0));
    else
        AssignMemberText(member, list().text(row, column));
}

// Datensichern. Every cell is in CalcConfig from the moment it was left, and the
// open editor gave its text to its cell before this runs; the cells not edited
// keep the full values of the record, which the cells show rounded.
void ZusatzkostenScreen::saveOnLeave()
{
    writeCalcConfig();
}

} // namespace tarvin
