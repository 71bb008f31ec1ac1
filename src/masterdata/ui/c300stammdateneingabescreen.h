#pragma once

#include "screenframe/ui/screen.h"

#include <memory>

class QLineEdit;

namespace tarvin {

class DataControl;
class PagedTableModel;
class TableGrid;

// C300_StammdatenEingabe: any table of the catalogue as a grid bound to the table,
// sorted by its key, every cell written to the database when it is left. Opened
// maximised on TabellenNr, or docked below the machine-selection screen C204 with
// a reduced toolbar.
class C300StammdatenEingabeScreen : public Screen
{
    Q_OBJECT

public:
    static constexpr int kStoredColumns = 29;

    C300StammdatenEingabeScreen(Session &session, ScreenHost &host);
    ~C300StammdatenEingabeScreen() override;

    TableGrid *grid() const { return m_grid; }
    PagedTableModel *tableModel() const { return m_model.get(); }
    DataControl *dataControl() const { return m_dataControl; }
    QLineEdit *findBox() const { return m_findBox; }

    // NeueTabelleZeigen: the table of TabellenNr with the headings of TextBlockNr.
    void showTable();

protected:
    void toolbarKeyPressed(const QString &key) override;
    // The close of every kind: EditorDocked 0, the database paths, the calculation
    // configuration written.
    void saveOnLeave() override;

private:
    void buildFindBox();
    void setPrintDefaults();
    void setGridFont();
    void layOutGrid();
    void showTableNumber(int tabellenNr);
    void newRecord();
    void deleteRecord();
    void exportTable();
    void toggleWidthMode();
    // Stores the widths of columns 1 to 29 as the table's in config.cfi and writes it.
    void storeColumnWidths();
    void report(const QString &message);

    bool m_reducedToolbar = false;
    TableGrid *m_grid = nullptr;
    DataControl *m_dataControl = nullptr;
    QLineEdit *m_findBox = nullptr;
    std::unique_ptr<PagedTableModel> m_model;
};

} // namespace tarvin
