#pragma once
// The window as start-up leaves it: the place, caption, tool tip, visibility and enabled state
// of each control that the graph layouts rearrange. Choosing a graph type starts from it, so
// that the window after any earlier graph looks as it does when the type is chosen straight
// after start-up; what the user typed and chose (texts, options, menu ticks) is not part of it.
#include <initializer_list>

class Form1;
namespace tk {
class Control;
}

// Taken at the end of start-up.
void rememberStartLayout(Form1& f);
// Puts the remembered layout back (nothing before start-up has taken it).
void restoreStartLayout(Form1& f);
// Puts these controls back in the container and at the place they had at start-up.
void restoreStartPlace(Form1& f, std::initializer_list<tk::Control*> controls);
