#pragma once
// A per-step report of the beam kernels that carries more than a step number: a plain function
// pointer and a context, so that the call costs one indirect call (as TermHook).

namespace beams {

template <typename Step>
struct StepHook {
    // Returns false to stop the calculation after the step just finished.
    bool (*call)(void* context, const Step& step) = nullptr;
    void* context = nullptr;

    bool operator()(const Step& step) const { return call == nullptr || call(context, step); }

    // A hook that calls f(step) (f returns bool); f must outlive the call it is given to.
    template <typename F>
    static StepHook Of(F& f)
    {
        return {[](void* c, const Step& step) -> bool { return (*static_cast<F*>(c))(step); }, &f};
    }
};

} // namespace beams
