#pragma once

#include "common/indexedarray.h"

#include <QByteArray>
#include <QString>

namespace tarvin {

// The two values of LanguageSuffix: the dialog languages German and English.
inline constexpr QLatin1StringView kGermanSuffix{".GER"};
inline constexpr QLatin1StringView kEnglishSuffix{".ENG"};

// FirmFolderIndex of QZ_FIRM01: the folder the program starts in and falls back to.
inline constexpr qint16 kFirm01FolderIndex = 2;

// The process-wide state that every screen reads. Each field is written only by
// the operations that own it (named beside it).
struct ProgramState
{
    // Folder holding QZ_INIT and the firm folders; empty means the current
    // directory; otherwise it ends with a backslash (ReadDataRoot).
    QString DataRoot;
    // The current directory when the terms notice was confirmed (start-up).
    QString StartDirectory;
    // ".GER" or ".ENG" (start-up, start menu, ReadFolderTable).
    QString LanguageSuffix;
    QString VersionText = QStringLiteral("CFG 2.99.13");
    QString TitlePrefix;         // SelectFirmFolder
    QString MainWindowCaption = QStringLiteral("TARVIN\u00AE/BRESOL-FT | Global Config");
    QString HelpBaseAddress;     // from the installation settings
    int ToolbarIconSize = 1;     // 1 = 30x30 images, 0 = 20x20
    quint32 FormColour = 0xFFC0C0; // Windows colour value (blue, green, red)
    int GridFontSize = 2;        // 0, 1 or 2

    // The active firm folder (SelectFirmFolder): 1 = QZ_SAMPLES, 2..11 = QZ_FIRM01..10.
    qint16 FirmFolderIndex = kFirm01FolderIndex;
    QString FirmFolderPath;      // DataRoot + folder name, no trailing backslash
    QString MasterDatabase;
    QString ProjectDatabase;
    QString DocumentDatabase;
    // Of firm folders QZ_FIRM01..QZ_FIRM10 (ReadFolderTable, firm folder screen).
    IndexedArray<QString, 1, 10> FolderDescription;
    IndexedArray<qint16, 1, 10> FolderActive;

    // Set by the menu commands before they open C300 or C400: the master-data
    // table shown and the field-text table that labels it or is edited.
    qint16 TabellenNr = 0;
    qint16 TextBlockNr = 0;
    // 1 while C300 stands docked below the machine-selection screen C204; 0 again
    // whenever C300 closes.
    qint16 EditorDocked = 0;
    // "C204" while C204 opens C300; C300 reads it once when it opens, empties it and
    // then shows its reduced toolbar.
    QString EditorCaller;
    // The master-data grids' second automatic column-width mode is chosen (shared
    // by C300 and the machine-cost screen; kept in no file).
    bool ColumnWidthModeFlag = false;

    QString CentredForm;         // "StartMenue" while the start menu is open
    bool StopRequested = false;  // the terms notice was left with STOP
    IndexedArray<float, 1, 4> StartTimes;
    IndexedArray<QString, 1, 3> StartDurations;
};

// The data root named on the second line of TARVIN-Path.cfg in directory: empty
// for "-", "", " ", a missing file or one with fewer than two lines; otherwise the
// line with a backslash appended.
QString ReadDataRoot(const QString &directory);
// ReadDataRoot on the bytes of TARVIN-Path.cfg.
QString ParseDataRoot(const QByteArray &bytes);

// Makes StartDirectory the current directory again: the printer dialogs may change it,
// and the suite's relative paths count from it. An empty StartDirectory changes nothing.
void ReturnToStartDirectory(const ProgramState &state);

} // namespace tarvin
