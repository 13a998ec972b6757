/*
 * Turns the texts of the inhomogeneous sphere's dialog into the numbers and enums of the
 * layered-sphere code. The coefficients of every profile are converted whichever one is chosen, so
 * the profile field alone tells which of them apply.
 */
#include "settings/profile_values.h"

#include "platform/core/numbers.h"

namespace settings {

layered::ProfileSettings profileOf(const InhomogeneousValues& v)
{
    layered::ProfileSettings s;
    switch (v.profile) {
    case Profile::Cosine: s.profile = layered::Profile::Cosine; break;
    case Profile::ThreeLayer: s.profile = layered::Profile::ThreeLayer; break;
    case Profile::Luneburg: s.profile = layered::Profile::Luneburg; break;
    case Profile::ModifiedLuneburg: s.profile = layered::Profile::ModifiedLuneburg; break;
    case Profile::Polynomial: s.profile = layered::Profile::Polynomial; break;
    case Profile::Exponential: s.profile = layered::Profile::Exponential; break;
    case Profile::Sinusoidal: s.profile = layered::Profile::Sinusoidal; break;
    // Takes both the linear profile and none chosen; a profile added to the dialog's enum also
    // becomes linear here until it has its own case.
    default: s.profile = layered::Profile::Linear; break;
    }
    s.r1 = textValue(v.r1);
    s.n1 = textValue(v.n1);
    s.r2 = textValue(v.r2);
    s.n2 = textValue(v.n2);
    for (std::size_t i = 0; i < 4; ++i) {
        s.layerR[i] = textValue(v.r3[i]);
        s.layerN[i] = textValue(v.n3[i]);
    }
    s.F = textValue(v.f);
    s.lunJ = textValue(v.lb);
    s.lunK = textValue(v.lc);
    // The box names differ only by suffix: none for the exponential, 1 for the polynomial, 2 for
    // the sinusoidal.
    s.expJ = textValue(v.j);
    s.expK = textValue(v.k);
    s.expL = textValue(v.l);
    s.expMax = textValue(v.nMax);
    s.polyJ = textValue(v.j1);
    s.polyK = textValue(v.k1);
    s.polyL = textValue(v.l1);
    s.polyM = textValue(v.m1);
    s.sinJ = textValue(v.j2);
    s.sinK = textValue(v.k2);
    s.sinL = textValue(v.l2);
    s.sinM = textValue(v.m2);
    return s;
}

// A box holding 40000 is beyond 32767, so the count is 0.
std::int16_t layerCountOf(const InhomogeneousValues& v) { return toInt16(textValue(v.layers)).value_or(0); }

layered::InhomCode inhomCodeOf(const InhomogeneousValues& v)
{
    return v.code == InhomogeneousCode::Old ? layered::InhomCode::Old : layered::InhomCode::New;
}

} // namespace settings
