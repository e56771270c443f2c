#pragma once

// Page "EN" of the notebook: the punching check by Eurocode 2. The page is
// built here so that its controls, tab order and starting texts live beside
// each other, apart from the main window.

#include <QList>

class QWidget;

namespace slabpunch::app {

struct EnPage {
    QWidget* page = nullptr;   // objectName "EN", 817 x 540
    QList<QWidget*> tabOrder;  // the page's controls in Tab order
};

// Builds the page as a child of `parent`.
EnPage buildEnPage(QWidget* parent);

// Writes the starting texts that depend on the decimal separator read at
// start-up: gamaf_Edit "1.5" or "1,5" and beta_Edit "1.4" or "1,4". A field
// the page does not hold is skipped.
void writeEnStartTexts(const EnPage& en, bool usesDecimalPoint);

}  // namespace slabpunch::app
