#pragma once
// The one step that writes the main window's layout into its widgets, and the choices the
// window's layout is computed from, as the window holds them.
//
// layoutWindow(f) lays the whole window out for its choices and state:
// applyLayout(f, layoutOf(choicesOf(f), stateOf(f))).
// Every handler that changes a choice ends with it. Writing a layout runs no handler (captions,
// places, visibility, enabled state and menu ticks run none in our toolkit layer), so it may run
// from any handler, also from one inside another.
#include <initializer_list>
#include <vector>

#include "platform/colour.h"

#include "settings/choices.h"
#include "settings/layout_state.h"
#include "settings/window_layout_fwd.h"

class Form1;
struct Form1Controls;
class QWidget;

// The choices as the window's settings value (Form1::values()) and its state (graph and method
// codes, expert and Special modes, the screen) give them.
window_layout::Choices choicesOf(const Form1& f);
// The window's state the layout follows besides the choices: the pieces no setting holds, which
// the handlers change (layoutState) before they ask for the layout; stateOf adds the screen.
window_layout::LayoutState& layoutState(Form1& f);
window_layout::LayoutState stateOf(const Form1& f);
void applyLayout(Form1& f, const window_layout::WindowLayout& l);
// The window laid out for its choices.
void layoutWindow(Form1& f);
// The same layout, written only for the controls and menu items named: for a handler that changed
// a piece of state only they follow, and that may run while the window is locked for a run (the
// lock's disabled controls are left as they are).
void layoutControls(Form1& f, std::initializer_list<window_layout::ControlId> controls,
                    std::initializer_list<window_layout::MenuId> menus = {});
inline void layoutMenus(Form1& f, std::initializer_list<window_layout::MenuId> menus) { layoutControls(f, {}, menus); }

// The colours the handlers and the input checks paint on the window's controls, which no layout
// holds (the mark of a refused input, the highlight of a value a choice wrote, the swatch of the
// wavelength, an Information row's red): the back and fore colour of each control in the order of
// their ids, taken and painted back whole.
std::vector<tk::Colour> controlColours(Form1& f);
void paintControls(Form1& f, const std::vector<tk::Colour>& colours);

// Writes the layout's decided properties (every property of every control, and the visibility,
// enabled state and caption of every menu item, when `everything`), the window's client area
// being `client`.
void writeLayout(Form1Controls& f, QWidget& client, const window_layout::WindowLayout& l, bool everything);
