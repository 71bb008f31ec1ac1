#pragma once

#include "materialimport/importrun.h"
#include "screenframe/ui/screen.h"

#include <QList>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;

namespace tarvin {

class Grid;
class ImportDisplayModel;
class ImportPreview;

// C501_Datenschnittstelle: the import of supplier price lists into the plastics,
// colours, packaging and additional parts of the master database. The screen keeps
// the import definition of the firm's configuration (the format of the list, the
// prefixes that route each row to its table in grid1, the column borders of the
// fixed-width list in grid3) and the options of a run. "Import nur testen" shows
// the source rows in grid2 and, beside them, what an import would do; "Import in
// BRESOL" does the same, asks, and then imports. Both, and every leaving key, first
// take the definition into the configuration and write it.
class C501DatenschnittstelleScreen : public Screen
{
    Q_OBJECT

public:
    static constexpr int kPrefixRows = 6;
    // grid1: the target table, the prefix.
    static constexpr int kTargetColumn = 1;
    static constexpr int kPrefixColumn = 2;
    // grid3: the field, its first and its last character.
    static constexpr int kFieldColumn = 1;
    static constexpr int kStartColumn = 2;
    static constexpr int kEndColumn = 3;
    // grid2 is laid out again for every this many source rows, and the window
    // follows the user meanwhile.
    static constexpr int kRowsPerUpdate = 250;

    C501DatenschnittstelleScreen(Session &session, ScreenHost &host);

    Grid *prefixGrid() const { return m_prefixes; }
    Grid *borderGrid() const { return m_borders; }
    Grid *displayGrid() const { return m_display; }
    ImportDisplayModel *displayModel() const { return m_rows; }
    ImportPreview *preview() const { return m_preview; }
    QRadioButton *fixedWidthOption() const { return m_fixedWidth; }
    QRadioButton *excelOption() const { return m_excel; }
    QCheckBox *stripOption() const { return m_strip; }
    QCheckBox *basisOption() const { return m_basis; }
    QLineEdit *basisBox() const { return m_basisBox; }
    QCheckBox *additionalFieldsOption() const { return m_additionalFields; }
    QPushButton *testButton() const { return m_test; }
    QPushButton *importButton() const { return m_import; }
    QLabel *counter() const { return m_counter; }
    bool isRunning() const { return m_running; }

protected:
    void saveOnLeave() override;
    void leaving(const QString &code) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString c501(int entry) const;
    QString fieldLabel(int field) const;
    CalcConfig &config() const;
    void buildToolbarWidgets();
    QGroupBox *buildFormatFrame();
    Grid *addDefinitionGrid(const QString &name, int rows, int columns);
    void buildPrefixGrid();
    void buildBorderGrid();
    void buildDisplay();

    void showFormat();
    void chooseFormat(int option);
    void takeOverDefinition();
    ImportOptions options() const;

    void testRun();
    void importRun();
    ImportResult run(ImportMode mode, bool showRows);
    void lockForRun(bool locked);
    void showCounter(int row, int total);
    void showResult(const ImportResult &result, ImportMode mode);
    void reportFailure(const ImportResult &result);
    bool askToImport(const ImportResult &planned);

    QGroupBox *m_frame = nullptr;
    QButtonGroup *m_formats = nullptr;
    QRadioButton *m_fixedWidth = nullptr;
    QRadioButton *m_excel = nullptr;
    QCheckBox *m_strip = nullptr;
    QCheckBox *m_basis = nullptr;
    QLineEdit *m_basisBox = nullptr;
    QCheckBox *m_additionalFields = nullptr;
    Grid *m_prefixes = nullptr;
    Grid *m_borders = nullptr;
    Grid *m_display = nullptr;
    ImportDisplayModel *m_rows = nullptr;
    ImportPreview *m_preview = nullptr;
    QSplitter *m_results = nullptr;
    QPushButton *m_test = nullptr;
    QPushButton *m_import = nullptr;
    QLabel *m_counter = nullptr;
    bool m_running = false;
    // The keys and widgets switched off while a run reads.
    QList<QAction *> m_lockedKeys;
};

} // namespace tarvin
