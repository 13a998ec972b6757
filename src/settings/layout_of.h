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

} // namespace window_layout
