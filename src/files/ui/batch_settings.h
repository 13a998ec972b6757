#pragma once
// The settings of the main window as a batch found them, taken whole so that they can be put
// back whole: a batch whose last run the input checks refuse leaves the window as its last
// completed run left it (or as it was before the batch, when none completed), and not the half
// of the keywords' work that a list of boxes would give back.
//
// Taken: the window's inputs as one settings value (settings::Settings: the main window's boxes,
// lists, ticks, options and menu items and every dialog's value), put back whole through
// putSettings; the window-level values that the keywords' handlers set beside them (method and
// graph codes, size and index sources, distribution, colour and beam values, the ray orders); and
// the window's state its layout follows (window_layout::LayoutState). Put back, the window is laid
// out by the layout step for the choices and the state given back, as after any handler. The few
// things that are neither a setting nor a part of the layout go back beside them (listed in
// batch_settings.cpp, each with its reason). Not taken: the result arrays and the drawing (no
// refused run touches them), the state of the batch itself and the flags of the run under way.

#include <memory>

class Form1;

class WindowSettings {
public:
    explicit WindowSettings(Form1& f);
    ~WindowSettings();
    WindowSettings(WindowSettings&&) noexcept;
    WindowSettings& operator=(WindowSettings&&) noexcept;

    // Puts every setting and the window's state back as they were taken, running no control's or
    // item's handler, and lays the window out for them.
    void putBack(Form1& f) const;

private:
    struct Taken;
    std::unique_ptr<Taken> taken_;
};
