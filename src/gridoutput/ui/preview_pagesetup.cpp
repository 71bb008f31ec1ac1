/*
 * Builds the page setup dialog from a request and hands back what the user entered. The
 * constructor turns the request into a PageSetupChoice and fills three frames from it; choice()
 * reads the same widgets into a new one. The request itself is not changed here, so cancelling
 * needs no undoing: the caller applies the choice after the dialog is accepted.
 */
#include "preview_pagesetup.h"

#include "dialogtexts/dialogtextcatalogue.h"
#include "gridoutput/gridprintsettings.h"
#include "gridoutput/printrequest.h"
#include "gridoutput/zoomlist.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvin {

namespace {

// The margin labels are consecutive entries, 16 to 19, in the order of m_margins.
constexpr int kFirstMarginLabel = 16; // left, right, top, bottom

// A sheet of paper with a few text lines, upright or lying.
QIcon orientationPicture(bool landscape)
{
    const QSize size = landscape ? QSize(32, 24) : QSize(24, 32);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The outline is drawn one pixel beyond the rectangle's width and height, so taking off 2 at
    // the far sides leaves a clear pixel all round.
    painter.drawRect(QRect(QPoint(), size).adjusted(1, 1, -2, -2));
    // The upright sheet, 32 high, gets six lines at 6 to 26; the lying one, 24 high, gets four at
    // 6 to 18.
    for (int y = 6; y < size.height() - 5; y += 4)
        painter.drawLine(5, y, size.width() - 7, y);
    return QIcon(pixmap);
}

} // namespace

Preview_PageSetup::Preview_PageSetup(QWidget *parent, const PrintRequest &request,
                                     const DialogTextCatalogue &texts)
    : QDialog(parent), m_texts(texts)
{
    const PageSetupChoice shown = PageSetupChoice::fromRequest(request);
    setWindowTitle(layoutText(25));
    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(layoutText(85), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(layoutText(24), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(orientationFrame(shown.orientation));
    layout->addWidget(marginsFrame(shown));
    layout->addWidget(zoomFrame(shown.zoomChoice));
    layout->addWidget(buttons);
}

QString Preview_PageSetup::layoutText(int entry) const
{
    return m_texts.text(u"layout", entry);
}

// An orientation other than kLandscape is shown as portrait. Both buttons end up in the same
// frame, which makes them exclude each other.
QGroupBox *Preview_PageSetup::orientationFrame(int orientation)
{
    auto *frame = new QGroupBox(layoutText(25));
    m_portrait = new QRadioButton(layoutText(13));
    m_portrait->setIcon(orientationPicture(false));
    m_landscape = new QRadioButton(layoutText(14));
    m_landscape->setIcon(orientationPicture(true));
    (orientation == GridPrintSettings::kLandscape ? m_landscape : m_portrait)->setChecked(true);
    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(m_portrait);
    layout->addWidget(m_landscape);
    return frame;
}

QGroupBox *Preview_PageSetup::marginsFrame(const PageSetupChoice &shown)
{
    auto *frame = new QGroupBox(layoutText(15));
    auto *layout = new QFormLayout(frame);
    // The order left, right, top, bottom has to match the label entries and the indices that
    // choice() uses.
    const std::array<QString, 4> texts = {shown.marginLeft, shown.marginRight, shown.marginTop,
                                          shown.marginBottom};
    for (std::size_t i = 0; i < m_margins.size(); ++i) {
        const QString label = layoutText(kFirstMarginLabel + int(i));
        m_margins[i] = new QLineEdit(texts[i]);
        m_margins[i]->setAccessibleName(label);
        layout->addRow(label, m_margins[i]);
    }
    return frame;
}

QGroupBox *Preview_PageSetup::zoomFrame(int zoomChoice)
{
    auto *frame = new QGroupBox(layoutText(22));
    m_zoom = new QComboBox;
    m_zoom->addItems(ZoomList::texts(m_texts));
    // Filling an empty combo box selects its first entry, so an invalid choice has to clear the
    // selection explicitly. choice() then returns -1 unless the user picks an entry.
    m_zoom->setCurrentIndex(ZoomList::isValid(zoomChoice) ? zoomChoice : -1);
    m_zoom->setAccessibleName(layoutText(23));
    auto *layout = new QFormLayout(frame);
    layout->addRow(layoutText(23), m_zoom);
    return frame;
}

// The margins are returned in the order top, bottom, left, right, hence the indices 2, 3, 0, 1.
// Their text is passed on as typed, without a check here.
PageSetupChoice Preview_PageSetup::choice() const
{
    return {m_zoom->currentIndex(),
            m_landscape->isChecked() ? GridPrintSettings::kLandscape : GridPrintSettings::kPortrait,
            m_margins[2]->text(),
            m_margins[3]->text(),
            m_margins[0]->text(),
            m_margins[1]->text()};
}

} // namespace tarvin
