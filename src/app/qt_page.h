#pragma once

// The field-access interface of the checks over real widgets: a page's
// controls by field id, read and written as the handlers' sequences need.
//
//   QLineEdit   text, setText, setColor (background), setVisible
//   QComboBox   text (current item), index, setItemText, setVisible
//   RadioGroup  text (selected item), index, setItemText, setVisible
//   QLabel      text, setText (also the accessible description of the
//               control it captions), setVisible

#include "fields.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace slabpunch::app {

class QtPage final : public Page {
public:
    // Receives the texts of message boxes that do not stop a handler
    // ("sqrt: DOMAIN error").
    using MessageHandler = std::function<void(const QString&)>;

    // `widgets` holds one widget per field id.
    QtPage(std::vector<QWidget*> widgets, MessageHandler onMessage);

    QWidget* widget(FieldId field) const { return m_widgets.at(static_cast<std::size_t>(field)); }

    std::string text(FieldId field) const override;
    int index(FieldId field) const override;
    void setText(FieldId field, std::string_view text) override;
    void setColor(FieldId field, Color color) override;
    void setVisible(FieldId field, bool visible) override;
    void setItemText(FieldId field, int position, std::string_view text) override;
    void message(std::string_view text) override;

private:
    std::vector<QWidget*> m_widgets;
    MessageHandler m_onMessage;
};

// The background colour a field shows for a page colour.
QColor fieldColor(Color color, const QWidget* field);

}  // namespace slabpunch::app
