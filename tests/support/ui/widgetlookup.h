#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <type_traits>

class QAbstractItemView;

namespace tarvin::test {

// The first button (or button of kind Button) below parent with the caption text.
template<typename Button = QAbstractButton>
Button *findButton(const QWidget &parent, const QString &text)
{
    for (Button *button : parent.findChildren<Button *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The captions of all widgets of kind T below parent (group boxes: their titles).
template<typename T>
QStringList textsOf(const QWidget &parent)
{
    QStringList texts;
    for (const T *widget : parent.findChildren<T *>()) {
        if constexpr (std::is_same_v<T, QGroupBox>)
            texts << widget->title();
        else
            texts << widget->text();
    }
    return texts;
}

// The line edit below parent whose accessible name is name.
QLineEdit *findLineEdit(const QWidget &parent, const QString &name);

// The name a screen reader gives the heading of the column (from 1) of a table
// view that has rows.
QString spokenColumnHeading(QAbstractItemView &view, int column);

// Clicks after the current step has returned, so that a modal dialog the click opens
// can be answered by ModalAnswers.
void clickLater(QAbstractButton *button);

} // namespace tarvin::test
