#pragma once

#include "common/indexedarray.h"

#include <QGroupBox>
#include <QMap>

class QPushButton;

namespace tarvin {

class Grid;
struct Session;

// The automatic-values panel of the machine-cost screen: the standard values of
// the machine cost records with a check box each. "Aktualisieren" asks the screen
// to store the values and to write the ticked ones into every record; "Abbruch"
// hides the panel.
class AutomaticValuesPanel : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kFirstUnticked = 13;

    // grid is the panel's grid4, made by the screen.
    AutomaticValuesPanel(Grid *grid, const Session &session, QWidget *parent = nullptr);

    Grid *grid() const { return m_grid; }
    QPushButton *updateButton() const { return m_update; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The values, rows 1 to 12 ticked and the rest not: 14 rows, 15 (maintenance)
    // when Wartung is a percentage.
    void build(const IndexedArray<float, 1, 15> &values);
    // The values of the grid's rows (the rows it lacks keep theirs).
    void takeValues(IndexedArray<float, 1, 15> &values) const;
    // The ticked rows' numbers and their values.
    QMap<int, double> chosen() const;

signals:
    void updateRequested();

private:
    QString c301(int entry) const;
    QString label(int row) const;

    Grid *m_grid;
    const Session &m_session;
    QPushButton *m_update;
    QPushButton *m_cancel;
};

} // namespace tarvin
