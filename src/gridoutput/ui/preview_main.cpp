/*
 * Runs the modal print preview: it lays out the grid on the printer's paper, shows the pages and
 * carries out page setup, printer choice and printing. Settings, request and printer are
 * references shared with the caller, so changes made here stay after closing. A change of paper or
 * setup goes through takeNewLayout(), which renews the pages and the page count, and then
 * updatePages(), which brings buttons, indicator and page view into line. Without a grid the
 * layout steps do nothing and the view gets no printer.
 */
#include "preview_main.h"

#include "common/datapath.h"
#include "common/programstate.h"
#include "common/ui/messageboxprompter.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "gridoutput/printchoice.h"
#include "gridoutput/screenprintprofile.h"
#include "gridoutput/ui/preview_pagesetup.h"
#include "gridoutput/ui/preview_printdlg.h"
#include "gridoutput/ui/previewpageview.h"
#include "gridoutput/ui/printfont.h"
#include "gridoutput/zoomlist.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvin {

namespace {

constexpr int kButtonRowTwips = 500;
constexpr int kSpacerPixels = 4;
const QColor kButtonBack(192, 192, 192);
const QColor kDisabledText(128, 128, 128);

// The call without a colour group sets the text colour for all groups, so the grey for disabled
// buttons has to be set after it.
QPalette buttonPalette(QPalette palette)
{
    palette.setColor(QPalette::Button, kButtonBack);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
    return palette;
}

} // namespace

// An unknown screen key turns m_grid into null, and the later grid checks rest on that alone. The
// whole-page zoom is set first, so an invalid choice in the request still leaves a valid entry.
// The button row and the page view must exist before updatePages(), which uses both without
// checking.
Preview_Main::Preview_Main(QWidget *parent, QTableView *grid, GridPrintSettings &settings,
                           PrintRequest &request, QPrinter &printer,
                           const DialogTextCatalogue &texts, const ProgramState &state)
    : QDialog(parent),
      m_grid(ScreenPrintProfile::find(request.PrintScreenKey) ? grid : nullptr),
      m_settings(settings),
      m_request(request),
      m_printer(printer),
      m_texts(texts),
      m_state(state),
      m_paging(request.PrintPageCount, 1),
      m_zoomShown(ZoomList::kWholePage)
{
    setWindowTitle(layoutText(32));
    placeInMainWindow(parent);
    m_pageView = new PreviewPageView;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buttonRow());
    layout->addWidget(m_pageView, 1);
    applyZoomChoice(request.PreviewZoomChoice);
    // The screen counted its pages on its own idea of the paper; the printer's paper
    // decides what the preview shows.
    takeNewLayout();
    updatePages();
}

QString Preview_Main::layoutText(int entry) const
{
    return m_texts.text(u"layout", entry);
}

// 90 % of the main window's inner size (without menu bar), centred in it.
void Preview_Main::placeInMainWindow(QWidget *parent)
{
    // The central widget of the main window is preferred, then the parent's window, and without a
    // parent the available area of the screen.
    const auto *mainWindow = parent ? qobject_cast<const QMainWindow *>(parent->window()) : nullptr;
    const QWidget *inner = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget()
                           : parent                                ? parent->window()
                                                                   : nullptr;
    const QRect area = inner ? QRect(inner->mapToGlobal(QPoint()), inner->size())
                             : screen()->availableGeometry();
    // An area of 1000 x 800 gives a dialog of 900 x 720, moved in by half the remainder, 50 and
    // 40.
    const QSize size = area.size() * 0.9;
    resize(size);
    move(area.topLeft() + QPoint(area.width() - size.width(), area.height() - size.height()) / 2);
}

// Cells 2 to 16 of the row: previous, next, zoom, print, page setup, an empty
// cell, the page indicator and close, with narrow spacers between them.
QWidget *Preview_Main::buttonRow()
{
    auto *rowWidget = new QWidget;
    // Twips become pixels of this screen: at 96 dpi, 500 * 96 / 1440 gives 33. Multiplying first
    // matters, because 500 / 1440 would be 0 in whole numbers.
    rowWidget->setFixedHeight(kButtonRowTwips * logicalDpiY() / int(PrintFont::kTwipsPerInch));
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(kSpacerPixels, 0, kSpacerPixels, 0);
    row->setSpacing(kSpacerPixels);
    m_previous = addButton(row, QStringLiteral("LEFT.BMP"), 27, &Preview_Main::previousPage);
    m_next = addButton(row, QStringLiteral("RIGHT.BMP"), 26, &Preview_Main::nextPage);
    addButton(row, QStringLiteral("ZOOM.BMP"), 28, &Preview_Main::switchZoom);
    addButton(row, QStringLiteral("PRINT.BMP"), 29, &Preview_Main::openPrintDialog);
    addButton(row, QStringLiteral("SETUP.BMP"), 30, &Preview_Main::openPageSetup);
    row->addSpacing(kSpacerPixels);
    m_indicator = new QLabel;
    m_indicator->setAlignment(Qt::AlignCenter);
    m_indicator->setFont(QFont(QStringLiteral("Arial"), 8));
    row->addWidget(m_indicator, 1);
    // The empty picture name makes this a text-only button.
    addButton(row, QString(), 31, &QDialog::reject);
    return rowWidget;
}

// picture: a file of QZ_INIT\pictures below DataRoot; a missing one leaves the
// button without a picture.
QToolButton *Preview_Main::addButton(QBoxLayout *row, const QString &picture, int textEntry,
                                     void (Preview_Main::*action)())
{
    auto *button = new QToolButton;
    button->setText(layoutText(textEntry));
    button->setFont(QFont(QStringLiteral("Arial"), 8));
    button->setPalette(buttonPalette(button->palette()));
    button->setAutoFillBackground(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    if (!picture.isEmpty()) {
        // DataRoot is joined without a separator, so it has to end with one itself.
        const QPixmap pixmap(DataPath::toNative(m_state.DataRoot + QStringLiteral("QZ_INIT\\pictures\\") + picture));
        if (!pixmap.isNull()) {
            button->setIcon(pixmap);
            button->setIconSize(pixmap.size());
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
    }
    connect(button, &QToolButton::clicked, this, action);
    // The button is created without a parent; the row's widget becomes its parent here and deletes
    // it later.
    row->addWidget(button);
    return button;
}

// An index outside the zoom list changes nothing.
void Preview_Main::applyZoomChoice(int index)
{
    if (ZoomList::isValid(index))
        showZoom(index);
}

// The index must be valid, since it is used for the list unchecked. The zoom entry and the
// paging's number of pages shown change together here; the caller still has to call updatePages().
void Preview_Main::showZoom(int index)
{
    m_zoomShown = index;
    m_paging.setPagesShown(ZoomList::entry(index).pagesShown());
}

// The pages of the grid with its current settings on the printer's paper.
void Preview_Main::layOutPages()
{
    if (!m_grid)
        return;
    // The page view holds a pointer to the printer inside m_gridPrinter and its own list of pages,
    // so each new layout has to be followed by updatePages() before the view paints again.
    m_gridPrinter.emplace(*m_grid, m_settings, m_printer.pageLayout().pageSize());
    m_pages = m_gridPrinter->pages();
}

// Other margins, orientation or paper give another page count, which the
// request and the paging take over.
void Preview_Main::takeNewLayout()
{
    if (!m_grid)
        return;
    layOutPages();
    m_request.setPageCount(int(m_pages.size()));
    // The paging reads the count back from the request, so both work with the same number.
    m_paging.setPageCount(m_request.PrintPageCount);
}

void Preview_Main::updatePages()
{
    m_previous->setEnabled(m_paging.canGoBack());
    m_next->setEnabled(m_paging.canGoForward());
    m_indicator->setText(m_paging.indicator(layoutText(35)));
    // The paging counts pages from 1 and the view indexes the list from 0, so page 3 is passed as
    // index 2.
    m_pageView->showPages(m_gridPrinter ? &*m_gridPrinter : nullptr, m_pages,
                          m_paging.currentPage() - 1, ZoomList::entry(m_zoomShown));
}

void Preview_Main::previousPage()
{
    m_paging.back();
    updatePages();
}

void Preview_Main::nextPage()
{
    m_paging.forward();
    updatePages();
}

void Preview_Main::switchZoom()
{
    // The next entry depends on both the one shown now and the choice stored in the request, which
    // this switch leaves unchanged.
    showZoom(ZoomList::switched(m_zoomShown, m_request.PreviewZoomChoice));
    updatePages();
}

void Preview_Main::openPrintDialog()
{
    Preview_PrintDlg dialog(this, m_texts);
    // Both setups open on top of the print dialog, which stays open, so the layout and the printer
    // may have changed by the time its choice is read.
    connect(&dialog, &Preview_PrintDlg::pageSetupRequested, this, &Preview_Main::openPageSetup);
    connect(&dialog, &Preview_PrintDlg::printerSetupRequested, this, &Preview_Main::choosePrinter);
    if (dialog.exec() == QDialog::Accepted)
        print(dialog.choice());
}

void Preview_Main::openPageSetup()
{
    Preview_PageSetup dialog(this, m_request, m_texts);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PageSetupChoice choice = dialog.choice();
    applyZoomChoice(choice.zoomChoice);
    // The result of apply() decides whether the pages are laid out again; without a grid only the
    // request is passed for changing. updatePages() follows in either case, because the zoom may
    // have changed alone.
    if (choice.apply(m_request, m_grid ? &m_settings : nullptr))
        takeNewLayout();
    updatePages();
}

bool Preview_Main::choosePrinter()
{
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The chosen printer may have other paper, so the pages are laid out again before they are
    // shown.
    takeNewLayout();
    updatePages();
    return true;
}

// Without a printer the printout goes to a PDF file, which must be named first.
bool Preview_Main::printerReady()
{
    if (m_printer.outputFormat() == QPrinter::PdfFormat && m_printer.outputFileName().isEmpty())
        return choosePrinter();
    return true;
}

// Cancelling the printer choice returns early and keeps the preview open. Every other path ends in
// accept(), also a cancelled or failed printout and a preview without a grid.
void Preview_Main::print(const PrintChoice &choice)
{
    if (m_grid) {
        if (!printerReady())
            return;
        // m_gridPrinter is set whenever there is a grid, because the constructor has already laid
        // out the pages. The choice goes into the caller's settings and so outlasts this printout.
        choice.applyTo(m_settings, m_gridPrinter->selectedBlock());
        // A new printer is built because the settings have just changed and printerReady() may
        // have brought other paper.
        const GridPrinter printer(*m_grid, m_settings, m_printer.pageLayout().pageSize());
        QProgressDialog progress(m_settings.abortMessage, layoutText(24), 0, 1, this);
        // With a modal progress dialog setValue() also processes events, which lets a click on
        // cancel be noticed between the calls.
        progress.setWindowModality(Qt::WindowModal);
        // The maximum of 1 is a placeholder until the first call brings the real count. Returning
        // false asks the printer to stop.
        const bool printed = printer.print(m_printer, m_paging.currentPage(), [&progress](int done, int count) {
            progress.setMaximum(count);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
        // A cancelled printout also counts as not printed, so it is told apart here to keep the
        // failure message away.
        if (!printed && !progress.wasCanceled())
            reportPrintFailure();
    }
    accept();
}

// A printer that cannot be opened or a PDF file that cannot be written.
void Preview_Main::reportPrintFailure()
{
    // Printing to a file names the file, otherwise the printer is named.
    const QString target = m_printer.outputFileName().isEmpty()
                               ? m_printer.printerName()
                               : QDir::toNativeSeparators(m_printer.outputFileName());
    MessageBoxPrompter(this).inform(windowTitle(),
                                    QStringLiteral("Der Ausdruck auf \"%1\" ist nicht möglich: "
                                                   "der Drucker oder die Datei lässt sich nicht öffnen.")
                                        .arg(target),
                                    PromptIcon::Warning);
}

void ShowPrintPreview(QWidget *parent, QTableView *grid, GridPrintSettings &settings,
                      PrintRequest &request, QPrinter &printer, const DialogTextCatalogue &texts,
                      const ProgramState &state)
{
    Preview_Main preview(parent, grid, settings, request, printer, texts, state);
    preview.exec();
    // The result of exec() is not looked at, so the directory is reset however the preview was
    // closed.
    ReturnToStartDirectory(state);
}

} // namespace tarvin
