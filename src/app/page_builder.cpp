#include "page_builder.h"

#include "widgets.h"

#include <QLabel>
#include <QPushButton>

namespace slabpunch::app {
namespace {

// A caption that would run into the field after it moves left, so that it
// ends two pixels before the field, still on the field's line.
void keepCaptionsClear(const Controls& controls)
{
    constexpr int kClearance = 2;
    for (QWidget* w : controls) {
        auto* label = qobject_cast<QLabel*>(w);
        const QWidget* field = label ? label->buddy() : nullptr;
        if (!field || label->wordWrap())
            continue;
        const QRect lg = label->geometry(), fg = field->geometry();
        const bool sameLine = lg.top() >= fg.top() && lg.top() <= fg.bottom();
        const int overrun = lg.right() + kClearance - (fg.left() - 1);
        if (sameLine && overrun > 0)
            label->move(lg.left() - overrun, lg.top());
    }
}

} // namespace

QPushButton* BuiltPage::button(std::string_view name) const
{
    auto* found = qobject_cast<QPushButton*>(controls.value(qs(name)));
    if (!found)
        qFatal("page %s has no push button %.*s", qPrintable(page->objectName()),
               static_cast<int>(name.size()), name.data());
    return found;
}

BuiltPage buildPage(QWidget* parent, const PageLayout& layout, bool usesDecimalPoint)
{
    BuiltPage built;
    built.page = new QWidget(parent);
    built.page->setObjectName(qs(layout.name));
    built.page->resize(kPageSize);
    built.controls = buildControls(built.page, layout.controls);
    built.fields = bindFields(built.controls, layout.fields, usesDecimalPoint);
    if (layout.keepCaptionsClear)
        keepCaptionsClear(built.controls);
    for (const Control& c : layout.controls)
        if (c.style & DefaultButton)
            built.calculate = built.button(c.name);
    built.tabOrder = tabChain(built.controls, layout.tabOrder);
    return built;
}

} // namespace slabpunch::app
