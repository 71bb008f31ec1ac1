/*
 * Lets the user choose between the current record and all records, and reports the choice through
 * one signal when OK is pressed. The radio buttons hold the only state.
 */
#include "ratetransferpanel.h"

#include "dialogtexts/dialogtextcatalogue.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvin {

// Both radio buttons share this parent, so Qt makes them exclusive. The parent also owns and
// deletes all four buttons.
RateTransferPanel::RateTransferPanel(const DialogTextCatalogue &texts, QWidget *parent)
    : QGroupBox(texts.text(u"C301", 2), parent), m_current(new QRadioButton(texts.text(u"C301", 3), this)),
      m_all(new QRadioButton(texts.text(u"C301", 4), this)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Abbruch"), this))
{
    setObjectName(QStringLiteral("TransferPanel"));
    setAutoFillBackground(true);
    m_current->setObjectName(QStringLiteral("Option1"));
    m_all->setObjectName(QStringLiteral("Option2"));
    // One option is checked from the start, so "not all" can be read as "current".
    m_current->setChecked(true);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setToolTip(texts.text(u"C301", 10));
    m_cancel->setObjectName(QStringLiteral("Abbruch"));
    m_cancel->setToolTip(texts.text(u"C301", 9));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_current);
    layout->addWidget(m_all);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Hidden before the signal, so the panel is gone while a directly connected receiver runs.
        // The chosen option stays checked for the next time.
        hide();
        emit transferRequested(m_all->isChecked());
    });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace tarvin
