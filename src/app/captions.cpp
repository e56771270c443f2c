// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captions.h"

#include "widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace slabpunch::app {

QString translated(const char* context, std::string_view text)
{
    if (text.empty())
        return {};
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

void applyCaptions(const Controls& controls, std::span<const Control> table, const char* context,
                   const QSet<const QWidget*>& fields)
{
    for (const Control& c : table) {
        QWidget* w = controls.value(qs(c.name));
        if (!w || c.text.empty() || (c.kind == Kind::Label && fields.contains(w)))
            continue;
        const QString text = translated(context, c.text);
        switch (c.kind) {
        case Kind::Label: {
            auto* label = static_cast<QLabel*>(w);
            label->setText(text);
            if (c.style & Wrap)
                label->setGeometry(c.x, c.y, c.w, std::max(c.h, label->heightForWidth(c.w)));
            else if (c.w <= 0)
                label->setGeometry(QRect(QPoint(c.x, c.y), label->sizeHint()));
            if (QWidget* buddy = label->buddy())
                buddy->setAccessibleDescription(text);
            break;
        }
        case Kind::Edit: static_cast<QLineEdit*>(w)->setPlaceholderText(text); break;
        case Kind::Button: {
            auto* button = static_cast<QPushButton*>(w);
            button->setText((c.style & Wrap) ? wrapCaption(text, button->font(), c.w - 12) : text);
            button->setAccessibleName(text);
            break;
        }
        case Kind::TopButton:
            static_cast<QAbstractButton*>(w)->setText(text);
            w->setAccessibleName(text);
            break;
        case Kind::CheckBox:
            static_cast<QCheckBox*>(w)->setText(text);
            // Its caption is never cut: a face wider than the one the layout
            // was drawn with widens the box to the right.
            w->setGeometry(c.x, c.y, std::max(c.w, w->minimumSizeHint().width()), c.h);
            w->setAccessibleName(text);
            break;
        case Kind::Radios: {
            auto* group = static_cast<RadioGroup*>(w);
            group->setTitle(text);
            group->setAccessibleDescription(text);
            break;
        }
        case Kind::Memo:
        case Kind::Arrows:
        case Kind::Image:
        case Kind::Bevel:
        case Kind::List: break;
        }
    }
    // The second field of a row says what the caption before the first says.
    for (const Control& c : table) {
        QWidget* w = controls.value(qs(c.name));
        const QWidget* first = controls.value(qs(c.forControl));
        if (w && first && (c.style & SharesCaption))
            w->setAccessibleDescription(first->accessibleDescription());
    }
}

} // namespace slabpunch::app
