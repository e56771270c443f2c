// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "captions.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <string_view>

namespace slabpunch::app {
namespace {

// The read-only text of a field that is not an edit: no caret, no selection,
// no geometry of its characters.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString shownText() const = 0;

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shownText();
        const int from = std::clamp(startOffset, 0, int(all.size()));
        const int to =
            endOffset < 0 ? int(all.size()) : std::clamp(endOffset, from, int(all.size()));
        return all.mid(from, to - from);
    }
    int characterCount() const override { return int(shownText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A pick-only list: its name, its current item as value, the pop-up list as
// its one child, and the action that opens or closes the pop-up.
class ListAccessible final : public QAccessibleWidget, public ShownText {
public:
    explicit ListAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString shownText() const override { return box()->currentText(); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QComboBox* box() const { return static_cast<QComboBox*>(object()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = box()->accessibleName();
            return name.isEmpty() ? box()->currentText() : name;
        }
        case QAccessible::Value: return box()->currentText();
        default: return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A caption that a check writes, such as the spacing verdict of page "EN":
// its field name as its name and its caption as its value, as an edit gives
// its text.
class CaptionAccessible final : public QAccessibleWidget, public ShownText {
public:
    explicit CaptionAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString shownText() const override { return static_cast<const QLabel*>(object())->text(); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(object());
        switch (t) {
        case QAccessible::Name: return label->accessibleName();
        case QAccessible::Value: return label->text();
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* fieldFactory(const QString& className, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (className == QLatin1String("QComboBox") && box && !box->isEditable())
        return new ListAccessible(box);
    auto* label = qobject_cast<QLabel*>(object);
    if (className == QLatin1String("QLabel") && label && !label->accessibleName().isEmpty())
        return new CaptionAccessible(label);
    return nullptr;
}

// Fields without a caption of their own. A verdict is described by the
// heading of its stage (a label named here, so the words are the page's own);
// the others by a few words.
struct Description {
    std::string_view field;   // objectName
    std::string_view heading; // objectName of the stage heading, or empty
    std::string_view words;   // used when there is no heading
};

constexpr Description kDescriptions[] = {
    // Page "BG": its results have no stage headings.
    {"proverka1_Edit", {}, QT_TRANSLATE_NOOP("Accessibility", "Нужда от кобилици")},
    {"proverka2_Edit", {}, QT_TRANSLATE_NOOP("Accessibility", "Проверка Fb+Fsw<Fbmax")},
    // Page "EN"
    {"ComboBox3", {}, QT_TRANSLATE_NOOP("Accessibility", "Клас на бетона")},
    {"ComboBox4", {}, QT_TRANSLATE_NOOP("Accessibility", "Положение на колоната")},
    {"beta_Edit", {}, QT_TRANSLATE_NOOP("Accessibility", "Коефициент β")},
    {"ComboBox9", {}, QT_TRANSLATE_NOOP("Accessibility", "Вид на напречната армировка")},
    {"alphaec_Edit", {}, QT_TRANSLATE_NOOP("Accessibility", "Ъгъл на кобилиците")},
    {"ComboBox10", {}, QT_TRANSLATE_NOOP("Accessibility", "Диаметър на напречната армировка")},
    {"proverka1ec_Edit", "Label59", {}},
    {"proverka2ec_Edit", "Label61", {}},
    {"Label97", "Label61", {}},
    // The command panel and the bottom line
    {"Edit1", {}, QT_TRANSLATE_NOOP("Accessibility", "Папка за автоматичен запис")},
    {"Edit2", {}, QT_TRANSLATE_NOOP("Accessibility", "Име на файла за автоматичен запис")},
    {"Edit3", {}, QT_TRANSLATE_NOOP("Accessibility", "Обект")},
};

} // namespace

void installListAccessibility()
{
    QAccessible::installFactory(fieldFactory);
}

void describeUncaptionedFields(QWidget* window, bool anew)
{
    const auto qs = [](std::string_view text) {
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    };
    for (const Description& d : kDescriptions) {
        QString words = d.words.empty() ? QString() : translated("Accessibility", d.words);
        if (!d.heading.empty()) {
            const auto* heading = window->findChild<QLabel*>(qs(d.heading));
            if (!heading)
                continue;
            words = heading->text();
        }
        for (QWidget* field : window->findChildren<QWidget*>(qs(d.field)))
            if (anew || field->accessibleDescription().isEmpty())
                field->setAccessibleDescription(words);
    }
}

} // namespace slabpunch::app
