#pragma once

// Page "EN" of the notebook: the punching check by Eurocode 2. Its controls
// come from one layout table (enLayout) in page pixels (the page is 817 x 540);
// the controls that the check reads and writes take their object names,
// items, starting texts and accessible names from the core's field table
// (ec2Fields), so the window, the batch files and the accessibility layer
// speak the same names.

#include "layout.h"

#include <QList>

#include <span>
#include <string_view>
#include <vector>

class QPushButton;
class QWidget;

namespace slabpunch::app {

struct EnPage {
    QWidget* page = nullptr;           // objectName "EN", 817 x 540
    std::vector<QWidget*> fields;      // one widget per Ec2Field
    QPushButton* calculate = nullptr;  // BitBtn7, "Изчисли"
    Controls controls;                 // every control by objectName
    QList<QWidget*> tabOrder;          // the page's controls in Tab order
};

// The page's controls, one row each.
std::span<const Control> enLayout();

// The order in which the Tab key visits the page's controls.
std::span<const std::string_view> enTabOrder();

// Builds the page as a child of `parent`, every field with its design-time
// text (the comma forms); the window then writes the starting texts that
// depend on the decimal separator.
EnPage buildEnPage(QWidget* parent);

// Writes the starting texts that depend on the decimal separator read at
// start-up: gamaf_Edit "1.5" or "1,5" and beta_Edit "1.4" or "1,4".
void writeEnStartTexts(const EnPage& en, bool usesDecimalPoint);

}  // namespace slabpunch::app
