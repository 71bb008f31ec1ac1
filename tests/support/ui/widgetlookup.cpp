#include "widgetlookup.h"

#include <QAbstractItemView>
#include <QAccessible>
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

QString spokenColumnHeading(QAbstractItemView &view, int column)
{
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(&view)->tableInterface()->cellAt(0, column - 1);
    const QList<QAccessibleInterface *> headings = cell->tableCellInterface()->columnHeaderCells();
    const QString spoken = headings.size() == 1 ? headings.first()->text(QAccessible::Name) : QString();
    // The table hands its header cells out without keeping them in its cache; only
    // the cache may delete an interface.
    for (QAccessibleInterface *heading : headings)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(heading));
    return spoken;
}

void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, &QAbstractButton::click);
}

} // namespace tarvin::test
