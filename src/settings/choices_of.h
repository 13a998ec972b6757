#pragma once
// The choices the layout depends on (choices.h), from the settings value and the few facts of the
// window that no setting holds. The window takes its choices here (mainwindow/apply_layout.h), and
// so does a batch that runs without a window.
#include "settings/choices.h"
#include "settings/settings.h"

namespace window_layout {

// What the window knows beside its settings: the menus the hidden keys opened, the sizes a graph
// took from a distribution, the screen's width.
struct WindowFacts {
    bool expert = false;
    bool special = false;
    bool specialItemsShown = false;
    bool sizesFromDistribution = false;
    int screenWidthPx = 1024;
};

// The choices of the graph and the method chosen (their codes, which the lists' handlers set).
Choices choicesOf(const settings::WindowValues& v, kinds::Graph graph, kinds::Method method, const WindowFacts& facts);

} // namespace window_layout
