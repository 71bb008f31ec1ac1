/*
 * Shows the print options and the page range and turns them into a PrintChoice, without printing
 * anything itself. The option boxes are tied by index to a table that serves both for building
 * them and for reading them back. The page boxes are usable while the fourth range is chosen, and
 * an event filter corrects their text after each key. Page setup and printer choice are passed on
 * as signals, and the dialog stays open meanwhile.
 */
#include "preview_printdlg.h"

#include "dialogtexts/dialogtextcatalogue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvin {

namespace {

// Check boxes 0 to 6: their caption in block "layout" and the option they set.
struct OptionBox
{
    int textEntry;
    // Pointing to the member lets choice() set the option without a case for each box.
    bool PrintOptions::*option;
};

// The order here is the order on screen, and the number of rows has to match m_options.
constexpr std::array<OptionBox, 7> kOptionBoxes = {{
    {7, &PrintOptions::columnHeadings},
    {6, &PrintOptions::rowHeadings},
    {10, &PrintOptions::gridLines},
    {9, &PrintOptions::border},
    {2, &PrintOptions::onlyCellsWithData},
    {11, &PrintOptions::colour},
    {3, &PrintOptions::shadow},
}};

// Entries 33 to 36 follow the order of the radio buttons, so the third, the current page, has
// entry 35.
constexpr int kFirstRangeText = 33; // all, selected cells, current page, pages

} // namespace

Preview_PrintDlg::Preview_PrintDlg(QWidget *parent, const DialogTextCatalogue &texts)
    : QDialog(parent), m_texts(texts)
{
    setWindowTitle(layoutText(4));
    auto *frames = new QVBoxLayout;
    frames->addWidget(optionsFrame());
    frames->addWidget(rangeFrame());
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttonColumn());
}

QString Preview_PrintDlg::layoutText(int entry) const
{
    return m_texts.text(u"layout", entry);
}

QGroupBox *Preview_PrintDlg::optionsFrame()
{
    auto *frame = new QGroupBox(layoutText(8));
    auto *layout = new QVBoxLayout(frame);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] = new QCheckBox(layoutText(kOptionBoxes[i].textEntry));
        m_options[i]->setChecked(true);
        layout->addWidget(m_options[i]);
    }
    return frame;
}

QGroupBox *Preview_PrintDlg::rangeFrame()
{
    auto *frame = new QGroupBox(layoutText(5));
    auto *layout = new QGridLayout(frame);
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        m_ranges[i] = new QRadioButton(layoutText(kFirstRangeText + int(i)));
        layout->addWidget(m_ranges[i], int(i), 0);
    }
    m_ranges[0]->setChecked(true);
    m_firstPage = pageBox();
    m_lastPage = pageBox();
    auto *pages = new QHBoxLayout;
    pages->addWidget(m_firstPage);
    pages->addWidget(new QLabel(QStringLiteral("to")));
    pages->addWidget(m_lastPage);
    // Row 3 puts the two page boxes beside the fourth radio button, the one for a page range.
    layout->addLayout(pages, 3, 1);
    // toggled also fires when the button loses its mark, so the same slot disables the boxes
    // again.
    connect(m_ranges[3], &QRadioButton::toggled, this, &Preview_PrintDlg::choosePageRange);
    return frame;
}

QLineEdit *Preview_PrintDlg::pageBox()
{
    auto *box = new QLineEdit(QStringLiteral("1"));
    // The boxes start disabled because the dialog opens with the first range chosen.
    box->setEnabled(false);
    box->installEventFilter(this);
    return box;
}

QLayout *Preview_PrintDlg::buttonColumn()
{
    auto *setup = new QPushButton(QStringLiteral("Setup"));
    auto *print = new QPushButton(layoutText(29));
    auto *printer = new QPushButton(layoutText(37));
    auto *cancel = new QPushButton(layoutText(24));
    print->setDefault(true);
    // Setup and printer only emit signals; print and cancel are the two that close the dialog.
    connect(setup, &QPushButton::clicked, this, &Preview_PrintDlg::pageSetupRequested);
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(printer, &QPushButton::clicked, this, &Preview_PrintDlg::printerSetupRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout;
    for (QPushButton *button : {print, setup, printer, cancel})
        layout->addWidget(button);
    layout->addStretch();
    return layout;
}

void Preview_PrintDlg::choosePageRange(bool chosen)
{
    m_firstPage->setEnabled(chosen);
    m_lastPage->setEnabled(chosen);
    if (chosen)
        m_firstPage->setFocus();
}

bool Preview_PrintDlg::eventFilter(QObject *watched, QEvent *event)
{
    // On key release the box already holds the typed character, so the whole new text can be
    // checked.
    if (event->type() == QEvent::KeyRelease && (watched == m_firstPage || watched == m_lastPage)) {
        auto *box = static_cast<QLineEdit *>(watched);
        const QString checked = PrintChoice::checkedPageBox(box->text());
        // setText() moves the cursor to the end, so text that is already right is left alone to
        // allow typing in the middle.
        if (checked != box->text())
            box->setText(checked);
    }
    return QDialog::eventFilter(watched, event);
}

PrintChoice Preview_PrintDlg::choice() const
{
    PrintChoice choice;
    for (std::size_t i = 0; i < m_options.size(); ++i)
        choice.options.*kOptionBoxes[i].option = m_options[i]->isChecked();
    // The index becomes the PrintRange value, so the enumeration has to keep the order of the
    // buttons: index 2 is the current page.
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        if (m_ranges[i]->isChecked())
            choice.range = PrintRange(i);
    }
    // Both page texts are handed over whatever the range, so the receiver has to look at the range
    // first.
    choice.firstPageBox = m_firstPage->text();
    choice.lastPageBox = m_lastPage->text();
    return choice;
}

} // namespace tarvin
