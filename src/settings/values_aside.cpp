#include "settings/values_aside.h"

namespace settings {

namespace {

// One member of the value: whether two values hold the same, and copying it from one to another.
struct Member {
    bool (*same)(const WindowValues&, const WindowValues&);
    void (*copy)(WindowValues& to, const WindowValues& from);
};

template <auto M>
constexpr Member member()
{
    return {[](const WindowValues& a, const WindowValues& b) { return a.*M == b.*M; },
            [](WindowValues& to, const WindowValues& from) { to.*M = from.*M; }};
}

Member of(Held m)
{
    switch (m) {
    // The drop is its size and the unit the size is given in: a diameter of 30 given back as a
    // radius of 30 would be a drop twice as large.
    case Held::Radius:
        return {[](const WindowValues& a, const WindowValues& b) { return a.radius == b.radius && a.sizeUnit == b.sizeUnit; },
                [](WindowValues& to, const WindowValues& from) {
                    to.radius = from.radius;
                    to.sizeUnit = from.sizeUnit;
                }};
    case Held::Polarisation: return member<&WindowValues::polarisation>();
    case Held::Sizes: return member<&WindowValues::sizes>();
    case Held::Distribution: return member<&WindowValues::distribution>();
    case Held::Wavelengths: return member<&WindowValues::wavelengths>();
    case Held::XMin: return member<&WindowValues::xmin>();
    case Held::XMax: return member<&WindowValues::xmax>();
    case Held::Step: return member<&WindowValues::step>();
    case Held::Rays: return member<&WindowValues::rays>();
    case Held::ColourScale: return member<&WindowValues::bright>();
    case Held::PolarPlot: return member<&WindowValues::polarPlot>();
    }
    return member<&WindowValues::radius>();
}

} // namespace

void ValuesAside::displaced(const WindowValues& before, const WindowValues& after, Hider by,
                            std::span<const Held> members)
{
    for (const Held m : members) {
        const Member v = of(m);
        const auto held = held_.find(m);
        // A value the user changed while it was held is the user's: nothing of it is held now.
        if (held != held_.end() && !v.same(before, written_))
            held_.erase(held);
        if (v.same(before, after))
            continue;
        if (!held_.count(m))
            v.copy(user_, before);
        v.copy(written_, after);
        // A graph that writes over what a method wrote hides the user's value itself: the value
        // comes back when the graph is left, not when the method is; a forcing graph holds it until
        // a graph that does not force it comes.
        if (!held_.count(m) || by == Hider::Graph || by == Hider::ForcingGraph)
            held_[m] = by;
    }
}

void ValuesAside::edited(const WindowValues& before, const WindowValues& after)
{
    std::erase_if(held_, [&](const auto& held) { return !of(held.first).same(before, after); });
}

void ValuesAside::chosen(std::span<const Held> members)
{
    for (const Held m : members)
        held_.erase(m);
}

WindowValues ValuesAside::leave(const WindowValues& now, Hider left)
{
    WindowValues out = now;
    givenBack_.clear();
    for (auto it = held_.begin(); it != held_.end();) {
        const Hider by = it->second;
        const bool leaves = by == left || (by == Hider::MethodOnGraph && left != Hider::ForcingGraph);
        if (!leaves) {
            ++it;
            continue;
        }
        const Member v = of(it->first);
        if (v.same(now, written_)) {
            v.copy(out, user_);
            givenBack_.push_back(it->first);
        }
        it = held_.erase(it);
    }
    return out;
}

} // namespace settings
