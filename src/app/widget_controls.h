// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The field-access interface of the checks over real widgets: a page's
// controls by field id, read and written as the handlers' sequences need.
//
//   QLineEdit   text, setText, setState (background colour), setVisible
//   QComboBox   text (current item), index, setItemText, setVisible
//   RadioGroup  text (selected item), index, setItemText, setVisible
//   QLabel      text, setText (also the accessible description of the
//               control it captions), setVisible

#include "fields.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace slabpunch::app {

// The operations of WidgetControls on one widget, whatever the page.
namespace widget_field {
std::string text(const QWidget* w);
int index(const QWidget* w);
void setText(QWidget* w, std::string_view text);
void setState(QWidget* w, FieldState state);
void setItemText(QWidget* w, int position, std::string_view text);
// The catalogue text a check last wrote into the widget (kept beside its
// words); none for a widget no check wrote one into.
void keepWording(QWidget* w, const Wording* wording);
const Wording* keptWording(const QWidget* w);
// The kept text while the widget still shows it, in either language: what a
// switch of language rewrites.
const Wording* shownWording(const QWidget* w);
} // namespace widget_field

// Receives the texts of message boxes that do not stop a handler
// ("sqrt: DOMAIN error").
using MessageHandler = std::function<void(const QString&)>;

template <class Id> class WidgetControls final : public PageControls<Id> {
public:
    // `widgets` holds one widget per field id.
    WidgetControls(std::vector<QWidget*> widgets, MessageHandler onMessage)
        : m_widgets(std::move(widgets)), m_onMessage(std::move(onMessage))
    {
    }

    QWidget* widget(Id field) const { return m_widgets.at(slot(field)); }

    std::string text(Id field) const override { return widget_field::text(widget(field)); }
    int index(Id field) const override { return widget_field::index(widget(field)); }
    void setText(Id field, std::string_view text) override
    {
        widget_field::setText(widget(field), text);
    }
    void setState(Id field, FieldState state) override
    {
        widget_field::setState(widget(field), state);
    }
    void setVisible(Id field, bool visible) override { widget(field)->setVisible(visible); }
    void setItemText(Id field, int position, std::string_view text) override
    {
        widget_field::setItemText(widget(field), position, text);
    }
    void message(std::string_view text) override
    {
        if (m_onMessage)
            m_onMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

protected:
    void keepWording(Id field, const Wording* wording) override
    {
        widget_field::keepWording(widget(field), wording);
    }
    const Wording* keptWording(Id field) const override
    {
        return widget_field::keptWording(widget(field));
    }

private:
    std::vector<QWidget*> m_widgets;
    MessageHandler m_onMessage;
};

// The background colour a field shows in a state.
QColor fieldColor(FieldState state, const QWidget* field);

} // namespace slabpunch::app
