#pragma once
// The series report each finished step through a plain function pointer and a context, so
// that the per-term call costs one indirect call: no allocation, no type erasure.

#include <cstdint>

struct TermHook {
    // Returns false to stop the series after the step just finished.
    bool (*call)(void* context, std::int32_t step) = nullptr;
    void* context = nullptr;

    bool operator()(std::int32_t step) const { return call == nullptr || call(context, step); }

    // A hook that calls f(step) (f returns bool); f must outlive the series call.
    template <typename F>
    static TermHook Of(F& f)
    {
        return {[](void* c, std::int32_t step) -> bool { return (*static_cast<F*>(c))(step); }, &f};
    }
};
