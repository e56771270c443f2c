#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace slabpunch::app {
namespace {

// A pick-only list: its name, its current item as value, the pop-up list as
// its one child, and the action that opens or closes the pop-up.
class ListAccessible final : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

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

    QStringList actionNames() const override
    {
        return {showMenuAction(), pressAction()};
    }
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
class CaptionAccessible final : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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

}  // namespace

void installListAccessibility() { QAccessible::installFactory(fieldFactory); }

}  // namespace slabpunch::app
