#pragma once
// The layout of the main window as a function of the choices: the same choices give the same
// layout, whatever was chosen before them.
#include "settings/choices.h"
#include "settings/window_layout.h"

namespace window_layout {

WindowLayout layoutOf(const Choices& c);

} // namespace window_layout
