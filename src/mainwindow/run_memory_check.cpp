// The run of the window's settings against the memory this process may use, before anything is
// sized: the estimate is control/run_memory.h's, the room platform/core/memory_limits.h's. Here the
// window's part: what the estimate is made from, read from the window's state and boxes, and the
// boxes a refusal names and marks.
#include "mainwindow/run_memory_check.h"

#include <cmath>
#include <utility>
#include <vector>

#include "control/commands.h"
#include "control/maps_driver.h"
#include "mainwindow/layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/run_numbers.h"
#include "parallel/job_control.h"
#include "platform/core/memory_limits.h"
#include "platform/environment.h"
#include "platform/text_conversion.h"
#include "settings/kind_traits.h"

namespace {

template <class... Arrays>
double heldBytes(const Arrays&... arrays)
{
    return ((static_cast<double>(arrays.capacity()) * sizeof(arrays.data()[0])) + ...);
}

control::HeldArrayBytes heldArrays(const WindowState& s)
{
    control::HeldArrayBytes h;
    h.perPoint = heldBytes(s.XValues, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, s.PlotPerp, s.PlotPara,
                           s.PlotUnpol);
    h.angular = heldBytes(s.AngleCos, s.AngularPi, s.AngularPi0, s.AngularPi1, s.AngularTau);
    h.sunDisc = heldBytes(s.SunDiscWeights);
    h.amplitude = heldBytes(s.AmplitudeS1, s.AmplitudeS2);
    h.partialPairs = heldBytes(s.PartialS1, s.PartialS2);
    h.storedPairs = heldBytes(s.StoredPairA, s.StoredPairB);
    h.image = heldBytes(s.LeeComp1Perp, s.LeeComp1Para, s.LeeComp2Perp, s.LeeComp2Para, s.LeeComp3Perp,
                        s.LeeComp3Para, s.LeeOut1Perp, s.LeeOut1Para, s.LeeOut2Perp, s.LeeOut2Para, s.LeeOut3Perp,
                        s.LeeOut3Para);
    h.stepValues = heldBytes(s.LeeStepValues);
    h.waveIntensity = heldBytes(s.WaveIntensityPerp, s.WaveIntensityPara);
    h.waveIntensityUnpol = heldBytes(s.WaveIntensityUnpol);
    return h;
}

control::RunMemoryInputs runMemoryInputs(Form1& f)
{
    const WindowState& s = f;
    control::RunMemoryInputs in;
    in.sizing = resultArraySizingInputs(f);
    in.held = heldArrays(s);
    in.threads = parallel::threadCount();
    const bool disperse = f.values().sizes == settings::Sizes::Disperse;
    const double samples = disperse ? runValue(f, &settings::WindowValues::sizeCount) : 1.0;
    // A Lee diagram's steps run ahead on the workers; the window takes each as it comes.
    in.seriesAtOnce = control::seriesAtOnceOf(s.WavelengthCount, samples, kinds::isLeeDiagram(s.GraphType), in.threads);
    in.bandFirst = s.TimeIndexFirst;
    in.bandLast = s.TimeIndexLast;
    in.impulseOnEngine = kinds::isImpulseResponse(s.GraphType) && control::impulseResponseOnEngine(f);
    // A panel is at most a third of the window wide; the drawing keeps a cell per pixel column.
    in.drawnColumns = static_cast<std::int64_t>(tk::windowWidth(f) / tk::kTwipsPerPixel / 3) + 2;
    return in;
}

// What the refusal asks of a size that fits, and the box that holds it.
std::optional<std::pair<QString, tk::Control*>> askFor(Form1& f, control::RunSize size, double value)
{
    using control::RunSize;
    const auto ask = [&](const tk::Label& label, tk::Control& box) {
        return std::pair{layout::boxCaption(label) + ": " + tk::qs(control::memoryAskText(size, value)), &box};
    };
    switch (size) {
    case RunSize::AngleStep:
    case RunSize::ScanStep:
    case RunSize::ScanPoints:
    case RunSize::InnerSteps: return ask(Label5(f), cboStep(f));
    case RunSize::RadiusSteps: return ask(Label25(f), txtRstep(f));
    case RunSize::MapSteps: return ask(Label35(f), txtF9_step(f));
    case RunSize::None: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::pair<QString, tk::Control*>> memorySizeAsk(Form1& f, control::RunSize size, double value)
{
    return askFor(f, size, value);
}

std::optional<control::Refusal> runMemoryRefusal(Form1& f)
{
    const WindowState& s = f;
    if (s.CalculationRunning || s.LoadingFile != 0)
        return std::nullopt;
    const control::RunMemoryInputs in = runMemoryInputs(f);
    const auto room = memory_limits::roomLeftHere(in.held.total());
    if (!room)
        return std::nullopt;
    const auto shortfall = control::memoryShortfall(in, *room);
    if (!shortfall)
        return std::nullopt;
    control::Refusal r;
    r.title = "Not enough memory";
    r.prompt = tk::qs(control::memoryNeedText(*shortfall));
    // The box of the main size is named and marked; the other size that would do alone follows.
    std::vector<std::pair<QString, tk::Control*>> asks;
    for (const auto& [size, value] : shortfall->fits)
        if (auto ask = askFor(f, size, value))
            asks.push_back(*ask);
    if (asks.empty()) {
        r.prompt += "\rChoose a smaller range or a coarser step.";
        return r;
    }
    r.marks = asks.front().second;
    r.prompt += "\r" + asks.front().first + ".";
    if (asks.size() > 1)
        r.prompt += "\rOr " + asks.back().first + ".";
    return r;
}
