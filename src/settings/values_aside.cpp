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

namespace {

bool isGraph(Hider h) { return h == Hider::Graph || h == Hider::ForcingGraph; }

// Whether leaving `left` takes away what `by` wrote.
bool leavesWith(Hider by, Hider left) { return by == left || (by == Hider::MethodOnGraph && left != Hider::ForcingGraph); }

} // namespace

void ValuesAside::displaced(const WindowValues& before, const WindowValues& after, Hider by,
                            std::span<const Held> members)
{
    for (const Held m : members) {
        const Member v = of(m);
        const auto held = held_.find(m);
        // A value the user changed while it was held is the user's: nothing of it is held now.
        if (held != held_.end() && !v.same(before, written_)) {
            held_.erase(held);
            over_.erase(m);
        }
        if (v.same(before, after))
            continue;
        if (!held_.count(m)) {
            v.copy(user_, before);
            held_[m] = by;
        } else if (isGraph(by)) {
            // A graph that writes over what a method wrote hides the user's value itself: the value
            // comes back when the graph is left, not when the method is; a forcing graph holds it
            // until a graph that does not force it comes.
            held_[m] = by;
            over_.erase(m);
        } else if (isGraph(held_[m]) && !over_.count(m)) {
            // A method writing over a graph's value lays its own over it: leaving the method gives
            // the graph's value back, leaving the graph leaves the method's value held.
            v.copy(under_, before);
            over_[m] = by;
        }
        v.copy(written_, after);
    }
}

void ValuesAside::edited(const WindowValues& before, const WindowValues& after)
{
    std::erase_if(held_, [&](const auto& held) { return !of(held.first).same(before, after); });
    std::erase_if(over_, [&](const auto& over) { return !of(over.first).same(before, after); });
}

void ValuesAside::chosen(std::span<const Held> members)
{
    for (const Held m : members) {
        held_.erase(m);
        over_.erase(m);
    }
}

WindowValues ValuesAside::leave(const WindowValues& now, Hider left)
{
    WindowValues out = now;
    givenBack_.clear();
    for (auto it = held_.begin(); it != held_.end();) {
        const Held m = it->first;
        const Member v = of(m);
        const bool leaves = leavesWith(it->second, left);
        if (const auto over = over_.find(m); over != over_.end()) {
            const bool overLeaves = leavesWith(over->second, left);
            if (overLeaves && !leaves) {
                // The method is left under a graph that stays: the graph's value comes back.
                if (v.same(now, written_))
                    v.copy(out, under_);
                v.copy(written_, under_);
                over_.erase(over);
                ++it;
                continue;
            }
            if (leaves && !overLeaves) {
                // The graph is left while the method stays: the method's value stays, and hides
                // the user's until the method is left.
                it->second = over->second;
                over_.erase(over);
                ++it;
                continue;
            }
            if (overLeaves)
                over_.erase(over);
        }
        if (!leaves) {
            ++it;
            continue;
        }
        if (v.same(now, written_)) {
            v.copy(out, user_);
            givenBack_.push_back(m);
        }
        it = held_.erase(it);
    }
    return out;
}

} // namespace settings
