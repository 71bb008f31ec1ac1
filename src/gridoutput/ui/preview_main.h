#pragma once

#include "gridoutput/previewpaging.h"
#include "gridoutput/ui/gridprinter.h"

#include <QDialog>

#include <optional>

class QBoxLayout;
class QLabel;
class QPrinter;
class QTableView;
class QToolButton;

namespace tarvin {

class DialogTextCatalogue;
class PreviewPageView;
struct GridPrintSettings;
struct PrintChoice;
struct PrintRequest;
struct ProgramState;

// The print preview of a screen's grid: a button row (previous and next page,
// zoom, print, page setup, the page indicator, close) above the pages. It shows
// the grid named by the request's screen key; for a key that names no grid it
// stays empty and prints nothing. Page setup and printing change the grid's
// print settings, the request and the printer, which outlive the preview.
class Preview_Main : public QDialog
{
    Q_OBJECT

public:
    Preview_Main(QWidget *parent, QTableView *grid, GridPrintSettings &settings,
                 PrintRequest &request, QPrinter &printer, const DialogTextCatalogue &texts,
                 const ProgramState &state);

private:
    QString layoutText(int entry) const;
    void placeInMainWindow(QWidget *parent);
    QWidget *buttonRow();
    QToolButton *addButton(QBoxLayout *row, const QString &picture, int textEntry,
                           void (Preview_Main::*action)());

    void applyZoomChoice(int index);
    void showZoom(int index);
    void layOutPages();
    void takeNewLayout();
    void updatePages();

    void previousPage();
    void nextPage();
    void switchZoom();
    void openPrintDialog();
    void openPageSetup();
    bool choosePrinter();
    bool printerReady();
    void print(const PrintChoice &choice);
    void reportPrintFailure();

    QTableView *m_grid; // none when the screen key names no grid
    GridPrintSettings &m_settings;
    PrintRequest &m_request;
    QPrinter &m_printer;
    const DialogTextCatalogue &m_texts;
    const ProgramState &m_state;

    std::optional<GridPrinter> m_gridPrinter;
    QList<PrintPage> m_pages;
    PreviewPaging m_paging;
    int m_zoomShown;

    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QLabel *m_indicator = nullptr;
    PreviewPageView *m_pageView = nullptr;
};

// What a screen's print button opens once it has filled the request (for
// instance with GridPrinter::request): the preview of its grid, modal. Afterwards
// the current directory is StartDirectory again.
void ShowPrintPreview(QWidget *parent, QTableView *grid, GridPrintSettings &settings,
                      PrintRequest &request, QPrinter &printer, const DialogTextCatalogue &texts,
                      const ProgramState &state);

} // namespace tarvin
