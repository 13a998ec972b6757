#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <QMainWindow>
#include "platform/canvas.h"
#include "platform/keys.h"

#include "mainwindow/state/window_state.h"
#include "platform/bound_value.h"
#include "settings/coated_values.h"
#include "settings/settings.h"
#include "settings/values_aside.h"

// Everything the results on show were computed with, beyond the results themselves: the main
// window's values (Form1::run()) and every dialog's, the coated sphere's layers, the names of the
// materials and the user's index tables the sources gave, and the ray orders applied. What Save,
// the volume file and the curves' legends write beside the results, whatever is typed or chosen
// after them.
struct RunInputs {
    settings::Settings settings;
    std::optional<layered::CoatedValues> coated;  // while its dialog had not been opened: none
    std::string sphereMaterial, mediumName;
    std::optional<std::string> userSphereMaterial, userMediumMaterial;  // the user dialogs' names
    std::array<float, 5> userSphereLambda{}, userSphereIndex{}, userMediumLambda{}, userMediumIndex{};
    std::vector<std::int16_t> rayOrders;  // the orders applied, ascending
    // The number of wavelengths the results hold (a count typed since is the window's alone).
    std::int16_t wavelengthCount = 1;
    // The graph and the method the results are of.
    kinds::GraphFamily graphType = kinds::GraphFamily::None;
    std::int16_t graphSubtype = kinds::kNoVariant;
    kinds::Method calcMethod = kinds::Method::None;
};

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
    const settings::WindowValues& run() const { return run_.settings.window; }
    // Takes the whole of RunInputs from the window as it stands (the dialogs' values included).
    void takeRunValues();
    // What the run writes as it computes (the indices it looks up, the materials they name, the
    // ray orders it applies) is the run's from then on: taken into RunInputs with the
    // main window's values `v`.
    void putBackRunValues(const settings::WindowValues& v);
    // Everything the results on show were computed with (run() is its main window's part).
    const RunInputs& ranWith() const { return run_; }
    // A command refused before its run computed anything, or a run that gives back the results
    // it found, puts back what they were computed with.
    void putBackRanWith(const RunInputs& r) { run_ = r; }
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
    // The dialog of class D if it has been created, else none (nothing is created).
    template <class D>
    D* madeDialog()
    {
        const auto at = dialogs_.find(std::type_index(typeid(D)));
        return at == dialogs_.end() || !at->second ? nullptr : static_cast<D*>(at->second.get());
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
    RunInputs run_;
    settings::ValuesAside valuesAside_;
    std::unordered_map<std::type_index, std::unique_ptr<QWidget>> dialogs_;
};
