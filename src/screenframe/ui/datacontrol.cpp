/*
 * Builds four record buttons around a caption and keeps that caption at the grid's row count. Each
 * button works out a row number when it is clicked and hands it to moveTo, which brings it into
 * range and sets the view's current index. The control holds only a reference to the view, so the
 * view must outlive it, and follow connects to the model and selection model that the view has at
 * that moment.
 */
#include "datacontrol.h"

#include "common/ui/imagelist.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace tarvin {

DataControl::DataControl(QAbstractItemView &view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
    , m_caption(new QLabel(this))
{
    setToolTip(QStringLiteral("Bewegung zwischen den Datens\u00E4tzen"));
    setAccessibleName(QStringLiteral("data1"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const ImageList images = ImageList::forToolbarIconSize(0);
    // Takes row as a callable and not as a number: it runs at the click, so the target fits the
    // current row and the row count of that moment.
    const auto addButton = [&](const QString &image, const QString &name, auto row) {
        auto *button = new QToolButton(this);
        button->setIcon(images.icon(image));
        button->setToolTip(name);
        button->setAccessibleName(name);
        connect(button, &QToolButton::clicked, this, [this, row] { moveTo(row()); });
        layout->addWidget(button);
    };
    const auto current = [this] { return m_view.currentIndex().row(); };
    const auto last = [this] { return m_view.model() ? m_view.model()->rowCount() - 1 : -1; };
    addButton(QStringLiteral("ds_start"), QStringLiteral("Erster Datensatz"), [] { return 0; });
    addButton(QStringLiteral("ds_back"), QStringLiteral("Voriger Datensatz"), [current] { return current() - 1; });
    m_caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_caption, 1);
    addButton(QStringLiteral("ds_next"), QStringLiteral("N\u00E4chster Datensatz"), [current] { return current() + 1; });
    addButton(QStringLiteral("ds_end"), QStringLiteral("Letzter Datensatz"), last);
    showCount();
}

QString DataControl::caption() const { return m_caption->text(); }

void DataControl::follow()
{
    if (QItemSelectionModel *selection = m_view.selectionModel())
        connect(selection, &QItemSelectionModel::currentRowChanged, this, &DataControl::showCount);
    if (QAbstractItemModel *model = m_view.model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &DataControl::showCount);
        connect(model, &QAbstractItemModel::rowsInserted, this, &DataControl::showCount);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &DataControl::showCount);
    }
    showCount();
}

void DataControl::moveTo(int row)
{
    QAbstractItemModel *model = m_view.model();
    if (!model || model->rowCount() == 0)
        return;
    // With 5 rows, next on row 4 asks for 5 and stays at 4; without a current row, back asks for
    // -2 and gets 0. The empty model has already returned, as clamp needs an upper bound that is
    // not below the lower one.
    const int target = std::clamp(row, 0, model->rowCount() - 1);
    // Keeps the column; a view with no current index reports -1, which becomes 0.
    const int column = std::max(m_view.currentIndex().column(), 0);
    m_view.setCurrentIndex(model->index(target, column));
    m_view.scrollTo(m_view.currentIndex());
    showCount();
}

void DataControl::showCount()
{
    const int rows = m_view.model() ? m_view.model()->rowCount() : 0;
    m_caption->setText(QStringLiteral(" Max: ") + QLatin1Char(' ') + QString::number(rows));
}

} // namespace tarvin
