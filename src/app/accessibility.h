#pragma once

// Accessible names of the drop-down lists. Qt on Linux reports a combo box's
// current item as its name; the window's lists carry names of their own
// (`d`, `concrete`, `column`, ...) that screen readers, UI automation and the
// batch files share, so a list reports its accessible name as its name and
// its current item as its value. A caption that a check writes and that has a
// field name of its own (`spacing`) reports that name and its caption as its
// value.

namespace slabpunch::app {

// Installs the accessible interfaces of the lists and the named captions.
// Call once after the QApplication exists.
void installListAccessibility();

}  // namespace slabpunch::app
