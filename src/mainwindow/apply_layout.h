#pragma once
// The one step that writes the main window's layout into its widgets, and the choices the
// window's layout is computed from, as the window holds them.
//
// layoutWindow(f) lays the whole window out for its choices: applyLayout(f, layoutOf(choicesOf(f))).
// Every handler that changes a choice ends with it. Writing a layout runs no handler (captions,
// places, visibility, enabled state and menu ticks run none in our toolkit layer), so it may run
// from any handler, also from one inside another.
#include "settings/choices.h"

// The layout value (settings/window_layout.h) is only named here: it and the list of controls it
// numbers stay out of the many files that only lay the window out.
namespace window_layout {
struct WindowLayout;
}
class Form1;
struct Form1Controls;
class QWidget;

window_layout::Choices choicesOf(const Form1& f);
void applyLayout(Form1& f, const window_layout::WindowLayout& l);
// The window laid out for its choices.
void layoutWindow(Form1& f);

// Writes the layout's decided properties (every property of every control, and the visibility
// and enabled state of every menu item, when `everything`), the window's client area being
// `client`.
void writeLayout(Form1Controls& f, QWidget& client, const window_layout::WindowLayout& l, bool everything);
