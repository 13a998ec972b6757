// The rule of the values a graph's or a method's defaults hide, as a table of roads: the user
// sets a value, graphs and methods write their defaults over it and are left, and the value the
// window shows at the end is the one a user who took no detour would see.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "settings/values_aside.h"
#include "support/drop_roads.h"
#include "support/random_cases.h"

using settings::Held;
using settings::Hider;
using settings::ValuesAside;
using settings::WindowValues;

namespace {

// One step of a road: the user types a radius or confirms one in a dialog (Chosen: the coated
// sphere's OK writes its outer radius), a graph or method writes one (its defaults; a
// method's for the graph on show: MethodOnGraph; a graph that forces it: Forcing, held as the
// efficiencies hold the polarisation), or the graph or the method is left (the one
// left gives back what it hid; a graph chosen next writes its own defaults afterwards, as a
// separate step).
struct Op {
    enum Kind { User, Chosen, Graph, Method, MethodOnGraph, Forcing, LeaveGraph, LeaveMethod, LeaveForcing } kind;
    const char* radius = nullptr;  // the radius typed or written
};

struct Road {
    const char* name;
    std::vector<Op> ops;
    const char* radius;  // the radius shown at the end
};

std::string walk(const Road& road)
{
    ValuesAside aside;
    WindowValues v;
    for (const Op& op : road.ops) {
        const WindowValues before = v;
        switch (op.kind) {
        case Op::User:
            v.radius = op.radius;
            aside.edited(before, v);
            break;
        case Op::Chosen:
            v.radius = op.radius;
            aside.chosen(std::vector<Held>{Held::Radius});
            break;
        case Op::Graph:
            v.radius = op.radius;
            aside.displaced(before, v, Hider::Graph, settings::kGraphHides);
            break;
        case Op::Method:
        case Op::MethodOnGraph:
            v.radius = op.radius;
            aside.displaced(before, v, op.kind == Op::Method ? Hider::Method : Hider::MethodOnGraph,
                            settings::kMethodHides);
            break;
        case Op::Forcing:
            v.radius = op.radius;
            aside.displaced(before, v, Hider::ForcingGraph, std::vector<Held>{Held::Radius});
            break;
        case Op::LeaveGraph: v = aside.leave(v, Hider::Graph); break;
        case Op::LeaveForcing: v = aside.leave(v, Hider::ForcingGraph); break;
        case Op::LeaveMethod: v = aside.leave(v, Hider::Method); break;
        }
    }
    return v.radius;
}

using O = Op;
const Road kRoads[] = {
    {"a graph's drop leaves with it", {{O::User, "50"}, {O::Graph, "5"}, {O::LeaveGraph}}, "50"},
    {"the user's value comes back through two graphs",
     {{O::User, "50"}, {O::Graph, "5"}, {O::LeaveGraph}, {O::Graph, "10"}, {O::LeaveGraph}},
     "50"},
    {"a graph after another hides the user's value, not the first graph's",
     {{O::User, "50"}, {O::Graph, "5"}, {O::Graph, "10"}, {O::LeaveGraph}},
     "50"},
    {"a value the user changed while hidden stays",
     {{O::User, "50"}, {O::Graph, "5"}, {O::User, "7"}, {O::LeaveGraph}},
     "7"},
    {"... and is held anew by the next graph",
     {{O::User, "50"}, {O::Graph, "5"}, {O::User, "7"}, {O::Graph, "10"}, {O::LeaveGraph}},
     "7"},
    {"a drop the user types back as the one a method wrote is the user's, not what the method wrote",
     {{O::User, "10"}, {O::Method, "1"}, {O::User, "5"}, {O::User, "1"}, {O::Method, "5"}, {O::LeaveMethod}},
     "1"},
    {"... and so is one typed back as a graph's",
     {{O::User, "50"}, {O::Graph, "5"}, {O::User, "7"}, {O::User, "5"}, {O::Graph, "10"}, {O::LeaveGraph}},
     "5"},
    {"a drop a dialog's OK confirms is the user's, also the very one the graph wrote",
     {{O::User, "3"}, {O::Graph, "10"}, {O::Chosen, "10"}, {O::LeaveGraph}},
     "10"},
    {"... and one it confirms over a method's",
     {{O::User, "3"}, {O::Method, "100"}, {O::Chosen, "20"}, {O::LeaveMethod}},
     "20"},
    {"a graph that writes the user's own value hides nothing",
     {{O::User, "10"}, {O::Graph, "10"}, {O::User, "12"}, {O::LeaveGraph}},
     "12"},
    {"a method's drop leaves with the method", {{O::User, "50"}, {O::Method, "100"}, {O::LeaveMethod}}, "50"},
    {"leaving a method gives back nothing a graph hid",
     {{O::User, "50"}, {O::Graph, "5"}, {O::LeaveMethod}},
     "5"},
    {"leaving a graph gives back nothing a method wrote whatever the graph",
     {{O::User, "50"}, {O::Method, "100"}, {O::LeaveGraph}},
     "100"},
    {"leaving a graph gives back what a method wrote for it",
     {{O::User, "50"}, {O::MethodOnGraph, "100"}, {O::LeaveGraph}},
     "50"},
    {"... and so does leaving the method",
     {{O::User, "50"}, {O::MethodOnGraph, "100"}, {O::LeaveMethod}},
     "50"},
    {"a graph over a method's drop: the user's drop comes back with the graph's leaving",
     {{O::User, "50"}, {O::Method, "100"}, {O::Graph, "10"}, {O::LeaveMethod}, {O::LeaveGraph}},
     "50"},
    {"a method over a graph's drop: leaving the method shows the graph's drop",
     {{O::User, "50"}, {O::Graph, "5"}, {O::Method, "100"}, {O::LeaveMethod}},
     "5"},
    {"... and leaving the graph then the user's",
     {{O::User, "50"}, {O::Graph, "5"}, {O::Method, "100"}, {O::LeaveMethod}, {O::LeaveGraph}},
     "50"},
    {"a method over a graph's drop: leaving the graph keeps the method's drop",
     {{O::User, "50"}, {O::Graph, "5"}, {O::Method, "100"}, {O::LeaveGraph}},
     "100"},
    {"... and leaving the method then the user's",
     {{O::User, "50"}, {O::Graph, "5"}, {O::Method, "100"}, {O::LeaveGraph}, {O::LeaveMethod}},
     "50"},
    {"a method's value the user changed stays when the method is left",
     {{O::User, "50"}, {O::Method, "100"}, {O::User, "30"}, {O::LeaveMethod}},
     "30"},
    {"nothing held, nothing given back", {{O::User, "50"}, {O::LeaveGraph}, {O::LeaveMethod}}, "50"},
    {"a forced value comes back when the forcing graph is left", {{O::User, "50"}, {O::Forcing, "1"}, {O::LeaveForcing}},
     "50"},
    {"... not when the family is left for another forcing graph",
     {{O::User, "50"}, {O::Forcing, "1"}, {O::LeaveGraph}, {O::Forcing, "1"}, {O::LeaveForcing}},
     "50"},
    {"a forcing graph over a family's drop holds the user's drop until it is left",
     {{O::User, "50"}, {O::Graph, "5"}, {O::Forcing, "1"}, {O::LeaveGraph}, {O::LeaveForcing}},
     "50"},
    {"a forced value the user changed stays", {{O::User, "50"}, {O::Forcing, "1"}, {O::User, "7"}, {O::LeaveForcing}},
     "7"},
    {"leaving a forcing graph gives back nothing a method wrote for the graph",
     {{O::User, "50"}, {O::MethodOnGraph, "100"}, {O::LeaveForcing}},
     "100"},
};

TEST(ValuesAside, TheRoadsGiveTheUsersValueBack)
{
    for (const Road& r : kRoads)
        EXPECT_EQ(walk(r), r.radius) << r.name;
}

// Each member a graph or a method hides is held and given back alone: the members are not
// mixed up, and a graph's members are not taken for a method's.
// A value with the members a graph hides, and a user's ray order and range beside them.
WindowValues valuesOf(const char* xmin, const char* radius, settings::Sizes sizes, const char* distribution,
                      const char* count, const char* polarisation, bool polar = false)
{
    WindowValues v;
    v.polarPlot = polar;
    v.rays = "4";
    v.xmin = xmin;
    v.xmax = "20";
    v.step = "0.5";
    v.radius = radius;
    v.sizes = sizes;
    v.distribution = distribution;
    v.wavelengths = count;
    v.polarisation = polarisation;
    return v;
}

TEST(ValuesAside, EachMemberComesBackAlone)
{
    const WindowValues user = valuesOf("10", "50", settings::Sizes::Disperse, "Haze", "3", "Unpolarised", true);
    // The graph writes a range as well: the range is the graph's, not held for the user.
    const WindowValues graph = valuesOf("178", "5", settings::Sizes::Monodisperse, "Log-normal", "1", "All 3");
    ValuesAside aside;
    aside.displaced(user, graph, Hider::Graph, settings::kGraphHides);
    for (const Held m : settings::kGraphHides)
        EXPECT_TRUE(aside.holds(m)) << static_cast<int>(m);
    EXPECT_FALSE(aside.holds(Held::XMin));
    EXPECT_EQ(aside.leave(graph, Hider::Method), graph) << "the method left gives back nothing the graph hid";
    WindowValues expected = user;
    expected.xmin = "178";
    EXPECT_EQ(aside.leave(graph, Hider::Graph), expected);
    EXPECT_EQ(aside.givenBack().size(), std::size(settings::kGraphHides));

    WindowValues method = user;
    method.xmin = "120";
    method.xmax = "150";
    method.step = "0.1";
    method.radius = "100";
    method.rays = "2";
    aside.displaced(user, method, Hider::Method, settings::kMethodHides);
    EXPECT_EQ(aside.leave(method, Hider::Method), user);
}

// Random roads of a user's drop, graphs and methods writing theirs and being left, against the
// model of support/drop_roads.h. The drops are few, so that a graph often writes the drop on
// show, and the user types the drops graphs and methods write as well: a drop typed back as the
// one written while it is held is the user's (the window tells the aside each edit of the user's).
TEST(ValuesAside, RandomRoadsGiveBackTheUsersLastValue)
{
    forEachSeed("ARCOLUX_ASIDE_SEEDS", 2000, [](std::mt19937& random) {
        const char* const usersDrops[] = {"5", "10", "50", "1", "100"};
        const char* const writtenDrops[] = {"1", "100"};
        DropRoad road;
        for (int step = 0, steps = 2 + static_cast<int>(random() % 10); step < steps; ++step) {
            const unsigned kind = random() % 5;
            const std::string drop = kind == 0 ? usersDrops[random() % std::size(usersDrops)]
                                               : writtenDrops[random() % std::size(writtenDrops)];
            switch (kind) {
            case 0: road.type(drop); break;
            case 1: road.writes(drop, Hider::Graph); break;
            case 2: road.writes(drop, Hider::Method); break;
            case 3: road.leaves(Hider::Graph); break;
            default: road.leaves(Hider::Method); break;
            }
            ASSERT_EQ(road.v.radius, road.shown) << road.steps;
        }
    });
}

} // namespace

// The drop is its size with the unit it is given in: a diameter hidden by a graph comes back as a
// diameter, not as a radius of the same number.
TEST(ValuesAside, TheDropComesBackWithItsUnit)
{
    WindowValues user;
    user.radius = "30";
    user.sizeUnit = settings::SizeUnit::Diameter;
    WindowValues graph = user;
    graph.sizeUnit = settings::SizeUnit::Radius;  // the graph against radius writes its unit alone
    ValuesAside aside;
    aside.displaced(user, graph, Hider::Graph, settings::kGraphHides);
    EXPECT_TRUE(aside.holds(Held::Radius));
    const WindowValues back = aside.leave(graph, Hider::Graph);
    EXPECT_EQ(back.sizeUnit, settings::SizeUnit::Diameter);
    EXPECT_EQ(back.radius, "30");
}
