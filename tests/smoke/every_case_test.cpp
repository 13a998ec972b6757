// Every graph type with every calculation method the window lets a user choose for it, plain
// and with each variant the window offers (a size distribution, a shaped beam, several
// wavelengths), each computed once by New plot on small inputs (a coarse grid, few points), on
// the real window. The walk fails on a crash, a hang or a modal window left open; a refusal
// with a message is a result like any other and goes to the log with its message.
//
// The walk runs on a real X display (tools/smoke.sh starts one); headless it runs only when
// SMOKE_CASES=1 is set, so that ./test pays for it once. The log of the cases is written
// beside the test program (smoke_cases.log).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include "control/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/startup.h"
#include "platform/controls.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "settings/kind_traits.h"
#include "smoke/smoke_window.h"
#include "support/scratch.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

// ---- The case under way, for the crash and hang reports. Both are written from a signal
// handler or another thread, so the text sits in a fixed buffer and goes out through write().

char currentCase[512] = "start-up";
std::atomic<long long> caseStartMs{0};
std::atomic<bool> watching{false};

long long nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void writeRaw(const char* a, const char* b = "", const char* c = "")
{
    for (const char* s : {a, b, c})
        if (const size_t n = std::strlen(s); n > 0 && ::write(STDERR_FILENO, s, n) < 0)
            return;
}

void reportCrash(int signal)
{
    writeRaw("\nsmoke: CRASH (signal ", strsignal(signal), ")\n");
    writeRaw("smoke: in case: ", currentCase, "\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Each case gets this long before the run is called hung. It is a bound on a hang, far above
// what a case on small inputs takes (a second or so even under the sanitizers), not a
// measure of speed.
int caseSeconds()
{
    const int s = qEnvironmentVariableIntValue("SMOKE_CASE_SECONDS");
    return s > 0 ? s : 60;
}

class Guard {
public:
    Guard()
    {
        for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            std::signal(s, reportCrash);
        watching = true;
        watchdog_ = std::thread([] {
            const long long bound = 1000LL * caseSeconds();
            while (watching) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const long long start = caseStartMs;
                if (start > 0 && nowMs() - start > bound) {
                    writeRaw("\nsmoke: HANG: a case still running after its bound\nsmoke: in case: ", currentCase,
                             "\n");
                    std::_Exit(3);
                }
            }
        });
    }
    ~Guard()
    {
        watching = false;
        watchdog_.join();
        for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            std::signal(s, SIG_DFL);
    }

private:
    std::thread watchdog_;
};

void beginCase(const QString& what)
{
    const QByteArray text = what.toUtf8();
    const size_t n = std::min(sizeof currentCase - 1, size_t(text.size()));
    std::memcpy(currentCase, text.constData(), n);
    currentCase[n] = 0;
    caseStartMs = nowMs();
}
void endCase() { caseStartMs = 0; }

// ---- Small inputs.

// The nice step (1, 2 or 5 times a power of ten) that divides `span` into at most `points`
// intervals. Every such step up to 10 also divides 90 degrees, as the angle grids require.
double coarseStep(double span, int points)
{
    const double raw = span / points;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= raw * (1 - 1e-9))
            return m * decade;
    return 10 * decade;
}

void capCount(tk::TextBox& box, int most)
{
    if (box.visible() && tk::valueOf(box) > most)
        box.setText(QString::number(most));
}

// Few points along the axis, few steps of a map's second parameter and of a Lee diagram's
// radii, and a drop of at most 10 um where the size box is shown: what a case computes then
// takes a moment, whatever the method.
void smallInputs(Form1& f)
{
    constexpr int kAxisPoints = 40;
    // Rayleigh and Airy theory take a real index only: the sphere gets a fixed real one.
    if (f.CalcMethod == Method::Rayleigh || f.CalcMethod == Method::Airy) {
        if (!mnuRI_Fixed1(f).checked())
            mnuRI_Fixed1(f).userClick();
        txtRefractImag(f).setText("0");
    }
    // Some scans over wavelength start on a band wider than the start-up water model
    // covers (200 to 2000 nm): the visible band instead.
    if (kinds::isXScan(f.GraphType) && selection::isWavelengthGraph(f.GraphType, f.GraphSubtype) &&
        (tk::valueOf(txtXmin(f)) < 200 || tk::valueOf(txtXmax(f)) > 2000)) {
        txtXmin(f).setText("400");
        txtXmax(f).setText("700");
    }
    // The power graphs sum over the angle window of the second-parameter boxes: the backward
    // ring of 170 to 180 degrees where those boxes hold none.
    if (f.GraphType == GraphFamily::ScatteredPower &&
        !(tk::valueOf(txtF9_step(f)) > 0 && tk::valueOf(txtF9_min(f)) >= 0 &&
          tk::valueOf(txtF9_min(f)) <= tk::valueOf(txtF9_max(f)) && tk::valueOf(txtF9_max(f)) <= 180)) {
        txtF9_min(f).setText("170");
        txtF9_max(f).setText("180");
        txtF9_step(f).setText("1");
    }
    // Their size axes start where the last graph's axis left them: 1 to 10 um when that is
    // no size.
    if (f.GraphType == GraphFamily::ScatteredPower && f.GraphSubtype != 3 &&
        (tk::valueOf(txtXmin(f)) <= 0 || tk::valueOf(txtXmax(f)) > 100)) {
        txtXmin(f).setText("1");
        txtXmax(f).setText("10");
    }
    if (mnuXStepLog(f).checked()) {
        if (tk::valueOf(cboStep(f)) > kAxisPoints)
            cboStep(f).setText(QString::number(kAxisPoints));
    } else {
        const double span = std::abs(tk::valueOf(txtXmax(f)) - tk::valueOf(txtXmin(f)));
        const double step = tk::valueOf(cboStep(f));
        if (step > 0 && span / step > kAxisPoints)
            cboStep(f).setText(QString::fromStdString(plainText(coarseStep(span, kAxisPoints))));
    }
    capCount(txtF9_step(f), 4);
    capCount(txtRstep(f), 10);
    if (txtRadius(f).seen() && tk::valueOf(txtRadius(f)) > 10)
        txtRadius(f).setText("10");
}

// ---- The walk.

// Each graph type and method runs as the window starts (one drop, one wavelength, a plane
// wave) and then in each variant the window offers it: a size distribution, a Gaussian or a
// top-hat beam, three wavelengths and white light.
enum class Variant { Plain, Distribution, Beam, TopHat, ThreeWavelengths, WhiteLight };
constexpr Variant kVariants[] = {Variant::Plain,  Variant::Distribution,     Variant::Beam,
                                 Variant::TopHat, Variant::ThreeWavelengths, Variant::WhiteLight};

QString variantName(Variant v)
{
    switch (v) {
    case Variant::Plain:
        return {};
    case Variant::Distribution:
        return " + size distribution";
    case Variant::Beam:
        return " + Gaussian beam";
    case Variant::TopHat:
        return " + top-hat beam";
    case Variant::ThreeWavelengths:
        return " + 3 wavelengths";
    case Variant::WhiteLight:
        return " + RGB";
    }
    return {};
}

// Chooses the variant as a user would; false when the window does not offer it now.
bool chooseVariant(Form1& f, Variant v)
{
    auto wavelengths = [&f](const QString& entry) {
        const int i = cboWave(f).items().indexOf(entry);
        if (i < 0 || !(cboWave(f).seen() && cboWave(f).enabled()))
            return false;
        cboWave(f).userSelect(i);
        return cboWave(f).text() == entry;
    };
    switch (v) {
    case Variant::Plain:
        return true;
    case Variant::Distribution:
        if (!(optDisp(f).seen() && optDisp(f).enabled()))
            return false;
        optDisp(f).setValue(true);
        return optDisp(f).value();
    case Variant::Beam:
        mnuGaussian(f).userClick();
        return mnuGaussian(f).checked();
    case Variant::TopHat:
        mnuTopHat(f).userClick();
        return mnuTopHat(f).checked();
    case Variant::ThreeWavelengths:
        return wavelengths("3");
    case Variant::WhiteLight:
        return wavelengths("RGB");
    }
    return false;
}

struct Outcome {
    QString result;         // how New plot ended (or "not offered": no New plot)
    QStringList messages;   // boxes and dialogs answered, in order
    qint64 ms = 0;
};

class SmokeCases : public SmokeWindowTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() == "offscreen" && !qEnvironmentVariableIsSet("SMOKE_CASES"))
            GTEST_SKIP() << "runs on a real X display (tools/smoke.sh), or headless with SMOKE_CASES=1";
        // Boxes get the scripted answer (Cancel, No or OK); a dialog is left through its
        // default button, as a user accepting what it offers. A run still going at half the
        // case's bound is stopped as a user would (and logged as such): only a run that Stop
        // does not end reaches the bound.
        startWindow([this](const std::string& what) { answer(QString::fromStdString(what)); },
                    500LL * caseSeconds());
    }

    void answer(const QString& what)
    {
        asked << what;
        static const QString kDialog = "Unexpected dialog ";
        if (!what.startsWith(kDialog))
            return;
        const QString name = what.mid(kDialog.size()).section(' ', 0, 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                if (tk::CommandButton* ok = tk::defaultButtonOf(w))
                    ok->userClick();
    }

    void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void typeKeys(std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int k : keys)
            tk::KeyPreview::userKey(f.get(), k, modifiers);
        settle();
    }

    // The window as it is after the hidden expert sequence and the Special key pair: every
    // graph type and method the lists can hold.
    void openEveryList()
    {
        typeKeys({Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T});
        typeKeys({Qt::Key_K, Qt::Key_W}, Qt::ShiftModifier);
        ASSERT_EQ(f->ExpertMode, 2);
        ASSERT_TRUE(mnuSpecial(*f).enabled());
    }

    static QStringList distinct(const QStringList& list)
    {
        QStringList d;
        for (const QString& s : list)
            if (!d.contains(s))
                d << s;
        return d;
    }

    static void choose(tk::ComboBox& list, int index)
    {
        if (list.listIndex() == index && list.onClick)
            list.onClick();
        else
            list.userSelect(index);
    }

    // One case: defaults, the graph type, the method, the variant, small inputs, New plot.
    Outcome runCase(int graph, const QString& method, Variant variant)
    {
        Outcome o;
        asked.clear();
        tk::uiScript().clear();
        stopping = false;
        clock.start();
        cmdDefault(*f).userClick();
        // Each graph type with its own defaults, not those the last case kept, and without the
        // last case's variant.
        if (mnuKeepParameters(*f).checked())
            mnuKeepParameters(*f).userClick();
        EXPECT_FALSE(mnuKeepParameters(*f).checked());
        if (!mnuPlaneWave(*f).checked())
            mnuPlaneWave(*f).click();
        if (!optMono(*f).value())
            optMono(*f).setValue(true);
        asked.clear();  // what Restore defaults itself opens
        tk::uiScript().clear();
        // The graph type, then the method, each as a click on its entry; a click on the entry
        // already chosen runs its handler too, so every case has the layouts of both.
        choose(cboGraph(*f), graph);
        if (!cboType(*f).enabled() && cboType(*f).text() != method) {
            o.result = "not offered";
            return o;
        }
        choose(cboType(*f), cboType(*f).items().indexOf(method));
        if (!chooseVariant(*f, variant)) {
            o.result = "not offered";
            return o;
        }
        smallInputs(*f);
        clock.start();
        // The button's own handler, called as the click calls it, tells how the run ended.
        EXPECT_TRUE(cmdNewPlot(*f).seen() && cmdNewPlot(*f).enabled());
        const RunOutcome outcome = cmdNewPlot_Click(*f);
        settle();
        o.ms = clock.elapsed();
        for (const tk::ShownMessage& m : tk::uiScript().shown())
            o.messages << m.title + ": " + QString(m.prompt).replace(QChar('\r'), ' ');
        for (const QString& a : asked)
            if (a.startsWith("Unexpected dialog "))
                o.messages << "dialog " + a.mid(18).section(' ', 0, 0);
        o.result = stopping                                ? "stopped by the walk"
                   : outcome == RunOutcome::Completed ? "computed"
                   : outcome == RunOutcome::Stopped   ? "ended by the program"
                                                      : "refused";
        tk::uiScript().clear();
        return o;
    }

    struct Tally {
        int computed = 0, refused = 0, ended = 0, stopped = 0, notOffered = 0, boxes = 0;
    };

    // One case, its line in the log and the checks after it.
    void walkCase(const QString& what, int graph, const QString& method, Variant variant, QTextStream& log,
                  Tally& tally)
    {
        beginCase(what);
        if (qEnvironmentVariableIsSet("SMOKE_VERBOSE"))
            std::fprintf(stderr, "case: %s\n", what.toUtf8().constData());
        Outcome o;
        try {
            o = runCase(graph, method, variant);
        } catch (const std::exception& e) {
            // In the program an exception out of a handler ends it: a crash of this case.
            FAIL() << "exception \"" << e.what() << "\" in case: " << what.toStdString();
        }
        endCase();
        // A graph type that fixes the method (the list is then disabled) is computed once,
        // with the method it fixes; a variant the window does not offer is left out.
        if (o.result == "not offered") {
            ++tally.notOffered;
            if (variant == Variant::Plain)
                log << what << " | not offered: the graph type takes " << cboType(*f).text() << "\n";
            return;
        }
        tally.computed += o.result == "computed";
        tally.refused += o.result == "refused";
        tally.ended += o.result == "ended by the program";
        tally.stopped += o.result == "stopped by the walk";
        tally.boxes += int(o.messages.size());
        log << what << " | " << o.result << " | " << o.ms << " ms";
        // Each box or dialog once, with the number of times it came in a row.
        for (qsizetype i = 0; i < o.messages.size();) {
            qsizetype n = 1;
            while (i + n < o.messages.size() && o.messages[i + n] == o.messages[i])
                ++n;
            log << " | " << o.messages[i] << (n > 1 ? QString(" (x%1)").arg(n) : QString());
            i += n;
        }
        log << "\n";
        log.flush();
        SCOPED_TRACE(what.toStdString());
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->windowModality() != Qt::NonModal)
                << "modal window left open: " << w->objectName().toStdString();
        ASSERT_TRUE(f->isVisible());
    }

    QStringList asked;
};

TEST_F(SmokeCases, EveryGraphTypeWithEveryMethodItAccepts)
{
    openEveryList();
    const QStringList graphs = cboGraph(*f).items();
    const QStringList methods = distinct(cboType(*f).items());
    ASSERT_GE(graphs.size(), 50);
    ASSERT_GE(methods.size(), 15);

    QFile logFile(picturePath("smoke_cases.log"));
    ASSERT_TRUE(logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream log(&logFile);
    // SMOKE_CASE="<graph type> | <method>[ + <variant>]", as a report names a case, runs only the
    // cases whose name holds it.
    const QString only = qEnvironmentVariable("SMOKE_CASE");

    Guard guard;
    Tally tally;
    for (const QString& method : methods)
        for (int g = 0; g < graphs.size(); ++g)
            for (Variant variant : kVariants) {
                const QString what = graphs[g] + " | " + method + variantName(variant);
                if (only.isEmpty() || what.contains(only))
                    walkCase(what, g, method, variant, log, tally);
                if (HasFatalFailure())
                    return;
            }
    const QString summary = QString("smoke: %1 cases computed, %2 refused, %3 ended by the program, %4 stopped by "
                                    "the walk, %5 not offered; %6 boxes and dialogs answered; log: %7")
                                .arg(tally.computed)
                                .arg(tally.refused)
                                .arg(tally.ended)
                                .arg(tally.stopped)
                                .arg(tally.notOffered)
                                .arg(tally.boxes)
                                .arg(logFile.fileName());
    log << summary << "\n";
    std::printf("%s\n", summary.toUtf8().constData());
}

} // namespace
