#pragma once
// The window as start-up leaves it, and as the last choice of graph type laid it out: the place,
// caption, tool tip, visibility and enabled state of each control that the graph layouts
// rearrange. Choosing a graph type starts from the first, so that the window after any earlier
// graph looks as it does when the type is chosen straight after start-up; the window's layout
// (layoutWindow) starts from the second. What the user typed and chose (texts, options, menu
// ticks) is part of neither.
#include <initializer_list>
#include <memory>

#include <QString>

class Form1;
namespace tk {
class Control;
}

// Taken at the end of start-up.
void rememberStartLayout(Form1& f);
// Puts the remembered layout back (nothing before start-up has taken it).
void restoreStartLayout(Form1& f);
// The size box's caption naming the size unit that the unit menu holds.
void sizeUnitCaption(Form1& f);
// Puts these controls back in the container and at the place they had at start-up.
void restoreStartPlace(Form1& f, std::initializer_list<tk::Control*> controls);

// The same controls as the last choice of graph type laid them out, before the other choices
// (method, number of wavelengths, ...) were laid over them: taken at the end of the graph type's
// own layout steps, put back by each later laying out of the window.
void rememberGraphLayout(Form1& f);
void restoreGraphLayout(Form1& f);

// The number of wavelengths the controls are laid out for: one wavelength at start-up and after
// the start-up layout is put back, the count of each laying out of the wavelength controls
// (noteWavelengthLayout), and the count the graph layout was taken with after it is put back.
// wavelengthsLaidOut: whether that is the count in the list (for the graph type chosen).
void noteWavelengthLayout(Form1& f);
bool wavelengthsLaidOut(Form1& f);
// Whether the controls are laid out for one wavelength outside a Lee diagram, as at start-up.
bool startUpWavelengthsLaidOut(Form1& f);

// What the layout steps keep (the graph type's layout and the count laid out), for a command
// that puts the whole window back as it found it: taken with the window, put back with it.
struct LayoutMemory;
std::shared_ptr<const LayoutMemory> layoutMemoryOf(Form1& f);
void putBackLayoutMemory(Form1& f, const std::shared_ptr<const LayoutMemory>& memory);

// A handler laying the window out: the handlers it runs on the way (a list written, a menu
// clicked) leave the laying out of the whole window to it.
class LayoutPass {
public:
    explicit LayoutPass(Form1& f);
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;
    static bool inside(Form1& f);

private:
    Form1& f_;
};
