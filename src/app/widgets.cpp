// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets.h"

#include "layout.h"
#include "numbers.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace slabpunch::app {

Picture::Picture(std::string_view file, QWidget* parent)
    : QWidget(parent), m_file(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())))
{
}

void Picture::resizeEvent(QResizeEvent* event)
{
    if (event->oldSize().isValid())
        m_pixmap = QPixmap();
}

void Picture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pixmap = QPixmap();
        update();
    }
    QWidget::changeEvent(event);
}

void Picture::drawNow()
{
    if (m_pixmap.isNull())
        m_pixmap = picture(m_file.toStdString(), m_unscaled ? QSize() : size());
}

void Picture::setUnscaled(bool unscaled)
{
    if (unscaled == m_unscaled)
        return;
    m_unscaled = unscaled;
    m_pixmap = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    drawNow();
    if (!m_pixmap.isNull())
        QPainter(this).drawPixmap(0, 0, m_pixmap);
}

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    // QButtonGroup reports a click on the item already selected too; the
    // page's pick rule decides from the position before the click.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        const int previous = m_selected;
        m_selected = id;
        emit clicked(previous);
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    const auto old = m_group->buttons();
    for (QAbstractButton* b : old) {
        m_group->removeButton(b);
        delete b;
    }
    m_selected = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
        m_group->addButton(b, i);
        b->show();
    }
    placeItems();
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(0, columns);
    placeItems();
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    placeItems();
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeItems();
}

void RadioGroup::placeItems()
{
    // As a radio group of the classic toolkits: one row of items under the
    // caption, each at the left of an equal column. When a caption needs more
    // than its column (a wider face than the layout was drawn with), every
    // item keeps the width it asks for and the room left is shared equally,
    // so no caption is cut.
    const auto buttons = m_group->buttons();
    if (buttons.isEmpty())
        return;
    if (m_columns > 0 && m_columns < buttons.size()) {
        placeInRows(m_columns);
        return;
    }
    const QRect area = contentsRect().adjusted(kInset, 0, -kInset, 0);
    const int columns = static_cast<int>(buttons.size());
    int asked = 0, widest = 0;
    for (int i = 0; i < columns; ++i) {
        const int w = m_group->button(i)->sizeHint().width();
        asked += w;
        widest = std::max(widest, w);
    }
    const bool equal = widest * columns <= area.width();
    const int spare = std::max(0, area.width() - asked);
    int left = area.left();
    for (int i = 0; i < columns; ++i) {
        QAbstractButton* b = m_group->button(i);
        const int width =
            equal ? area.left() + area.width() * (i + 1) / columns - left
                  : b->sizeHint().width() + spare * (i + 1) / columns - spare * i / columns;
        const int height = std::min(b->sizeHint().height(), area.height());
        b->setGeometry(left, area.top() + (area.height() - height) / 2, width, height);
        left += width;
    }
}

void RadioGroup::placeInRows(int columns)
{
    // Down the first column, then the next: each item in a cell of equal
    // width and height, at its left and centred in its height. A narrow
    // frame gives up its inset before an item is cut.
    const QRect contents = contentsRect();
    int widest = 0;
    for (QAbstractButton* b : m_group->buttons())
        widest = std::max(widest, b->sizeHint().width());
    const int inset = std::clamp(contents.width() / columns - widest, 0, kInset);
    const QRect area = contents.adjusted(inset, 0, 0, 0);
    const int items = count();
    const int rows = (items + columns - 1) / columns;
    for (int i = 0; i < items; ++i) {
        QAbstractButton* b = m_group->button(i);
        const int column = i / rows, row = i % rows;
        const int left = area.left() + area.width() * column / columns;
        const int width = area.left() + area.width() * (column + 1) / columns - left;
        const int top = area.top() + area.height() * row / rows;
        const int cell = area.top() + area.height() * (row + 1) / rows - top;
        const int height = std::min(b->sizeHint().height(), cell);
        b->setGeometry(left, top + (cell - height) / 2, width, height);
    }
}

int RadioGroup::count() const
{
    return static_cast<int>(m_group->buttons().size());
}

int RadioGroup::index() const
{
    return m_group->checkedId();
}

void RadioGroup::setIndex(int position)
{
    QAbstractButton* selected = m_group->button(position);
    if (!selected)
        return;
    selected->setChecked(true);
    m_selected = position;
    // The Tab key enters the group at its selected item, as Qt arranges
    // anyway once an item has had the focus.
    for (QAbstractButton* b : m_group->buttons())
        b->setFocusPolicy(b == selected ? Qt::StrongFocus : Qt::ClickFocus);
}

QString RadioGroup::itemText(int position) const
{
    const QAbstractButton* b = m_group->button(position);
    return b ? b->text() : QString();
}

void RadioGroup::setItemText(int position, const QString& text)
{
    if (QAbstractButton* b = m_group->button(position)) {
        b->setText(text);
        placeItems();
    }
}

QRadioButton* RadioGroup::button(int position) const
{
    return static_cast<QRadioButton*>(m_group->button(position));
}

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    const std::pair<QToolButton*, int> arrows[] = {{m_up, +1}, {m_down, -1}};
    for (auto [button, direction] : arrows) {
        button->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true); // held down, it keeps stepping
        button->setFocusPolicy(Qt::NoFocus);
        const int d = direction;
        connect(button, &QToolButton::clicked, this, [this, d] { step(d); });
    }
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    setFocusPolicy(Qt::NoFocus);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

void UpDown::bind(QLineEdit* edit)
{
    if (m_edit)
        m_edit->removeEventFilter(this);
    m_edit = edit;
    if (m_edit)
        m_edit->installEventFilter(this);
}

void UpDown::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void UpDown::setSeparatorSource(std::function<std::string()> source)
{
    m_separator = std::move(source);
}

void UpDown::step(int direction)
{
    if (!m_edit)
        return;
    const std::string separator = m_separator ? m_separator() : std::string(",");
    double base = m_position;
    try {
        const double shown = readField(m_edit->text().toStdString(), separator);
        if (std::isfinite(shown))
            base = shown;
    } catch (const CheckError&) {
        // Not a number: step the arrows' own position.
    }
    const double next = std::clamp(base + direction * m_increment, m_minimum, m_maximum);
    m_position = next;
    m_edit->setText(QString::fromStdString(showNumber(next, separator)));
    emit stepped();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                step(key == Qt::Key_Up ? +1 : -1);
                return true;
            }
            break;
        }
        case QEvent::ShowToParent: setVisible(true); break;
        case QEvent::HideToParent: setVisible(false); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace slabpunch::app
