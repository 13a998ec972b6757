#pragma once
// The settings of the main window as a batch found them, taken whole so that they can be put
// back whole: a batch whose last run the input checks refuse leaves the window as its last
// completed run left it (or as it was before the batch, when none completed), and not the half
// of the keywords' work that a list of boxes would give back.
//
// Taken: the window's inputs as one settings value (settings::Settings: the main window's boxes,
// lists, ticks, options and menu items and every dialog's value), put back whole through
// putSettings; the layout part of every control of the window and of its dialogs (place,
// visibility, enabled state, colours, caption, tooltip, list entries) and of every menu item
// (visibility, enabled state, caption), with the value of the few controls that are no member
// of the settings value yet; and the window-level values that the keywords' handlers
// set beside them (method and graph codes, size and index sources, distribution, colour and
// beam values, the ray orders). Not taken: the result arrays and the drawing (no refused run
// touches them), the state of the batch itself and the flags of the run under way.

#include <memory>

class Form1;

class WindowSettings {
public:
    explicit WindowSettings(Form1& f);
    ~WindowSettings();
    WindowSettings(WindowSettings&&) noexcept;
    WindowSettings& operator=(WindowSettings&&) noexcept;

    // Puts every setting back as it was taken, running no control's or item's handler.
    void putBack(Form1& f) const;

private:
    struct Taken;
    std::unique_ptr<Taken> taken_;
};
