// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_start.h"

#include "check_texts.h"
#include "widget_controls.h"
#include "widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace slabpunch::app {

PageStart::PageStart(std::span<QWidget* const> fields)
{
    m_fields.reserve(fields.size());
    for (QWidget* w : fields) {
        Field field{w, {}, {}, -1, w->palette(), w->isHidden()};
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            field.text = edit->text();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            field.text = label->text();
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                field.items << list->itemText(i);
            field.index = list->currentIndex();
        } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
            for (int i = 0; i < group->count(); ++i)
                field.items << group->itemText(i);
            field.index = group->index();
        }
        m_fields.push_back(std::move(field));
    }
}

void PageStart::restore() const
{
    for (const Field& field : m_fields) {
        QWidget* w = field.widget;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)) {
            // As a handler writes it: a label takes its caption's size again.
            const QByteArray text = field.text.toUtf8();
            widget_field::setText(w, std::string_view(text.constData(), std::size_t(text.size())));
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count() && i < field.items.size(); ++i)
                if (list->itemText(i) != field.items[i])
                    list->setItemText(i, field.items[i]);
            list->setCurrentIndex(field.index);
        } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
            for (int i = 0; i < group->count() && i < field.items.size(); ++i)
                if (group->itemText(i) != field.items[i])
                    group->setItemText(i, field.items[i]);
            group->setIndex(field.index);
        }
        if (w->palette() != field.palette)
            w->setPalette(field.palette);
        if (w->isHidden() != field.hidden)
            w->setHidden(field.hidden);
    }
}

void PageStart::translate(std::span<const FieldInfo> infos, Language to)
{
    for (std::size_t i = 0; i < infos.size() && i < m_fields.size(); ++i) {
        const FieldInfo& info = infos[i];
        Field& field = m_fields[i];
        switch (info.kind) {
        case FieldKind::List:
        case FieldKind::RadioGroup: {
            if (info.englishItems.empty())
                break;
            const std::span<const std::string_view> items = itemsIn(info, to);
            for (std::size_t position = 0;
                 position < items.size() && position < std::size_t(field.items.size()); ++position)
                field.items[qsizetype(position)] =
                    QString::fromUtf8(items[position].data(), qsizetype(items[position].size()));
            break;
        }
        case FieldKind::Edit:
        case FieldKind::Label: {
            const QByteArray text = field.text.toUtf8();
            if (const auto twin = recordedCheckTextIn(
                    std::string_view(text.constData(), std::size_t(text.size())), to))
                field.text = QString::fromUtf8(twin->data(), qsizetype(twin->size()));
            break;
        }
        }
    }
}

} // namespace slabpunch::app
