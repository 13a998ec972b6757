#pragma once
// The names of the main window's controls and menu items (settings/window_ids.h) and the layout
// as a value (settings/window_layout.h), declared only. Every control added to the window is a
// line of the list of names, and what includes that list recompiles with it; a header that passes
// these types along by reference or in a list of names (the handlers' request for the layout, the
// layout's steps) includes this one, and a file that names a control (ControlId::cmdStop) or reads
// a layout entry includes the full header itself.
//
// The underlying types are the list's: window_ids.h includes this header, so a difference does
// not compile.
#include <cstdint>

namespace window_layout {

enum class ControlId : std::int16_t;
enum class MenuId : std::int16_t;
struct ControlLayout;
struct MenuLayout;
struct WindowLayout;

} // namespace window_layout
