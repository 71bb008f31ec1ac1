#pragma once

#include <QWidget>

class QAbstractItemView;
class QLabel;

namespace tarvin {

// The data control of a table screen: moves a grid's current row to the first,
// previous, next and last record, and shows " Max: " with the number of rows,
// written with one leading blank, after every move.
class DataControl : public QWidget
{
    Q_OBJECT

public:
    explicit DataControl(QAbstractItemView &view, QWidget *parent = nullptr);

    QString caption() const;
    // Follows the grid's current row and its model from now on: call after the
    // grid got its model.
    void follow();

private:
    void moveTo(int row);
    void showCount();

    QAbstractItemView &m_view;
    QLabel *m_caption;
};

} // namespace tarvin
