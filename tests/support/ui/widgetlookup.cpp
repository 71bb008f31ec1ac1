#include "widgetlookup.h"

#include <QTimer>

namespace tarvin::test {

QLineEdit *findLineEdit(const QWidget &parent, const QString &name)
{
    for (QLineEdit *edit : parent.findChildren<QLineEdit *>()) {
        if (edit->accessibleName() == name)
            return edit;
    }
    return nullptr;
}

void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, &QAbstractButton::click);
}

} // namespace tarvin::test
