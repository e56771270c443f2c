#include "page_en.h"

#include <QLineEdit>
#include <QWidget>

namespace slabpunch::app {
namespace {

struct StartText {
    const char* field;
    const char* point;  // the separator read at start-up is "."
    const char* comma;  // any other separator
};

constexpr StartText kStartTexts[] = {
    {"gamaf_Edit", "1.5", "1,5"},
    {"beta_Edit", "1.4", "1,4"},
};

}  // namespace

EnPage buildEnPage(QWidget* parent)
{
    EnPage en;
    en.page = new QWidget(parent);
    en.page->setObjectName(QStringLiteral("EN"));
    en.page->resize(817, 540);
    return en;
}

void writeEnStartTexts(const EnPage& en, bool usesDecimalPoint)
{
    for (const StartText& start : kStartTexts) {
        if (auto* edit = en.page->findChild<QLineEdit*>(QLatin1String(start.field)))
            edit->setText(QLatin1String(usesDecimalPoint ? start.point : start.comma));
    }
}

}  // namespace slabpunch::app
