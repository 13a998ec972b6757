#pragma once
// The progress of steps that reach the screen together, no events passing between them: each
// step moves the counters as Progress does, and show() draws only the last bar and text that
// Progress would have drawn; the bar grows from its left edge, so that one covers the others.

#include <optional>

#include "control/progress_kernel.h"

class Form1;

class HeldProgress {
public:
    void step(Form1& f);
    void show(Form1& f);

private:
    std::optional<control::ProgressStep> held_;
};
