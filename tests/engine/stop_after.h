#pragma once
// A progress that asks the run to stop once it has reported `calls` fractions: a stop at a fixed
// point of a run, whatever the machine's speed.
#include "engine/progress.h"

class StopAfter : public engine::Progress {
public:
    explicit StopAfter(int calls) : left_(calls) {}
    void fraction(double) override { --left_; }
    bool stopRequested() const override { return left_ <= 0; }

private:
    int left_;
};
