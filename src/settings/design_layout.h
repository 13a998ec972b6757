#pragma once
// The main window as designed, with what start-up changes before any choice: the layout every
// laying out of the window starts from.
#include "settings/window_layout.h"

namespace window_layout {

const WindowLayout& designLayout();

} // namespace window_layout
