#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <QMainWindow>
#include "platform/canvas.h"
#include "platform/keys.h"

#include "mainwindow/state/window_state.h"
#include "platform/bound_value.h"
#include "settings/settings.h"
#include "settings/values_aside.h"

// The main window. Its client area is its drawing surface: the graph is drawn on it in
// twips and the controls stand on it. Its controls, menus and handlers are added by the
// subsystems that own them:
// - controls and menu items (tk::TextBox, tk::ComboBox, tk::MenuItem, ...) are members of
//   Form1Controls (form1_controls.h), which the window owns, declared in the order they are
//   created, a frame before the controls it holds; layOutForm1 (form1_design.cpp) puts each
//   at its place in twips with its design state, and connectForm1Handlers (startup.cpp)
//   connects the handlers. The window code reaches a control through its accessor,
//   txtXmax(f), declared in the header of its group (mainwindow/controls/), so that this
//   header does not change when a control is added;
// - the routines and handlers are free functions taking the window first, named as the
//   program names them (void cmdNewPlot_Click(Form1& f)), declared in the owning
//   subsystem's header.
struct Form1Controls;

class Form1 : public QMainWindow, public WindowState {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The window's own drawing surface, which is also the container of its controls.
    tk::Canvas& surface() { return *surface_; }

    // Every control and menu item (complete in form1_controls.h); the window code uses the
    // accessors of mainwindow/controls/ instead.
    Form1Controls& controls() { return *controls_; }
    const Form1Controls& controls() const { return *controls_; }
    QWidget* client() { return surface_; }

    // Every key press of the window, whichever control has the focus (key code and shift
    // state as in platform/keys.h).
    std::function<void(int keyCode, int shift)>& onKeyDown() { return keys_->onKeyDown; }

    // Runs when the window is closed, before the program ends.
    std::function<void()> onUnload;
    // Asked when the user closes the window: false keeps it open (and the program going).
    std::function<bool()> onQueryUnload;
    // Runs whenever the window changes size (its outer size: tk::windowWidth(*this)).
    std::function<void()> onResize;

    // Ends the program: runs onUnload, closes the window and leaves the event loop.
    void unload();

    // The main window's own inputs as one value (settings/settings.h), following its controls
    // and menu items; window_values.h writes a value back and gathers the dialogs' values.
    const settings::WindowValues& values() const { return values_.value(); }
    tk::Bound<settings::WindowValues>& boundValues() { return values_; }
    // The main window's inputs as they were when the results on show were computed (New plot,
    // Overplot, a batch's run) or read from a result file: what a calculation, Replot and the
    // exports read, whatever is typed meanwhile.
    const settings::WindowValues& run() const { return run_; }
    void takeRunValues() { run_ = values_.value(); }
    // A command refused before its run computed anything puts back the values of the last run:
    // the results on show stay described by the values they were computed with.
    void putBackRunValues(const settings::WindowValues& v) { run_ = v; }
    // The user's values a graph's or a method's defaults hide, given back when that graph or
    // method is left (graph_defaults.h).
    settings::ValuesAside& valuesAside() { return valuesAside_; }

    // The window's dialog of class D (constructed with the window as D(Form1&)): created on
    // first use and kept for the window's life, hidden rather than destroyed when it closes,
    // so that its controls keep what was last entered.
    template <class D>
    D& dialog()
    {
        auto& d = dialogs_[std::type_index(typeid(D))];
        if (!d)
            d.reset(new D(*this));
        return static_cast<D&>(*d);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // First, so that the controls outlive the window's other members, as they did when they
    // were a base of the window.
    std::unique_ptr<Form1Controls> controls_;
    tk::Canvas* surface_;
    tk::KeyPreview* keys_;
    bool unloading_ = false;
    tk::Bound<settings::WindowValues> values_;
    settings::WindowValues run_;
    settings::ValuesAside valuesAside_;
    std::unordered_map<std::type_index, std::unique_ptr<QWidget>> dialogs_;
};
