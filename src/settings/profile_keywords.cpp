/*
 * Writes a batch script's keywords into the value behind the inhomogeneous sphere's dialog, checks
 * the profile that value describes, and decides what happens to the index sources when the method
 * changes. Keywords find a box by its setting name, and a fault reports the box under the same
 * name, so a name changed in one place must change in the other. No state is kept here: the caller
 * carries the value, the previous method and the takeover flag between calls.
 */
#include "settings/profile_keywords.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/core/numbers.h"

namespace settings {

namespace {

using K = files::BatchKeyword;

// The box a setting names, in the value; null for none.
std::string* boxOf(InhomogeneousValues& v, const std::string& setting)
{
    // The pointers lead into the caller's value, so writing through the one returned changes that
    // value, and it must not be used once the value is gone.
    const std::pair<const char*, std::string*> boxes[] = {
        {"inhomogeneous.layers", &v.layers}, {"inhomogeneous.r1", &v.r1},         {"inhomogeneous.n1", &v.n1},
        {"inhomogeneous.r2", &v.r2},         {"inhomogeneous.n2", &v.n2},         {"inhomogeneous.r3[0]", &v.r3[0]},
        {"inhomogeneous.r3[1]", &v.r3[1]},   {"inhomogeneous.r3[2]", &v.r3[2]},   {"inhomogeneous.r3[3]", &v.r3[3]},
        {"inhomogeneous.n3[0]", &v.n3[0]},   {"inhomogeneous.n3[1]", &v.n3[1]},   {"inhomogeneous.n3[2]", &v.n3[2]},
        {"inhomogeneous.n3[3]", &v.n3[3]},   {"inhomogeneous.f", &v.f},           {"inhomogeneous.lb", &v.lb},
        {"inhomogeneous.lc", &v.lc},         {"inhomogeneous.j1", &v.j1},         {"inhomogeneous.k1", &v.k1},
        {"inhomogeneous.l1", &v.l1},         {"inhomogeneous.m1", &v.m1},         {"inhomogeneous.j", &v.j},
        {"inhomogeneous.k", &v.k},           {"inhomogeneous.l", &v.l},           {"inhomogeneous.nMax", &v.nMax},
        {"inhomogeneous.j2", &v.j2},         {"inhomogeneous.k2", &v.k2},         {"inhomogeneous.l2", &v.l2},
        {"inhomogeneous.m2", &v.m2}};
    for (const auto& [name, box] : boxes)
        if (setting == name)
            return box;
    return nullptr;
}

std::optional<Profile> profileNamed(const std::string& name)
{
    const std::pair<const char*, Profile> profiles[] = {
        {"Linear", Profile::Linear},         {"Cosine", Profile::Cosine},
        {"ThreeLayer", Profile::ThreeLayer}, {"Luneburg", Profile::Luneburg},
        {"ModifiedLuneburg", Profile::ModifiedLuneburg}, {"Polynomial", Profile::Polynomial},
        {"Exponential", Profile::Exponential}, {"Sinusoidal", Profile::Sinusoidal}};
    for (const auto& [n, p] : profiles)
        if (name == n)
            return p;
    return std::nullopt;
}

// The transition points from the centre outwards with their settings, and the indices between.
struct Point {
    // Borrowed from the values being checked, not owned.
    const std::string* box;
    std::string setting;
};

std::optional<ProfileFault> pointsFault(const std::vector<Point>& radii, const std::vector<Point>& indices)
{
    // Each point is compared with its inner neighbour, and the outer one is named at fault: radii
    // 2, 5, 3, 8 stop at the third box, since 3 < 5. Equal radii pass, which allows a layer of no
    // thickness.
    for (std::size_t k = 1; k < radii.size(); ++k) {
        const double inner = textValue(*radii[k - 1].box), outer = textValue(*radii[k].box);
        if (outer < inner)
            return ProfileFault{"The transition points of the profile must not decrease outwards: " +
                                    plainText(outer) + " lies inside " + plainText(inner),
                                radii[k].setting};
    }
    // Reached only when the radii are in order, so a radius fault is reported first. The negated
    // test also refuses a NaN, which a plain <= 0 would let through.
    for (const Point& n : indices)
        if (!(textValue(*n.box) > 0))
            return ProfileFault{"Every layer of the sphere must have a refractive index greater than 0", n.setting};
    return std::nullopt;
}

} // namespace

InhomogeneousValues withProfileKeyword(InhomogeneousValues v, const files::BatchItem& item, const std::string& text)
{
    if (item.keyword == K::Profile) {
        if (const auto p = profileNamed(item.text))
            v.profile = *p;
        else if (item.text == "NewCode" || item.text == "OldCode")
            v.code = item.text == "OldCode" ? InhomogeneousCode::Old : InhomogeneousCode::New;
    } else if (item.keyword == K::ProfileValue) {
        // A name that matches no box gives null, and the value goes back unchanged.
        if (std::string* box = boxOf(v, item.text))
            *box = text;
    }
    return v;
}

std::optional<ProfileFault> profileFault(const InhomogeneousValues& v)
{
    // No profile chosen is checked like the linear one, since profileOf reads it as linear too.
    switch (v.profile) {
    case Profile::None:
    case Profile::Linear:
    case Profile::Cosine:
        return pointsFault({{&v.r1, "inhomogeneous.r1"}, {&v.r2, "inhomogeneous.r2"}},
                           {{&v.n1, "inhomogeneous.n1"}, {&v.n2, "inhomogeneous.n2"}});
    case Profile::ThreeLayer: {
        std::vector<Point> radii, indices;
        for (std::size_t k = 0; k < 4; ++k) {
            radii.push_back({&v.r3[k], "inhomogeneous.r3[" + std::to_string(k) + "]"});
            indices.push_back({&v.n3[k], "inhomogeneous.n3[" + std::to_string(k) + "]"});
        }
        return pointsFault(radii, indices);
    }
    default: return std::nullopt;
    }
}

SourceStep sourceStepOf(kinds::Method previous, kinds::Method chosen)
{
    // A step is due only when exactly one of the two methods has a radial profile; moving between
    // two that both have one leaves the sources alone.
    if (kinds::hasRadialProfile(chosen) && !kinds::hasRadialProfile(previous))
        return SourceStep::TakeOver;
    if (kinds::hasRadialProfile(previous) && !kinds::hasRadialProfile(chosen))
        return SourceStep::GiveBack;
    return SourceStep::None;
}

SourcesGivenBack sourcesGivenBack(bool takenOver, SphereIndex sphere, MediumIndex medium)
{
    SourcesGivenBack g;
    const bool sphereFixed = sphere == SphereIndex::Fixed, mediumFixed = medium == MediumIndex::Fixed;
    // With a takeover and both sides fixed, putBack is returned alone. If the medium has meanwhile
    // been given another source, only sphereFixedAgain is set and the medium keeps its choice.
    if (takenOver && sphereFixed && mediumFixed) {
        g.putBack = true;
        return g;
    }
    g.sphereFixedAgain = sphereFixed;
    g.mediumFixedAgain = mediumFixed;
    return g;
}

} // namespace settings
