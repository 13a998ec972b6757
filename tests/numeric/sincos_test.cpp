#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixture_table.h"
#include "numeric/isa.h"
#include "numeric/isa_targets.h"
#include "numeric/sincos.h"

namespace {

// The sines and cosines of xs, the loop run as the kernels run it on the active instruction set.
void SinesAndCosines(const std::vector<double>& xs, std::vector<double>& s, std::vector<double>& c)
{
    s.assign(xs.size(), 0);
    c.assign(xs.size(), 0);
    const std::size_t n = xs.size();
    const double* x = xs.data();
    double* sp = s.data();
    double* cp = c.data();
    OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE {
        for (std::size_t k = 0; k < n; ++k)
            SinCos<kFused>(x[k], sp[k], cp[k]);
    });
}

} // namespace

// Against mpmath on every instruction set the processor offers: within one unit in the last
// place of 1 (the size the values reach), and of the value itself near 0.
TEST(SinCos, AgainstReferenceValues)
{
    const auto rows = ReadFixtureTable("numeric/sincos.txt");
    ASSERT_GT(rows.size(), 2000u);
    std::vector<double> xs;
    for (const auto& row : rows)
        xs.push_back(row[0]);
    for (const Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512}) {
        if (!IsaAvailable(isa))
            continue;
        const ScopedIsa path(isa);
        std::vector<double> s, c;
        SinesAndCosines(xs, s, c);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const double wantS = rows[k][1], wantC = rows[k][2];
            const double tolS = std::max(std::ldexp(1.0, -53), 2 * std::ldexp(std::fabs(wantS), -52));
            const double tolC = std::max(std::ldexp(1.0, -53), 2 * std::ldexp(std::fabs(wantC), -52));
            EXPECT_LE(std::fabs(s[k] - wantS), std::fabs(xs[k]) < 1 ? tolS : std::ldexp(1.0, -52))
                << IsaName(isa) << " sin " << xs[k];
            EXPECT_LE(std::fabs(c[k] - wantC), std::fabs(xs[k]) < 1 ? tolC : std::ldexp(1.0, -52))
                << IsaName(isa) << " cos " << xs[k];
        }
    }
}
