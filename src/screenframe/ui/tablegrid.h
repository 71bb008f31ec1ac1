#pragma once

#include "settings/configmodulesettings.h"

#include <QTableView>

namespace tarvin {

class PagedTableModel;

// The grid bound to a table of the databases: one record a row, every cell edited
// in place and written when it is left. Blocks of cells go to and from the
// clipboard as tab-separated text with the regional decimal separator (Ctrl+C,
// Ctrl+V); a pasted block is written whole or not at all. After the table is read
// again the current record stays current and in view.
class TableGrid : public QTableView
{
    Q_OBJECT

public:
    // How the columns get their widths: "max", each as wide as its widest text
    // among the rows read; "best", those widths fitted to the grid's width.
    enum class WidthMode { Max, Best };

    explicit TableGrid(QWidget *parent = nullptr);

    void setTableModel(PagedTableModel *model);
    PagedTableModel *tableModel() const { return m_model; }

    // Columns (0-based) shown as numbers with so many decimals in the regional form.
    void setColumnDecimals(int column, int decimals);
    // Columns holding long texts: shown from their start, the whole text as tool tip.
    void setLongTextColumn(int column);
    void clearColumnForms();

    void setWidthMode(WidthMode mode);
    WidthMode widthMode() const { return m_widthMode; }
    // Sets the widths by the mode, from the rows read so far.
    void fitColumns();
    // The other mode, its widths measured on the rows read again.
    void switchWidthMode();
    // The widths of columns 1 to `columns` in twips into the table's stored layout.
    void storeColumnWidths(ConfigModuleSettings::TableLayout &layout, int columns) const;

    void copySelection() const;
    // Writes the clipboard's block from the current cell; false when it was refused
    // (refused() tells why) or there was nothing to paste.
    bool paste();

signals:
    // A value the database refused, from a cell or a paste.
    void refused(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rememberCurrentRecord();
    void findCurrentRecordAgain();

    PagedTableModel *m_model = nullptr;
    WidthMode m_widthMode = WidthMode::Max;
    QVariant m_currentIdentity;
    int m_currentColumn = 0;
};

} // namespace tarvin
