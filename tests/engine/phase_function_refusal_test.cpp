// The phase function by a method other than the Mie series: the window offers the graph for the
// Mie series alone, and a run without a window of a size distribution's phase function by another
// method is refused in the window's words, written out here by hand, method by method.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "settings/kinds_rows.h"
#include "settings/method_routine_choice.h"
#include "window_refusal.h"

namespace phase_function_refusal {

const std::string kWords = "This graph type is available only for Mie calculations";

// A normal distribution of five drops about 10 um, typed as the user types it, by the method named.
settings::Settings spreadOf(const std::string& method, const std::string& graph)
{
    settings::Settings s;
    s.window.method = method;
    s.window.graph = graph;
    s.window.sizes = settings::Sizes::Disperse;
    s.window.distribution = "Normal";
    s.window.deviation = "10";
    s.window.sizeCount = "5";
    s.window.radius = "10";
    s.window.xmin = "120";
    s.window.xmax = "150";
    s.window.step = "0.5";
    return s;
}

// Every method of the list: what a size distribution's phase function by it comes to, by hand. The
// methods that form no drop of a distribution at all are refused for that first, as New plot
// refuses them whatever the graph.
TEST(PhaseFunctionRefusal, ASizeDistributionsPhaseFunctionIsTheMieSeriesAlone)
{
    enum class Answer { Computed, PhaseWords, NoDropOfADistribution };
    struct Case {
        kinds::Method method;
        Answer answer;
    };
    using M = kinds::Method;
    const Case cases[] = {
        {M::Mie, Answer::Computed},
        {M::Debye, Answer::PhaseWords},
        {M::Rayleigh, Answer::PhaseWords},
        {M::Diffraction, Answer::PhaseWords},
        {M::Airy, Answer::PhaseWords},
        {M::Descartes, Answer::PhaseWords},
        {M::Young, Answer::PhaseWords},
        {M::YoungMod, Answer::PhaseWords},
        {M::YoungAiry, Answer::PhaseWords},
        {M::Huygens, Answer::PhaseWords},
        {M::Aperture, Answer::PhaseWords},
        {M::VanDeHulst, Answer::PhaseWords},
        {M::SurfaceWave, Answer::PhaseWords},
        {M::CoatedSphere, Answer::PhaseWords},
        {M::Heiligenschein, Answer::NoDropOfADistribution},
        {M::Inhomogeneous, Answer::NoDropOfADistribution},
        {M::Burgeroid, Answer::NoDropOfADistribution},
    };
    // The table names every method of the list.
    std::size_t named = 0;
    for (const kinds::MethodRow& row : kinds::methodRows())
        named += !row.name.empty();
    EXPECT_EQ(std::size(cases), named);

    for (const Case& c : cases) {
        const std::string name(kinds::rowOf(c.method).name);
        // The rule the window's check and the engine share: the Mie series alone, on the phase
        // function alone.
        EXPECT_EQ(settings::phaseFunctionMethodRefusal(c.method, kinds::Graph::PhaseFunction).has_value(),
                  c.method != M::Mie)
            << name;
        EXPECT_FALSE(settings::phaseFunctionMethodRefusal(c.method, kinds::Graph::IntensityAngle)) << name;

        const engine::RequestOf made = engine::requestOf(spreadOf(name, "Phase function"), {});
        ASSERT_TRUE(made.request.has_value()) << name << ": " << made.reason;
        const engine::RunRequest& r = *made.request;
        ASSERT_EQ(r.method, c.method) << name;
        ASSERT_EQ(r.distribution.samples.size(), 5u) << name;
        switch (c.answer) {
        case Answer::Computed: {
            const engine::RunResult out = engine::run(r);
            EXPECT_EQ(out.outcome, engine::Outcome::Complete) << name << ": " << out.reason;
            break;
        }
        case Answer::PhaseWords: window_refusal::expectRefused(r, kWords, "graph", name, "Error"); break;
        case Answer::NoDropOfADistribution: {
            const engine::RunResult out = engine::run(r);
            EXPECT_EQ(out.outcome, engine::Outcome::Refused) << name;
            EXPECT_NE(out.reason, kWords) << name;
            break;
        }
        }
    }
}

// One drop's phase function by another method stays the engine's to form (a front end without a
// window may ask it); the refusal is the size distribution's.
TEST(PhaseFunctionRefusal, OneDropsPhaseFunctionByAnotherMethodIsComputed)
{
    for (const char* method : {"Debye", "Young mod", "Descartes"}) {
        settings::Settings s = spreadOf(method, "Phase function");
        s.window.sizes = settings::Sizes::Monodisperse;
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << method << ": " << made.reason;
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Complete) << method << ": " << out.reason;
    }
}

} // namespace phase_function_refusal
