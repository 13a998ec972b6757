#include "control/engine_front.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "control/commands.h"
#include "control/form_access.h"
#include "control/services.h"
#include "distributions/ui/distributions.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/window_values.h"
#include "platform/events.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "settings/kind_traits.h"

namespace control {

namespace {

std::function<void(const engine::RunRequest&)> requestHook;
std::function<void(engine::RunResult&)> resultHook;
bool running = false;

} // namespace

bool engineRunning() { return running; }

void setEngineRequestHook(std::function<void(const engine::RunRequest&)> hook) { requestHook = std::move(hook); }
void setEngineResultHook(std::function<void(engine::RunResult&)> hook) { resultHook = std::move(hook); }

namespace {

// The settings value and index data of a run of the window with the main window's values `run`.
struct WindowRequestInputs {
    settings::Settings settings;
    engine::IndexData data;
};
WindowRequestInputs inputsOfWindow(Form1& f, const settings::WindowValues& run)
{
    WindowRequestInputs in{settingsOf(f), indexDataOf(f)};
    in.settings.window = run;
    // The coated sphere's layers as its dialog holds them, and the Sellmeier materials they may name.
    if (kinds::hasCoreAndMantle(st(f).CalcMethod)) {
        in.data.coated = f.dialog<dlogCoatedSphere>().values();
        in.data.layerSellmeier = f.dialog<dlogCoatedSphere>().sellmeierMaterials();
    }
    return in;
}

engine::RequestOf requestOfWindow(Form1& f, const settings::WindowValues& run)
{
    const WindowRequestInputs in = inputsOfWindow(f, run);
    return engine::requestOf(in.settings, in.data, sizeTableOf(f));
}

} // namespace

engine::RequestOf runRequestOf(Form1& f) { return requestOfWindow(f, f.run()); }

std::optional<std::string> uncoveredBoxWavelength(Form1& f)
{
    settings::Settings s = settingsOf(f);
    s.window = f.run();
    return engine::uncoveredBoxWavelength(s, indexDataOf(f));
}

engine::RequestOf requestOfValues(Form1& f, const settings::WindowValues& values)
{
    return requestOfWindow(f, values);
}

engine::RequestOf runRequestOver(Form1& f, engine::AxesShown axes)
{
    const WindowRequestInputs in = inputsOfWindow(f, f.run());
    return engine::requestOver(in.settings, in.data, sizeTableOf(f), axes);
}

bool lookUpIsRefRel()
{
    using LookUp = std::optional<double> (*)(Form1&, double);
    const LookUp* refRel = services().RefRel.target<LookUp>();
    return refRel != nullptr && *refRel == &::RefRel;
}

void sayLightIndexWarnings(const engine::RunRequest& request, std::int32_t times)
{
    const std::vector<engine::IndexWarning>& all = request.indexWarnings;
    for (std::size_t i = 0; i < all.size();) {
        // The warnings of one wavelength, as one look-up gives them.
        std::size_t end = i + 1;
        while (end < all.size() && all[end].at == all[i].at)
            ++end;
        for (std::int32_t k = 0; all[i].at >= 0 && k < times; ++k)
            for (std::size_t j = i; j < end; ++j)
                showIndexProblem(all[j]);
        i = end;
    }
}

engine::RunResult runOnEngine(Form1& f, const engine::RunRequest& request) { return runOnEngine(f, request, {}); }

namespace {

// The work of a run off the window thread, handed its progress and `wake`, which it calls when it
// has something for the window thread to take in before the next look at the run.
using WakingWork = std::function<void(engine::PolledProgress&, const std::function<void()>& wake)>;

void runWaking(Form1& f, const WakingWork& work, const std::function<void(double done)>& polled, ProgressShown shown)
{
    auto& s = st(f);
    engine::PolledProgress progress;
    struct Running {
        Running() { running = true; }
        ~Running() { running = false; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } underWay;
    // The events run once as the run begins, as a loop on the window thread pumps before its first
    // term: a Stop already pressed ends the run at its first term.
    tk::DoEvents();
    if (s.RunState == kRunStop)
        progress.requestStop();
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false, woken = false;
    const std::function<void()> wake = [&] {
        const std::lock_guard lock(mutex);
        woken = true;
        ended.notify_all();
    };
    std::thread worker([&] {
        try {
            work(progress, wake);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        done = true;
        ended.notify_all();
    });
    std::unique_lock lock(mutex);
    while (!done) {
        // Woken by the run, the window thread takes in what it handed over at once rather than at
        // the next interval (a map's columns, which it would otherwise find waiting after the run
        // on many threads); the events still run at their own pace (tk::DoEvents).
        ended.wait_for(lock, std::chrono::milliseconds(tk::kDoEventsIntervalMs), [&] { return done || woken; });
        woken = false;
        if (done)
            break;
        lock.unlock();
        // The progress as the window's counters show it: the terms of the series done, the
        // angle sums of the ray orders, or the points of a scan.
        s.LoopIndexN = static_cast<std::int32_t>(progress.done() * s.TermCount);
        s.ProgressDone = progress.done() * s.ProgressTotal;
        s.XScanFraction = static_cast<float>(progress.done());
        if (polled)
            polled(progress.done());
        if (shown == ProgressShown::ByWindow)
            Progress(f);
        tk::DoEvents();
        if (s.RunState == kRunStop)
            progress.requestStop();
        lock.lock();
    }
    lock.unlock();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

engine::RunResult runOnEngine(Form1& f, const engine::RunRequest& request,
                              const std::function<void(double done)>& polled, ProgressShown shown,
                              const std::function<void(const engine::MapColumns&, std::int32_t complete)>&
                                  mapColumnsWhole)
{
    if (requestHook)
        requestHook(request);
    engine::RunResult result;
    runWaking(
        f,
        [&](engine::PolledProgress& progress, const std::function<void()>& wake) {
            // Columns handed over wake the window thread to take them in.
            if (mapColumnsWhole)
                progress.onMapColumnsWhole = [&](const engine::MapColumns& m, std::int32_t complete) {
                    mapColumnsWhole(m, complete);
                    wake();
                };
            result = engine::run(request, progress);
        },
        polled, shown);
    if (resultHook)
        resultHook(result);
    return result;
}

void runOffTheWindowThread(Form1& f, const std::function<void(engine::PolledProgress&)>& work,
                           const std::function<void(double done)>& polled, ProgressShown shown)
{
    runWaking(f, [&work](engine::PolledProgress& progress, const std::function<void()>&) { work(progress); }, polled,
              shown);
}

std::shared_ptr<const engine::RunResult> resultKeptForDrawings(engine::RunResult r)
{
    std::vector<engine::Curve>().swap(r.curves);
    return std::make_shared<const engine::RunResult>(std::move(r));
}

} // namespace control
