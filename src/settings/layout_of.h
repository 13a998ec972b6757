#pragma once
// The layout of the main window as a function of the choices and of the window's state that no
// setting holds: the same choices and state give the same layout, whatever was chosen before.
#include "settings/choices.h"
#include "settings/layout_state.h"
#include "settings/window_layout.h"

namespace window_layout {

WindowLayout layoutOf(const Choices& c, const LayoutState& s);
// The layout of a window in the state a session starts in.
inline WindowLayout layoutOf(const Choices& c) { return layoutOf(c, LayoutState{}); }
// The same layout, deciding only what the window's commands, a run's display, the lock and the
// Information frame decide: what a handler or a run that changed that state writes (the other
// controls stay as they stand, also while a run holds the window).
WindowLayout commandLayoutOf(const Choices& c, const LayoutState& s);

} // namespace window_layout
