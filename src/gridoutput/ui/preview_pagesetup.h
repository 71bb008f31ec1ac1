#pragma once

#include "gridoutput/pagesetupchoice.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace tarvin {

class DialogTextCatalogue;
struct PrintRequest;

// The page setup of the print preview: orientation, the four margins in inches
// and the zoom entry, shown as the request holds them. Its captions come from
// block "layout".
class Preview_PageSetup : public QDialog
{
    Q_OBJECT

public:
    Preview_PageSetup(QWidget *parent, const PrintRequest &request,
                      const DialogTextCatalogue &texts);

    PageSetupChoice choice() const;

private:
    QString layoutText(int entry) const;
    QGroupBox *orientationFrame(int orientation);
    QGroupBox *marginsFrame(const PageSetupChoice &shown);
    QGroupBox *zoomFrame(int zoomChoice);

    const DialogTextCatalogue &m_texts;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    std::array<QLineEdit *, 4> m_margins{}; // left, right, top, bottom
    QComboBox *m_zoom = nullptr;
};

} // namespace tarvin
