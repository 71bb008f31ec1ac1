#include "optostreldialog.h"

#include "common/ui/twips.h"
#include "screenframe/ui/screenhost.h"
#include "session/session.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tarvin {

namespace {

constexpr int kWidthTwips = 6000;
constexpr int kWarningPointSize = 12;
constexpr int kMargin = 12;
const QColor kPeach(255, 224, 192);
const QColor kLightGreen(192, 255, 192);

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

OptOstrelDialog::OptOstrelDialog(Session &session, ScreenHost &host)
    : Screen(QStringLiteral("Opt_Ostrel"), session, host)
{
    setCaption(QStringLiteral("Option 'DB in 100'"));
    setClosable(false);
    // Neither the menu command nor the import screen that open it switch the menus
    // for it; the start menu it leaves to does.
    setMenuRule(MenuRule::Untouched);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, kPeach);
    contentLayout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    contentLayout()->setSpacing(kMargin);
    contentLayout()->addWidget(buildChoice());
    contentLayout()->addWidget(buildWarning());
    contentLayout()->addWidget(buildOk(), 0, Qt::AlignHCenter);
    (session.config.OptionDBin100 == 1 ? m_ja : m_nein)->setChecked(true);

    // The frame of the window around the contents makes up the dialog's width.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    setFixedSize(Twips::toPixelsX(*this, kWidthTwips) - frame, sizeHint().height());
    centreInArea(kWidthTwips);
}

QWidget *OptOstrelDialog::buildChoice()
{
    auto *frame = new QGroupBox(QStringLiteral("Option 'DB in 100' einschalten"));
    auto *layout = new QHBoxLayout(frame);
    m_ja = new QRadioButton(QStringLiteral("Ja"), frame);
    m_nein = new QRadioButton(QStringLiteral("Nein"), frame);
    layout->addWidget(m_ja);
    layout->addWidget(m_nein);
    return frame;
}

QWidget *OptOstrelDialog::buildWarning()
{
    auto *warning = new QLabel(
        QStringLiteral("Achtung: Diese Option = \"Ja\" berechnet den DB bezogen auf den Angebotspreis!"));
    warning->setObjectName(QStringLiteral("warning"));
    warning->setWordWrap(true);
    warning->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont font = warning->font();
    font.setBold(true);
    font.setPointSize(kWarningPointSize);
    warning->setFont(font);
    setColour(warning, QPalette::WindowText, Qt::red);
    return warning;
}

QWidget *OptOstrelDialog::buildOk()
{
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Com2"));
    ok->setDefault(true);
    setColour(ok, QPalette::Button, kLightGreen);
    connect(ok, &QPushButton::clicked, this, [this] { leaveTo(QStringLiteral("C01")); });
    return ok;
}

// The window the area puts the dialog into takes the dialog's fixed size, so that
// the user cannot drag its frame wider or higher.
bool OptOstrelDialog::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        if (QMdiSubWindow *window = subWindow(); window && window->layout())
            window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    return Screen::event(event);
}

// A stored value other than 1 (the file may hold 2) is written as off.
void OptOstrelDialog::saveOnLeave()
{
    CalcConfig &config = session().config;
    config.OptionDBin100 = m_ja->isChecked() ? 1 : 0;
    writeCalcConfig();
}

} // namespace tarvin
