// The approved snapshot of the main window's layout: for the start-up choices every control's and
// menu item's layout in full, then for every combination of the lists (and every other choice the
// layout follows, one at a time) what differs from the layout it departs from. The test writes the
// snapshot of the layout function as it stands and compares it, section by section, with
// tests/fixtures/layout/approved_layout.txt: a change of a caption, a visibility, an enabled state,
// a place or a tick shows as the sections that changed, old and new lines side by side. A change
// made on purpose is approved by writing the snapshot again (docs/testing.md says how) and
// reviewing its diff.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "arcolux_paths.h"
#include "layout_cases.h"
#include "settings/layout_of.h"

using namespace window_layout;

namespace {

const char* const kApprovedLayout = "layout/approved_layout.txt";

std::string containerName(Container c)
{
    static const char* const names[] = {"Window", "Frame1", "Frame2", "Frame3", "Frame4",
                                        "Frame5", "Frame6", "Frame8", "Frame9"};
    return names[static_cast<int>(c)];
}

std::string number(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

// One line of what the layout decides of a control; what it leaves to others is not written.
std::string controlLine(ControlId id, const ControlLayout& c)
{
    std::string s = std::string(nameOf(id)) + ":";
    if (c.decided & kVisible)
        s += c.visible ? " shown" : " hidden";
    if (c.decided & kEnabled)
        s += c.enabled ? " enabled" : " greyed";
    if (c.decided & kPosition)
        s += " in " + containerName(c.container) + " at " + number(c.place.left) + "," + number(c.place.top);
    if (c.decided & kSize)
        s += " size " + number(c.place.width) + "x" + number(c.place.height);
    if ((c.decided & kCaption) && hasCaption(id))
        s += " \"" + c.caption + "\"";
    if ((c.decided & kToolTip) && !c.toolTip.empty())
        s += " tip \"" + c.toolTip + "\"";
    return s;
}

std::string menuLine(MenuId id, const MenuLayout& m)
{
    std::string s = "menu " + std::string(nameOf(id)) + ":";
    if (m.decided & kVisible)
        s += m.visible ? " shown" : " hidden";
    if (m.decided & kEnabled)
        s += m.enabled ? " enabled" : " greyed";
    if ((m.decided & kChecked) && m.checked)
        s += *m.checked ? " ticked" : " unticked";
    if (m.decided & kCaption)
        s += " \"" + m.caption + "\"";
    return s;
}

std::vector<std::string> linesOf(const WindowLayout& l)
{
    std::vector<std::string> lines;
    for (int i = 0; i < kControlCount; ++i)
        lines.push_back(controlLine(static_cast<ControlId>(i), l.controls[static_cast<std::size_t>(i)]));
    for (int i = 0; i < kMenuCount; ++i)
        lines.push_back(menuLine(static_cast<MenuId>(i), l.menus[static_cast<std::size_t>(i)]));
    return lines;
}

// The lines of `l` where it differs from `base`, joined.
std::string differences(const WindowLayout& base, const WindowLayout& l)
{
    std::string out;
    for (int i = 0; i < kControlCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!(l.controls[at] == base.controls[at]))
            out += "  " + controlLine(static_cast<ControlId>(i), l.controls[at]) + "\n";
    }
    for (int i = 0; i < kMenuCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!(l.menus[at] == base.menus[at]))
            out += "  " + menuLine(static_cast<MenuId>(i), l.menus[at]) + "\n";
    }
    return out;
}

// `base` with every entry in which one of `changed` departs from it taken from that one; empty
// when two of them change one entry differently.
std::optional<WindowLayout> composed(const WindowLayout& base, const std::vector<const WindowLayout*>& changed)
{
    WindowLayout l = base;
    std::array<bool, kControlCount> controlTaken{};
    std::array<bool, kMenuCount> menuTaken{};
    // Takes the entries of one array of `c` that depart from the base; false on a clash.
    const auto take = [](auto& into, const auto& from, const auto& original, auto& taken) {
        for (std::size_t i = 0; i < into.size(); ++i) {
            if (from[i] == original[i])
                continue;
            if (taken[i] && !(into[i] == from[i]))
                return false;
            into[i] = from[i];
            taken[i] = true;
        }
        return true;
    };
    for (const WindowLayout* c : changed)
        if (!take(l.controls, c->controls, base.controls, controlTaken) || !take(l.menus, c->menus, base.menus, menuTaken))
            return std::nullopt;
    return l;
}

std::string lightName(kinds::Illumination i)
{
    switch (i) {
    case kinds::Illumination::PlaneWave: return "plane wave";
    case kinds::Illumination::Gaussian: return "Gaussian";
    case kinds::Illumination::TopHat: return "top hat";
    }
    return "?";
}

std::string methodName(kinds::Method m) { return std::string(kinds::rowOf(m).name); }

// The choices beside the lists', one at a time from a graph as it is chosen.
struct OtherChoice {
    std::string name;
    std::function<void(Choices&)> set;
};

const std::vector<OtherChoice>& otherChoices()
{
    static const std::vector<OtherChoice> choices = [] {
        std::vector<OtherChoice> v = {
            {"size as diameter", [](Choices& c) { c.sizeUnit = SizeUnit::Diameter; }},
            {"size as size parameter", [](Choices& c) { c.sizeUnit = SizeUnit::SizeParameter; }},
            {"sizes from a distribution", [](Choices& c) { c.sizesFromDistribution = true; }},
            {"sphere index fixed", [](Choices& c) { c.sphereFixed = true; }},
            {"medium index fixed", [](Choices& c) { c.mediumFixed = true; }},
            {"both indices fixed", [](Choices& c) { c.sphereFixed = c.mediumFixed = true; }},
            {"convergence map of terms", [](Choices& c) { c.convergenceMap = ConvergenceMap::TermsAgainstM; }},
            {"convergence map of angles", [](Choices& c) { c.convergenceMap = ConvergenceMap::AnglesAgainstM; }},
            {"logarithmic steps switched", [](Choices& c) { c.logarithmicSteps = !c.logarithmicSteps; }},
            {"linear vertical scale", [](Choices& c) { c.logY = false; }},
            {"logarithmic horizontal scale", [](Choices& c) { c.logX = true; }},
            {"intensity + phase", [](Choices& c) { c.intensityPhase = true; }},
            {"intensity + polarisation", [](Choices& c) { c.intensityPolarisation = true; }},
            {"cubic interpolation", [](Choices& c) { c.interpolation = true; }},
            {"logo hidden", [](Choices& c) { c.hideLogo = true; }},
            {"expert mode", [](Choices& c) { c.expert = true; }},
            {"Special menu on", [](Choices& c) { c.special = c.specialItemsShown = true; }},
            {"Special menu's items kept", [](Choices& c) { c.specialItemsShown = true; }},
            {"screen 1280 pixels wide", [](Choices& c) { c.screenWidthPx = 1280; }},
            {"screen 800 pixels wide", [](Choices& c) { c.screenWidthPx = 800; }},
            {"very large graph", [](Choices& c) { c.veryLargeGraph = true; }},
        };
        for (const char* d : {"Normal", "Log-normal", "Multimodal", "Gamma", "Cumulus cloud", "Haze", "Special"}) {
            const std::string entry = d;
            v.push_back({"disperse, " + entry, [entry](Choices& c) {
                             c.disperse = true;
                             c.distribution = entry;
                         }});
        }
        return v;
    }();
    return choices;
}

// Sections whose lines are alike for several changes and methods are written once, naming them:
// each change with the methods it gives those lines for.
class MethodGroups {
public:
    void add(const std::string& change, const std::string& lines, kinds::Method m)
    {
        if (lines.empty())
            return;
        auto& members = groups_[lines];
        if (members.empty())
            order_.push_back(lines);
        members.push_back({change, m});
    }
    // Each section: "== graph "...": <change> with <methods>; ... (<from>)".
    void write(std::ostream& out, const std::string& graph, const std::string& from) const
    {
        for (const std::string& lines : order_) {
            // The changes in the order met, each with its methods.
            std::vector<std::pair<std::string, std::string>> changes;
            for (const auto& [change, m] : groups_.at(lines)) {
                auto at = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.first == change; });
                if (at == changes.end())
                    at = changes.insert(changes.end(), {change, ""});
                at->second += (at->second.empty() ? "" : ", ") + methodName(m);
            }
            // Changes with the same methods share them.
            std::vector<std::pair<std::string, std::string>> joined;
            for (const auto& [change, methods] : changes) {
                auto at = std::find_if(joined.begin(), joined.end(), [&](const auto& j) { return j.second == methods; });
                if (at == joined.end())
                    joined.push_back({change, methods});
                else
                    at->first += " / " + change;
            }
            out << "== graph \"" << graph << "\":";
            for (std::size_t i = 0; i < joined.size(); ++i)
                out << (i ? ";" : "") << " " << joined[i].first << " with " << joined[i].second;
            out << " (" << from << ")\n" << lines;
        }
    }

private:
    std::map<std::string, std::vector<std::pair<std::string, kinds::Method>>> groups_;
    std::vector<std::string> order_;
};

std::string combinationName(const Choices& c)
{
    return c.waves + " wavelength(s), " + lightName(c.illumination) + (c.expert ? ", expert" : "");
}

// The snapshot. For every graph of the lists: its layout as chosen, against start-up; each other
// choice the layout follows, against the graph as chosen; each method, against the graph as
// chosen; each count, light and mode alone, against the method's first combination; and every
// combination whose layout is not those single changes put together, against the method's first
// combination. Together they give the layout of every combination of the lists.
std::string makeSnapshot()
{
    std::ostringstream out;
    out << "# The approved layout of the main window, written by test_settings (LayoutSnapshot);\n"
           "# docs/testing.md says how to write it again after a change made on purpose.\n"
           "# Each line: what the layout decides of a control or menu item (a tool tip where it is not\n"
           "# empty). A section after the first lists only the lines that differ from the layout it\n"
           "# departs from (named in its header).\n";
    const WindowLayout startup = layoutOf(Choices{});
    out << "== start-up: Intensity v. angle, Mie, plane wave, 1 wavelength\n";
    for (const std::string& line : linesOf(startup))
        out << "  " << line << "\n";

    // The combinations, by graph and then by method, in the lists' order.
    std::vector<std::vector<std::vector<Choices>>> graphs;
    kinds::Graph lastGraph{};
    kinds::Method lastMethod{};
    layout_cases::forEveryCombination([&](const Choices& c) {
        if (graphs.empty() || c.graph != lastGraph) {
            graphs.emplace_back();
            lastGraph = c.graph;
            lastMethod = c.method;
            graphs.back().emplace_back();
        } else if (c.method != lastMethod) {
            graphs.back().emplace_back();
            lastMethod = c.method;
        }
        graphs.back().back().push_back(c);
        return true;
    });

    for (const auto& methods : graphs) {
        const kinds::Graph g = methods.front().front().graph;
        const std::string graph = std::string(kinds::rowOf(g).text);
        const Choices plain = layout_cases::plain(g);
        const WindowLayout chosen = layoutOf(plain);
        out << "== graph \"" << graph << "\" as chosen (from start-up)\n" << differences(startup, chosen);
        for (const OtherChoice& o : otherChoices()) {
            Choices c = plain;
            o.set(c);
            const std::string d = differences(chosen, layoutOf(c));
            if (!d.empty())
                out << "== graph \"" << graph << "\", " << o.name << " (from the graph as chosen)\n" << d;
        }
        MethodGroups ofMethod, single, together;
        for (const std::vector<Choices>& all : methods) {
            const Choices& base = all.front();
            const WindowLayout baseLayout = layoutOf(base);
            ofMethod.add(combinationName(base), differences(chosen, baseLayout), base.method);
            // The layouts of one change from the first combination, by what changed.
            std::map<std::string, WindowLayout> byWaves;
            std::map<int, WindowLayout> byLight;
            std::optional<WindowLayout> expertLayout;
            std::vector<std::pair<Choices, WindowLayout>> others;
            for (std::size_t i = 1; i < all.size(); ++i) {
                const Choices& c = all[i];
                const int changes = (c.waves != base.waves) + (c.illumination != base.illumination) + (c.expert != base.expert);
                WindowLayout l = layoutOf(c);
                if (changes == 1) {
                    std::string what;
                    if (c.waves != base.waves) {
                        what = c.waves + " wavelength(s)";
                        byWaves.emplace(c.waves, l);
                    } else if (c.illumination != base.illumination) {
                        what = lightName(c.illumination);
                        byLight.emplace(static_cast<int>(c.illumination), l);
                    } else {
                        what = c.expert ? "expert" : "outside the expert mode";
                        expertLayout = l;
                    }
                    single.add(what, differences(baseLayout, l), base.method);
                } else {
                    others.push_back({c, std::move(l)});
                }
            }
            for (const auto& [c, l] : others) {
                std::vector<const WindowLayout*> parts;
                if (c.waves != base.waves)
                    parts.push_back(&byWaves.at(c.waves));
                if (c.illumination != base.illumination)
                    parts.push_back(&byLight.at(static_cast<int>(c.illumination)));
                if (c.expert != base.expert)
                    parts.push_back(&*expertLayout);
                const auto expected = composed(baseLayout, parts);
                if (expected && *expected == l)
                    continue;
                together.add(combinationName(c) + ", not the single changes together",
                             differences(baseLayout, l), base.method);
            }
        }
        ofMethod.write(out, graph, "from the graph as chosen");
        single.write(out, graph, "from each method's first combination");
        together.write(out, graph, "from each method's first combination");
    }
    return out.str();
}

const std::string& snapshotText()
{
    static const std::string text = makeSnapshot();
    return text;
}

// The sections of a snapshot by their header, in order.
std::vector<std::pair<std::string, std::string>> sectionsOf(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> sections;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("== ", 0) == 0)
            sections.push_back({line, ""});
        else if (!sections.empty() && !line.empty() && line[0] != '#')
            sections.back().second += line + "\n";
    }
    return sections;
}

// What changed, section by section: sections gone, sections new, and the lines of a section
// that changed (- approved, + now).
std::string sectionDifferences(const std::string& approved, const std::string& now, int maxSections)
{
    const auto before = sectionsOf(approved);
    const auto after = sectionsOf(now);
    std::map<std::string, std::string> beforeByName(before.begin(), before.end());
    std::map<std::string, std::string> afterByName(after.begin(), after.end());
    std::ostringstream out;
    int shown = 0, changed = 0;
    auto lines = [](const std::string& body) {
        std::vector<std::string> v;
        std::istringstream in(body);
        for (std::string l; std::getline(in, l);)
            v.push_back(l);
        return v;
    };
    auto report = [&](const std::string& text) {
        ++changed;
        if (shown++ < maxSections)
            out << text;
    };
    for (const auto& [name, body] : before)
        if (!afterByName.count(name))
            report("gone: " + name + "\n");
    for (const auto& [name, body] : after) {
        const auto was = beforeByName.find(name);
        if (was == beforeByName.end()) {
            report("new: " + name + "\n" + body);
            continue;
        }
        if (was->second == body)
            continue;
        const auto a = lines(was->second), b = lines(body);
        std::string text = "changed: " + name + "\n";
        std::map<std::string, int> inB, inA;
        for (const auto& l : b)
            ++inB[l];
        for (const auto& l : a)
            ++inA[l];
        for (const auto& l : a)
            if (!inB.count(l))
                text += "- " + l + "\n";
        for (const auto& l : b)
            if (!inA.count(l))
                text += "+ " + l + "\n";
        report(text);
    }
    if (shown > maxSections)
        out << "... and " << (changed - maxSections) << " more sections\n";
    return out.str();
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LayoutSnapshot, TheLayoutIsTheApprovedOne)
{
    const std::string now = snapshotText();
    const std::string path = std::string(ARCOLUX_FIXTURES) + "/" + kApprovedLayout;
    if (const char* approve = std::getenv("ARCOLUX_APPROVE_LAYOUT"); approve && std::string(approve) == "1") {
        std::ofstream(path, std::ios::binary) << now;
        GTEST_SKIP() << "the snapshot was written to " << path << ": review its diff before committing it";
    }
    const std::string approved = fileText(path);
    ASSERT_FALSE(approved.empty()) << "cannot read " << path;
    if (approved == now)
        return;
    // The whole new snapshot beside the test program, for `diff -u` against the approved one.
    const std::string written = "layout_snapshot_now.txt";
    std::ofstream(written, std::ios::binary) << now;
    ADD_FAILURE() << "The layout differs from the approved one (" << path << "):\n"
                  << sectionDifferences(approved, now, 40) << "The whole snapshot now: " << written
                  << " (in the folder the test ran in). If the change is meant, write the snapshot again "
                     "(ARCOLUX_APPROVE_LAYOUT=1) and review its diff.";
}

// The snapshot's sections name every combination class once, and a class of the lists is
// reached: the walk groups what it should.
TEST(LayoutSnapshot, EverySectionIsNamedOnce)
{
    std::map<std::string, int> names;
    int sections = 0;
    for (const auto& [name, body] : sectionsOf(snapshotText())) {
        EXPECT_EQ(++names[name], 1) << name;
        ++sections;
    }
    EXPECT_GT(sections, 100);
}

} // namespace
