#pragma once

// Accessible names of the drop-down lists. Qt on Linux reports a combo box's
// current item as its name; the window's lists carry names of their own
// (`d`, `concrete`, `column`, ...) that screen readers, UI automation and the
// batch files share, so a list reports its accessible name as its name and
// its current item as its value.

namespace slabpunch::app {

// Installs the accessible interface of the lists. Call once after the
// QApplication exists.
void installListAccessibility();

}  // namespace slabpunch::app
