// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_controls.h"

#include "bds.h"
#include "ec2.h"
#include "layout.h"
#include "widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace slabpunch::app {

QColor fieldColor(Color color, const QWidget* field)
{
    switch (color) {
    case Color::MoneyGreen: return QColor::fromRgb(kMoneyGreen);
    case Color::Red: return QColor(Qt::red);
    case Color::Window: break;
    }
    // clWindow: the normal background of an edit under the current style.
    return QApplication::palette(field).color(QPalette::Active, QPalette::Base);
}

namespace widget_field {

std::string text(const QWidget* w)
{
    QString text;
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        text = edit->text();
    else if (auto* list = qobject_cast<const QComboBox*>(w))
        text = list->currentText();
    else if (auto* group = qobject_cast<const RadioGroup*>(w))
        text = group->itemText(group->index());
    else if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    return text.toStdString();
}

int index(const QWidget* w)
{
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->currentIndex();
    if (auto* group = qobject_cast<const RadioGroup*>(w))
        return group->index();
    return -1;
}

void setText(QWidget* w, std::string_view text)
{
    const QString value = qs(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(value);
        // A long result starts at its first character, as a fresh edit does.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(value);
        if (!label->wordWrap())
            label->resize(label->sizeHint());
        if (QWidget* buddy = label->buddy())
            buddy->setAccessibleDescription(value);
    }
}

void setColor(QWidget* w, Color color)
{
    QPalette p = w->palette();
    const QColor c = fieldColor(color, w);
    p.setColor(QPalette::Active, QPalette::Base, c);
    p.setColor(QPalette::Inactive, QPalette::Base, c);
    w->setPalette(p);
}

void setItemText(QWidget* w, int position, std::string_view text)
{
    if (auto* list = qobject_cast<QComboBox*>(w))
        list->setItemText(position, qs(text));
    else if (auto* group = qobject_cast<RadioGroup*>(w))
        group->setItemText(position, qs(text));
}

} // namespace widget_field

} // namespace slabpunch::app
