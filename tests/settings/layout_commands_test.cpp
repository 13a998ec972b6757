// The commands, a run's display, the lock and the Information frame as the layout computes them
// from the window's state (and the choices under it). Each table row is what the window must
// show in that state: the expectations come from what a user sees, not from the code's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/kind_traits.h"
#include "settings/layout_of.h"

using namespace window_layout;
using kinds::Graph;
using enum ControlId;
using enum MenuId;

namespace {

// What a control shows: on screen, pressable.
struct Seen {
    bool visible, enabled;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Seen& s) { return o << s.visible << s.enabled; }
};

Seen seen(const WindowLayout& l, ControlId id) { return {l[id].visible, l[id].enabled}; }

// Every input and list a lock greys, and the commands other than Stop.
constexpr ControlId kLockGreys[] = {cboYmin,   cboYmax,    optXLog,        OptXLinear,     cboStep,          txtXmin,
                                    txtXmax,   txtRadius,  txtLambda,      optMono,        optDisp,          cboDistrib,
                                    cboSD,     cboN,       cboWave,        txtRefractReal, txtRefractImag,   txtRefractMedium,
                                    txtRmax,   txtRstep,   cboPol,         cboBright,      txtAngle,         cboType,
                                    cboGraph,  cboRays,    cmdDefault,     cmdExit,        cmdNewPlot};

LayoutState afterAGraph()
{
    LayoutState s;
    s.commands.overplotShown = s.commands.overplotEnabled = true;
    return s;
}

} // namespace

// The commands while a run goes on and after it: Stop only while running, the progress text only
// for a method that reports progress; the lock greys New plot, Replot and Overplot but keeps them
// where they stand.
TEST(LayoutCommands, ARunAndTheLock)
{
    struct Case {
        const char* name;
        LayoutState state;
        Seen stop;
        bool progress;
        Seen newPlot, replot, overplot;
    };
    LayoutState running = afterAGraph();
    running.run.locked = running.run.running = running.run.progress = true;
    LayoutState silent = running;
    silent.run.progress = false;
    LayoutState offered = afterAGraph();
    offered.commands.replotShown = offered.commands.replotEnabled = true;
    LayoutState lockedOffered = offered;
    lockedOffered.run.locked = true;
    const std::vector<Case> cases = {
        {"fresh window", LayoutState{}, {false, false}, false, {true, true}, {false, false}, {false, false}},
        {"idle after a graph", afterAGraph(), {false, false}, false, {true, true}, {false, false}, {true, true}},
        {"running with progress", running, {true, true}, true, {true, false}, {false, false}, {true, false}},
        {"running without progress", silent, {true, true}, false, {true, false}, {false, false}, {true, false}},
        {"Replot offered", offered, {false, false}, false, {true, true}, {true, true}, {true, true}},
        {"Replot offered, window locked", lockedOffered, {false, false}, false, {true, false}, {true, false},
         {true, false}},
    };
    for (const Case& c : cases) {
        for (const WindowLayout& l : {layoutOf(Choices{}, c.state), commandLayoutOf(Choices{}, c.state)}) {
            EXPECT_EQ(seen(l, cmdStop), c.stop) << c.name;
            EXPECT_EQ(l[txtProgress].visible, c.progress) << c.name;
            EXPECT_EQ(seen(l, cmdNewPlot), c.newPlot) << c.name;
            EXPECT_EQ(seen(l, cmdReplot), c.replot) << c.name;
            EXPECT_EQ(seen(l, cmdOverPlot), c.overplot) << c.name;
        }
    }
}

// The lock greys every input, list and command but Stop; unlocked, each is as the choices lay it
// out (an input the graph greys stays greyed, and one it enables comes back enabled).
TEST(LayoutCommands, TheLockGreysTheInputsAndTheChoicesGiveThemBack)
{
    // The angle map against wavelength greys the wavelength count; the one-wavelength angle graph
    // offers it.
    for (const Graph g : {Graph::IntensityAngle, Graph::MapAngleWavelength}) {
        Choices c;
        c.graph = g;
        const WindowLayout free = layoutOf(c);
        for (bool locked : {false, true}) {
            LayoutState s;
            s.run.locked = s.run.running = locked;
            const WindowLayout l = layoutOf(c, s);
            for (ControlId id : kLockGreys) {
                const bool expected = !locked && free[id].enabled;
                EXPECT_EQ(l[id].enabled, expected) << kinds::rowOf(g).text << " " << locked << " " << int(id);
                EXPECT_TRUE(commandLayoutOf(c, s)[id].decided & kEnabled) << int(id);
            }
            EXPECT_EQ(l[cmdStop].enabled, locked);
        }
        if (g == Graph::MapAngleWavelength) {
            EXPECT_FALSE(free[cboWave].enabled);
        } else {
            EXPECT_TRUE(free[cboWave].enabled);
        }
    }
}

// The Simulation button and Window > Simulation: the item is hidden while the sky is painted for
// the window, and offered outside the expert mode once the window has been opened; the expert
// mode offers the item from the start.
TEST(LayoutCommands, TheSimulationButtonAndItem)
{
    struct Case {
        const char* name;
        bool expert;
        bool buttonShown, buttonEnabled, itemShown, opened;
        Seen button;
        Seen item;
    };
    const std::vector<Case> cases = {
        {"no colour graph", false, false, false, true, false, {false, false}, {true, false}},
        {"white-light angle graph", false, true, true, true, false, {true, true}, {true, false}},
        {"painting the sky", false, true, false, false, false, {true, false}, {false, false}},
        {"window open", false, true, false, true, true, {true, false}, {true, true}},
        {"expert mode, nothing drawn", true, false, false, true, false, {false, false}, {true, true}},
        {"expert mode, painting the sky", true, true, false, false, false, {true, false}, {false, true}},
    };
    for (const Case& k : cases) {
        Choices c;
        c.expert = k.expert;
        LayoutState s;
        s.commands.simulationShown = k.buttonShown;
        s.commands.simulationEnabled = k.buttonEnabled;
        s.drawing.simulationItemShown = k.itemShown;
        s.drawing.simulationWindowOpened = k.opened;
        const WindowLayout l = layoutOf(c, s);
        EXPECT_EQ(seen(l, cmdSimulation), k.button) << k.name;
        EXPECT_EQ((Seen{l[mnuWindowSimulation].visible, l[mnuWindowSimulation].enabled}), k.item) << k.name;
    }
}

// The Information frame and its button's caption, and the radius of the size being computed: in
// the foot of the size frame, or above the radius range boxes, with the radius it names.
TEST(LayoutCommands, TheInformationFrameAndTheSampleRadius)
{
    struct Case {
        bool information, farRight;
        SampleRadius radius;
        std::string radiusCaption;
        bool frameVisible;
        double frameLeft;
        std::string button;
        bool radiusVisible;
        double radiusTop;
    };
    const std::vector<Case> cases = {
        {false, false, SampleRadius::Hidden, "", false, 11760, "Information ON", false, 1755},
        {true, false, SampleRadius::Shown, "Radius = 12.5", true, 11760, "Information OFF", true, 1755},
        {true, true, SampleRadius::ShownAboveRange, "Radius = 0.1", true, 16000, "Information OFF", true, 1500},
        {false, true, SampleRadius::Hidden, "", false, 16000, "Information ON", false, 1755},
    };
    for (const Case& k : cases) {
        LayoutState s;
        s.information.shown = k.information;
        s.information.farRight = k.farRight;
        s.run.sampleRadius = k.radius;
        s.run.sampleRadiusCaption = k.radiusCaption;
        const WindowLayout l = layoutOf(Choices{}, s);
        EXPECT_EQ(l[Frame6].visible, k.frameVisible);
        EXPECT_EQ(l[Frame6].place.left, k.frameLeft);
        EXPECT_EQ(l[Frame6].place.top, 120);
        EXPECT_EQ(l[cmdInfo].caption, k.button);
        EXPECT_EQ(l[lblRadiusDisp].visible, k.radiusVisible);
        EXPECT_EQ(l[lblRadiusDisp].place.top, k.radiusTop);
        EXPECT_EQ(l[lblRadiusDisp].caption, k.radiusCaption);
        // The label keeps its frame and its column whatever its height.
        EXPECT_EQ(l[lblRadiusDisp].container, Container::Frame3);
        EXPECT_EQ(l[lblRadiusDisp].place.left, 1800);
    }
}

// The scale list of a colour image: where the graph shows it, pressable from the image's drawing
// until another graph is chosen, never under the lock; where the graph hides it, left hidden.
TEST(LayoutCommands, TheImageScaleList)
{
    struct Case {
        Graph graph;
        bool offered, locked;
        Seen list;
    };
    const std::vector<Case> cases = {
        {Graph::LeeRadius, false, false, {true, false}},
        {Graph::LeeRadius, true, false, {true, true}},
        {Graph::LeeRadius, true, true, {true, false}},
        {Graph::MapAngleRadius, true, false, {true, true}},
        {Graph::IntensityAngle, true, false, {false, true}},
        {Graph::IntensityAngle, false, false, {false, true}},
    };
    for (const Case& k : cases) {
        Choices c;
        c.graph = k.graph;
        LayoutState s;
        s.drawing.imageScale = k.offered;
        s.run.locked = k.locked;
        EXPECT_EQ(seen(layoutOf(c, s), cboLee), k.list) << kinds::rowOf(k.graph).text << k.offered << k.locked;
    }
}

// The brightness list: shown beside the colour strips drawn whatever the graph lays out,
// pressable where the graph enables it or colours on show take it, never under the lock.
TEST(LayoutCommands, TheBrightnessList)
{
    struct Case {
        Graph graph;
        const char* waves;
        bool besideStrips, offered, locked;
        Seen list;
    };
    const std::vector<Case> cases = {
        {Graph::IntensityAngle, "1", false, false, false, {false, false}},
        {Graph::IntensityAngle, "1", true, false, false, {true, false}},
        {Graph::IntensityAngle, "1", true, true, false, {true, true}},
        {Graph::IntensityAngle, "RGB", false, false, false, {true, true}},
        {Graph::IntensityAngle, "RGB", true, true, true, {true, false}},
        {Graph::LeeRadius, "1", false, true, false, {true, true}},
    };
    for (const Case& k : cases) {
        Choices c;
        c.graph = k.graph;
        c.waves = k.waves;
        LayoutState s;
        s.drawing.brightnessBesideStrips = k.besideStrips;
        s.drawing.brightness = k.offered;
        s.run.locked = k.locked;
        EXPECT_EQ(seen(layoutOf(c, s), cboBright), k.list)
            << kinds::rowOf(k.graph).text << " " << k.waves << k.besideStrips << k.offered << k.locked;
    }
}

// What a handler that changed the window's state writes: the commands, the run's display, the
// lock's inputs and the Information frame, each with what it decides, and nothing else (a run may
// be drawing in the rest of the window). Its values are those of the whole layout.
TEST(LayoutCommands, AChangeOfStateWritesItsOwnControlsOnly)
{
    Choices c;
    c.graph = Graph::LeeRadius;
    LayoutState s;
    s.run.locked = s.run.running = true;
    const WindowLayout whole = layoutOf(c, s);
    const WindowLayout l = commandLayoutOf(c, s);
    std::vector<ControlId> own = {cmdStop,       txtProgress,   cmdReplot, cmdOverPlot, cmdSimulation,
                                  lblRadiusDisp, Frame6,        cmdInfo,   cboLee};
    own.insert(own.end(), std::begin(kLockGreys), std::end(kLockGreys));
    for (int i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const ControlLayout& x = l.controls[static_cast<std::size_t>(i)];
        const bool isOwn = std::find(own.begin(), own.end(), id) != own.end();
        EXPECT_EQ(x.decided != 0, isOwn) << i;
        EXPECT_EQ(x.visible, whole[id].visible) << i;
        EXPECT_EQ(x.enabled, whole[id].enabled) << i;
        EXPECT_EQ(x.place, whole[id].place) << i;
        EXPECT_EQ(x.caption, whole[id].caption) << i;
    }
    for (int i = 0; i < kMenuCount; ++i)
        EXPECT_EQ(l.menus[static_cast<std::size_t>(i)].decided != 0, static_cast<MenuId>(i) == mnuWindowSimulation) << i;
}

// Hide logo takes the logo from every graph; Variable is offered with Very large; Normalise is
// pressable wherever it stands.
TEST(LayoutCommands, TheLogoTheVariableSizeAndNormalise)
{
    struct Case {
        Graph graph;
        bool hideLogo, veryLarge;
        bool logo, variable;
    };
    const std::vector<Case> cases = {
        {Graph::IntensityAngle, false, false, true, false}, {Graph::IntensityAngle, true, true, false, true},
        {Graph::QRadius, false, true, true, true},          {Graph::QRadius, true, false, false, false},
        {Graph::LeeRadius, false, false, false, false},     {Graph::QImpulseResponse, false, false, false, false},
    };
    for (const Case& k : cases) {
        Choices c;
        c.graph = k.graph;
        c.hideLogo = k.hideLogo;
        c.veryLargeGraph = k.veryLarge;
        c.screenWidthPx = 1600;
        const WindowLayout l = layoutOf(c);
        EXPECT_EQ(l[lblLogo].visible, k.logo) << kinds::rowOf(k.graph).text << k.hideLogo;
        EXPECT_EQ(l[mnuSizeVariable].visible, k.variable) << kinds::rowOf(k.graph).text << k.veryLarge;
        EXPECT_TRUE(l[mnuSizeVariable].decided & kVisible);
        EXPECT_TRUE(l[mnuMapNormalise].enabled);
        EXPECT_TRUE(l[mnuMapNormalise].decided & kEnabled);
    }
}
