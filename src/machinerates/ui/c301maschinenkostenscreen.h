#pragma once

#include "gridoutput/ui/gridprintout.h"
#include "machinerates/ratetransfer.h"
#include "screenframe/ui/screen.h"

#include <QList>

#include <memory>

class QGroupBox;
class QLabel;

namespace tarvin {

class AutomaticValuesPanel;
class Grid;
class HourlyRateChart;
class MachineCostSheet;
class PagedTableModel;
class RateTransferPanel;
class RateTransferPreview;
class TableGrid;

// C301_Maschinenkosten: the machine cost records as a list bound to the table
// Maschinenkosten and, below it, the detail sheet of the current record, where the
// record is edited and its hourly rates for the five shift models are calculated,
// with a chart of the rates beside it. Every cell left is written to the database
// at once. Panels laid over the screen write the automatic values into every record
// and transfer the rates into the machine tables after a preview of the changes.
class C301MaschinenkostenScreen : public Screen
{
    Q_OBJECT

public:
    static constexpr qint16 kTabellenNr = 16;
    static constexpr qint16 kTextBlockNr = 14;
    static constexpr int kStoredColumns = 29;

    C301MaschinenkostenScreen(Session &session, ScreenHost &host);
    ~C301MaschinenkostenScreen() override;

    TableGrid *list() const { return m_list; }
    PagedTableModel *listModel() const { return m_model.get(); }
    Grid *sheetGrid() const { return m_sheetGrid; }
    QGroupBox *detailFrame() const { return m_detailFrame; }
    QLabel *recordBox() const { return m_recordBox; }
    HourlyRateChart *chart() const { return m_chart; }
    AutomaticValuesPanel *automaticValuesPanel() const { return m_automaticValues; }
    RateTransferPanel *transferPanel() const { return m_transferPanel; }
    RateTransferPreview *transferPreview() const { return m_transferPreview; }
    const GridPrintout &sheetPrintout() const { return m_sheetPrintout; }
    // The list row of the record on the sheet, counted from 1; 0 when there is none.
    int currentRecord() const;

protected:
    void toolbarKeyPressed(const QString &key) override;
    void leaving(const QString &code) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString c301(int entry) const;
    QString noteTitle() const;
    void buildToolbarWidgets();
    void buildDetailFrame();
    void buildPanels();
    void setPrintDefaults();
    void openList();
    void layOutList();
    void goToRow(int row);
    void showCurrentRecord();
    void recalculate();
    void saveEditedCell(int row, int column);
    void newRecord();
    void deleteRecord();
    void switchMaintenanceMode();
    void openAutomaticValues();
    void writeAutomaticValues();
    void openTransferPanel();
    void planTransfer(bool allRecords);
    void transfer();
    void reportTransfer(const RateTransferResult &result);
    void previewSheet();
    void exportList();
    void exportSheet();
    void placePanels();
    void report(const QString &message);

    TableGrid *m_list;
    std::unique_ptr<PagedTableModel> m_model;
    QGroupBox *m_detailFrame = nullptr;
    Grid *m_sheetGrid = nullptr;
    std::unique_ptr<MachineCostSheet> m_sheet;
    HourlyRateChart *m_chart = nullptr;
    QLabel *m_recordBox = nullptr;
    AutomaticValuesPanel *m_automaticValues = nullptr;
    RateTransferPanel *m_transferPanel = nullptr;
    RateTransferPreview *m_transferPreview = nullptr;
    GridPrintout m_sheetPrintout;
    // The records of the transfer waiting for the preview's answer, and its mode.
    QList<MachineCostRecord> m_plannedRecords;
    bool m_plannedAll = false;
    bool m_loading = true;
};

} // namespace tarvin
