#pragma once
// The instruction sets the vectorised kernels are built for, and the one this process uses.
//
// Arcolux is built for the portable x86-64 baseline; the hot loops of the series are also
// compiled for AVX2 with FMA and for AVX-512 (numeric/isa_targets.h), and each call takes the
// variant of the active set. The active set is chosen once, at the first call of ActiveIsa(): the
// widest the processor offers, or the one the environment variable ARCOLUX_ISA names
// ("baseline", "avx2", "avx512"), where the processor offers it (else the widest below it that
// it offers). The results of one set do not depend on the thread count; the sets agree with
// one another to rounding (the wider ones fuse multiplications and additions).

#include <optional>
#include <string_view>

enum class Isa { Baseline = 0, Avx2 = 1, Avx512 = 2 };

// True when this processor (and its operating system) runs the set.
bool IsaAvailable(Isa isa);

// The set the kernels use.
Isa ActiveIsa();

// "baseline", "avx2", "avx512".
const char* IsaName(Isa isa);
std::optional<Isa> IsaOfName(std::string_view name);

// The widest available set not wider than `wanted`.
Isa AvailableIsaUpTo(Isa wanted);

// Makes `isa` (or the widest available set below it) the active set until the object ends, then
// puts the previous one back. For tests and benchmarks that compare the sets in one process;
// not while a calculation runs on other threads.
class ScopedIsa {
public:
    explicit ScopedIsa(Isa isa);
    ~ScopedIsa();
    ScopedIsa(const ScopedIsa&) = delete;
    ScopedIsa& operator=(const ScopedIsa&) = delete;

    Isa isa() const { return active_; }

private:
    Isa previous_, active_;
};
