// The functions of the last Debye-series calculation, order by order: spherical Bessel and
// Riccati-Hankel functions at x and at m x, the reflection and transmission coefficients and
// the partial-wave coefficients. Written with "S1 + S2" checked after the Debye series.
#include <algorithm>
#include <array>

#include "files/export/blocks.h"

using kinds::Method;

namespace textexport {

namespace {

// Orders 0 .. 117 at most; fewer when the calculation stored fewer.
constexpr std::int64_t kLastOrder = 117;

struct Listing {
    std::string_view caption;
    std::array<const Grid<double>*, 2> functions;  // each as real and imaginary part
};

void complexListing(TextFileWriter& out, const Listing& l)
{
    out.line(l.caption);
    std::int64_t last = kLastOrder;
    for (const Grid<double>* g : l.functions)
        last = g->columns >= 2 ? std::min<std::int64_t>(last, g->rows - 1) : -1;
    for (std::int32_t n = 0; n <= last; ++n) {
        out.number(n);
        for (const Grid<double>* g : l.functions)
            out.zone().number((*g)(n, 0)).zone().number((*g)(n, 1));
        out.endLine();
    }
}

}  // namespace

After seriesListings(ExportContext& e)
{
    const TextExport& s = e.s;
    if (!s.seriesListings || s.calcMethod != Method::Debye)
        return After::NextBlock;
    TextFileWriter& out = e.out;
    out.endLine();
    out.text("x = ").zone().number(s.sizeParameter).endLine();
    out.endLine();

    out.line("jnx  & ynx");
    const std::int64_t last = std::min({kLastOrder, s.jnx.last(), s.ynx.last()});
    for (std::int32_t n = 0; n <= last; ++n)
        out.number(n).zone().number(s.jnx[n]).zone().number(s.ynx[n]).endLine();
    const Listing atX[] = {{"zeta1x  & Dzeta1x", {&s.zeta1x, &s.dzeta1x}},
                           {"zeta2x  & Dzeta2x", {&s.zeta2x, &s.dzeta2x}}};
    for (const Listing& l : atX) {
        out.endLine();
        complexListing(out, l);
    }

    out.endLine();
    out.text("xp1 = ").zone().number(s.xp1).zone().text("xp2 = ").zone().number(s.xp2).endLine();
    out.endLine();

    const Listing atMX[] = {
        {"jnnx  & ynnx", {&s.jnnx, &s.ynnx}},          {"zeta1nx  & Dzeta1nx", {&s.zeta1nx, &s.dzeta1nx}},
        {"zeta2nx  & Dzeta2nx", {&s.zeta2nx, &s.dzeta2nx}}, {"r11e  & r22e", {&s.r11e, &s.r22e}},
        {"r11m  & r22m", {&s.r11m, &s.r22m}},          {"t12e  & t21e", {&s.t12e, &s.t21e}},
        {"t12m  & t21m", {&s.t12m, &s.t21m}},          {"an2  & bn2", {&s.an2, &s.bn2}},
    };
    bool firstListing = true;
    for (const Listing& l : atMX) {
        if (!firstListing)
            out.endLine();
        complexListing(out, l);
        firstListing = false;
    }
    return After::NextBlock;
}

}  // namespace textexport
