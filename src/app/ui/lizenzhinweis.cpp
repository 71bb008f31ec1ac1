/*
 * Shows the terms in a frameless window inside the main area and reports the user's choices by
 * signals; it decides nothing about the start itself. Choosing a language swaps the terms and the
 * confirm caption before the choice is announced. The same text box later shows progress, with the
 * buttons hidden. Attempts to close are refused until leave() sets m_leaving, so the owner must
 * call leave() to remove the notice.
 */
#include "lizenzhinweis.h"

#include "common/programstate.h"

#include "installationtexts.h"

#include "common/ui/twips.h"
#include "screenframe/ui/screenplacement.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace tarvin {
namespace {

// A twip is 1/1440 inch: at 96 dots per inch 15 twips make a pixel, so the notice is about 567 by
// 327 pixels.
constexpr int kWidthTwips = 8500;
constexpr int kHeightTwips = 4900;

QString confirmCaption(const QString &languageSuffix)
{
    return languageSuffix == kEnglishSuffix ? QStringLiteral("Start: I accept the licence agreements!")
                                      : QStringLiteral("Start: Lizenzbedingungen akzeptiert!");
}

} // namespace

// The language options are made by a member function while the members are still being
// initialised; it may therefore use only the QWidget base and its arguments. Terms and confirm
// caption stay empty until showLanguage() is called.
Lizenzhinweis::Lizenzhinweis(const QString &versionText, QWidget *parent)
    : QWidget(parent),
      m_german(languageOption(QStringLiteral("Deutsch"), kGermanSuffix, 2100)),
      m_english(languageOption(QStringLiteral("English"), kEnglishSuffix, 3700)),
      m_terms(new QPlainTextEdit(this)),
      m_version(new QLabel(QStringLiteral("Vers.: ") + versionText + QStringLiteral("\r\n08.01.2023"), this)),
      m_confirm(new QPushButton(this)),
      m_stop(new QPushButton(QStringLiteral("STOP"), this))
{
    setObjectName(QStringLiteral("Lizenzhinweis"));
    resize(Twips::toPixelsX(*this, kWidthTwips), Twips::toPixelsY(*this, kHeightTwips));
    m_terms->setAccessibleName(QStringLiteral("Lizenzbedingungen"));
    m_terms->setReadOnly(true);
    m_terms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse events of a text edit arrive at its viewport, so a filter on m_terms itself would miss
    // the clicks.
    m_terms->viewport()->installEventFilter(this);
    placeTwips(m_terms, smallTextBoxTwips());
    placeTwips(m_version, {120, 4200, 2400, 600});
    placeTwips(m_confirm, {2100, 3500, 4300, 600});
    placeTwips(m_stop, {6600, 3500, 1500, 600});
    connect(m_confirm, &QPushButton::clicked, this, &Lizenzhinweis::confirmed);
    connect(m_stop, &QPushButton::clicked, this, &Lizenzhinweis::stopped);
}

QAbstractButton *Lizenzhinweis::languageOption(const QString &caption, const QString &languageSuffix,
                                               int leftTwips)
{
    auto *option = new QToolButton(this);
    option->setText(caption);
    option->setCheckable(true);
    // Exclusive among siblings: both options have the notice as parent, so checking one unchecks
    // the other.
    option->setAutoExclusive(true);
    placeTwips(option, {leftTwips, 2640, 1500, 500});
    // clicked comes from the user's click and not from setChecked(), so a call of showLanguage()
    // from outside does not emit languageChosen.
    connect(option, &QToolButton::clicked, this, [this, languageSuffix] {
        showLanguage(languageSuffix);
        emit languageChosen(languageSuffix);
    });
    return option;
}

void Lizenzhinweis::placeTwips(QWidget *widget, const QRect &twips)
{
    widget->setGeometry(Twips::toPixelsX(*this, twips.x()), Twips::toPixelsY(*this, twips.y()),
                        Twips::toPixelsX(*this, twips.width()), Twips::toPixelsY(*this, twips.height()));
}

QRect Lizenzhinweis::smallTextBoxTwips()
{
    return {120, 2640, 1815, 1455};
}

QRect Lizenzhinweis::largeTextBoxTwips()
{
    return {0, 0, 8500, 4500};
}

void Lizenzhinweis::showIn(QMdiArea &area)
{
    QMdiSubWindow *window = area.addSubWindow(this, Qt::SubWindow | Qt::FramelessWindowHint);
    // Closing the sub-window deletes it and the notice inside it; pointers to the notice are
    // invalid after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QWidget &inner = *area.viewport();
    // The width is passed in twips, the height in pixels as the constructor's resize() left it.
    window->setGeometry(ScreenPlacement::centredIn(inner, kWidthTwips, height()).geometryIn(inner, height()));
    window->show();
}

void Lizenzhinweis::showLanguage(const QString &languageSuffix)
{
    (languageSuffix == kEnglishSuffix ? m_english : m_german)->setChecked(true);
    m_terms->setPlainText(InstallationTexts::terms(languageSuffix));
    m_confirm->setText(confirmCaption(languageSuffix));
}

// German is also the answer while neither option is checked.
QString Lizenzhinweis::chosenLanguage() const
{
    return m_english->isChecked() ? kEnglishSuffix : kGermanSuffix;
}

void Lizenzhinweis::hideButtons()
{
    m_confirm->hide();
    m_stop->hide();
    // Paints at once, because the work that follows may keep the event loop from running.
    repaint();
}

// Start-up reads its files without returning to the event loop, so the text is
// painted at once.
void Lizenzhinweis::showProgress(const QString &text)
{
    m_terms->setPlainText(text);
    m_terms->repaint();
}

void Lizenzhinweis::leave()
{
    // Must be set before closing: the sub-window asks the notice to close first, and closeEvent()
    // would refuse.
    m_leaving = true;
    if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
        window->close();
    else
        close();
}

// A double click arrives as a press and then a double-click event, so on the small box it enlarges
// and shrinks again. Events are passed on, which keeps text selection working.
bool Lizenzhinweis::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_terms->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            placeTwips(m_terms, largeTextBoxTwips());
            // The version label and both buttons were created later and would lie on top of the
            // enlarged box. The small box ends at 1935 across and 4095 down, clear of its
            // neighbours, so shrinking needs no change of order.
            m_terms->raise();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            placeTwips(m_terms, smallTextBoxTwips());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Lizenzhinweis::closeEvent(QCloseEvent *event)
{
    if (!m_leaving)
        event->ignore();
}

// Stands in for the notice's background picture.
void Lizenzhinweis::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(1, QColor(160, 190, 230));
    painter.fillRect(rect(), gradient);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 84, 166));
    painter.drawText(QRect(Twips::toPixelsX(*this, 2100), Twips::toPixelsY(*this, 300),
                           Twips::toPixelsX(*this, 6200), Twips::toPixelsY(*this, 1800)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     QStringLiteral("TARVIN\u00AE/BRESOL-FT\nGlobal Config"));
}

} // namespace tarvin
