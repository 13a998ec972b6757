/*
 * Picks the vector instruction set for the process and keeps it in one shared atomic. The first
 * read of that atomic fixes the choice: the environment's wish, lowered to what the processor
 * supports. ScopedIsa overwrites the same atomic and later writes the old value back, so nested
 * objects must end in reverse order of creation.
 */
#include "numeric/isa.h"

#include <atomic>
#include <cstdlib>

namespace {

bool Supported(Isa isa)
{
#if defined(__x86_64__) || defined(__i386__)
    switch (isa) {
    case Isa::Baseline:
        return true;
    case Isa::Avx2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case Isa::Avx512:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
               __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512vl");
    }
    return false;
#else
    return isa == Isa::Baseline;
#endif
}

Isa Chosen()
{
    Isa wanted = Isa::Avx512;
    // An unset variable or an unknown name leaves the widest set as the wish.
    if (const char* text = std::getenv("ARCOLUX_ISA"))
        if (const std::optional<Isa> named = IsaOfName(text))
            wanted = *named;
    return AvailableIsaUpTo(wanted);
}

std::atomic<int>& Active()
{
    // Initialised once, on the first call, even when several threads arrive together.
    static std::atomic<int> active{static_cast<int>(Chosen())};
    return active;
}

} // namespace

bool IsaAvailable(Isa isa)
{
    static const bool avx2 = Supported(Isa::Avx2);
    static const bool avx512 = Supported(Isa::Avx512);
    return isa == Isa::Baseline || (isa == Isa::Avx2 && avx2) || (isa == Isa::Avx512 && avx512);
}

Isa AvailableIsaUpTo(Isa wanted)
{
    // Relies on the enum values rising with width: 2 (Avx512), when unavailable, tries 1 (Avx2),
    // then falls to Baseline.
    for (int k = static_cast<int>(wanted); k > 0; --k)
        if (IsaAvailable(static_cast<Isa>(k)))
            return static_cast<Isa>(k);
    return Isa::Baseline;
}

Isa ActiveIsa() { return static_cast<Isa>(Active().load(std::memory_order_relaxed)); }

const char* IsaName(Isa isa)
{
    switch (isa) {
    case Isa::Baseline:
        return "baseline";
    case Isa::Avx2:
        return "avx2";
    case Isa::Avx512:
        return "avx512";
    }
    return "baseline";
}

std::optional<Isa> IsaOfName(std::string_view name)
{
    for (const Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512})
        if (name == IsaName(isa))
            return isa;
    return std::nullopt;
}

// previous_ is declared first, so it is read before the body stores the new set.
ScopedIsa::ScopedIsa(Isa isa) : previous_(ActiveIsa()), active_(AvailableIsaUpTo(isa))
{
    Active().store(static_cast<int>(active_), std::memory_order_relaxed);
}

ScopedIsa::~ScopedIsa() { Active().store(static_cast<int>(previous_), std::memory_order_relaxed); }
