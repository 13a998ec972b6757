// What New plot says of an input it cannot take, driven on the started window as a user types
// it: one message that names the box by the caption it shows and what the box accepts, the
// box red, nothing computed, and the typed text still in its box.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "control/term_limit.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// The padding spaces belong to the expected text: the message's first line is compared with this
// for equality, not trimmed.
const QString kIncorrect = "    The red highlighted data entry is incorrect.    ";
// The micro sign is built from its code point, so the expected captions do not depend on how the
// source file is encoded.
const QString kMicro = QString(QChar(0xB5));

// One row of the refusal table. The loop applies before, types typed into box, clicks New plot,
// then checks the message against firstLine and acceptance and the colour of marked. Controls are
// given as functions of the window, not as references, because the window is replaced between
// rows.
struct RefusalCase {
    const char* name;
    std::function<void(Form1&)> before;  // choices made before the box is typed into
    std::function<tk::Control&(Form1&)> box;
    QString typed;
    std::function<tk::Control&(Form1&)> marked;  // the box turned red
    QString firstLine;                            // the refusal's own words
    // Matched as the start of the message's last line, so a row may stop where a computed limit
    // would follow.
    QString acceptance;                           // the caption and what the box accepts
};

// These wrappers return the common base, so that text boxes and combo boxes fit the one function
// type the table stores.
tk::Control& step(Form1& f) { return cboStep(f); }
tk::Control& lambda(Form1& f) { return txtLambda(f); }
tk::Control& radius(Form1& f) { return txtRadius(f); }
tk::Control& medium(Form1& f) { return txtRefractMedium(f); }
tk::Control& xmax(Form1& f) { return txtXmax(f); }
tk::Control& samples(Form1& f) { return cboN(f); }
tk::Control& xmin(Form1& f) { return txtXmin(f); }
tk::Control& imaginary(Form1& f) { return txtRefractImag(f); }
tk::Control& angle(Form1& f) { return txtAngle(f); }

// Goes through userType, so the program reacts as it does to a user's typing. A control that is
// neither kind makes the reference cast throw std::bad_cast, which fails the test instead of
// skipping the input.
void type(tk::Control& box, const QString& text)
{
    if (auto* t = dynamic_cast<tk::TextBox*>(&box))
        t->userType(text);
    else
        dynamic_cast<tk::ComboBox&>(box).userType(text);
}

QString textOf(tk::Control& box)
{
    if (auto* t = dynamic_cast<tk::TextBox*>(&box))
        return t->text();
    return dynamic_cast<tk::ComboBox&>(box).text();
}

// Built by a function so that the shared captions can be composed once and reused in the rows; the
// lambdas capture nothing and stay valid after it returns.
std::vector<RefusalCase> cases()
{
    const auto none = [](Form1&) {};
    const QString angles = "Angular resolution: enter a step above 0 and up to 90 degrees that divides 90";
    const QString wavelength = "Wavelength (" + kMicro + "m) in vacuo: ";
    const QString radiusLimit = "Radius (" + kMicro + "m): enter at most ";
    const QString tooLarge = "Reduce radius or increase wavelength";
    const QString scatteringAngle = "Scattering angle: ";
    // The sphere's index typed (its boxes are the run's), and a graph against radius at a fixed
    // angle.
    const auto typedIndex = [](Form1& f) { txtRefractReal(f).userType("1.5"); };
    // The graph is found by its caption, so its place in the list may change. ASSERT_GE returns
    // from this lambda, so a missing caption, index -1, is never selected.
    const auto scanAgainstRadius = [](Form1& f) {
        const int i = cboGraph(f).items().indexOf("Intensity v. radius");
        ASSERT_GE(i, 0);
        cboGraph(f).userSelect(i);
    };
    // The numbers probe different limits: 99999999 fits a 32-bit integer, 1e20 is a finite double
    // beyond 64-bit integers, and 1e309 and 1e999 exceed the largest double, about 1.8e308, so
    // those two are reported as out of range rather than as not a number.
    return {
        {"a step larger than the range", none, step, "99999999", step, "Must be a sub-multiple of 90 degrees", angles},
        {"a step beyond all ranges", none, step, "1e20", step, "Must be a sub-multiple of 90 degrees", angles},
        {"letters for the wavelength", none, lambda, "blue", lambda, kIncorrect,
         wavelength + "\"blue\" is not a number; enter a number greater than 0."},
        {"an empty wavelength", none, lambda, "", lambda, kIncorrect,
         wavelength + "the box is empty; enter a number greater than 0."},
        {"a wavelength beyond every number", none, lambda, "1e309", lambda, kIncorrect,
         wavelength + "1e309 is out of range; enter a number greater than 0."},
        {"letters for the radius", none, radius, "ten", radius, kIncorrect,
         "Radius (" + kMicro + "m): \"ten\" is not a number; enter a number greater than 0."},
        {"a radius with letters after it", none, radius, "25abc", radius, kIncorrect,
         "Radius (" + kMicro + "m): \"25abc\" is not a number; enter a number greater than 0."},
        {"letters for the medium", none, medium, "water", medium, kIncorrect,
         "Refractive index (medium): \"water\" is not a number; enter a number greater than 0."},
        {"a negative last angle under a plane wave", none, xmax, "-5", xmax, kIncorrect,
         "Maximum angle: enter a number of 0 or more."},
        {"a last angle beyond every number", none, xmax, "1e999", xmax, kIncorrect,
         "Maximum angle: 1e999 is out of range; enter a number of 0 or more."},
        {"an empty last angle", none, xmax, "", xmax, kIncorrect,
         "Maximum angle: the box is empty; enter a number of 0 or more."},
        {"letters for the first angle", none, xmin, "ten", xmin, kIncorrect,
         "Minimum angle: \"ten\" is not a number; enter a number of 0 or more."},
        {"an empty first angle", none, xmin, "", xmin, kIncorrect,
         "Minimum angle: the box is empty; enter a number of 0 or more."},
        {"letters for the imaginary index", typedIndex, imaginary, "i", imaginary, kIncorrect,
         "Refractive index (sphere), Imaginary: \"i\" is not a number; enter a number."},
        {"an empty imaginary index", typedIndex, imaginary, "", imaginary, kIncorrect,
         "Refractive index (sphere), Imaginary: the box is empty; enter a number."},
        {"letters for the scattering angle", scanAgainstRadius, angle, "back", angle, kIncorrect,
         scatteringAngle + "\"back\" is not a number; enter a number of 0 or more."},
        {"an empty scattering angle", scanAgainstRadius, angle, "", angle, kIncorrect,
         scatteringAngle + "the box is empty; enter a number of 0 or more."},
        {"a negative step under a plane wave", none, step, "-1", step, kIncorrect,
         "Angular resolution: enter a number greater than 0."},
        {"a step of 0", none, step, "0", step, "Step size must be greater than zero",
         "Angular resolution: enter a step greater than 0."},
        {"a drop too large for the series", none, radius, "1e8", radius, tooLarge, radiusLimit},
        {"a medium that makes the drop too large", none, medium, "1e8", medium, tooLarge,
         "Refractive index (medium): enter at most "},
        {"log-normal with a count it has no samples for",
         [](Form1& f) {
             // The distribution is chosen before 500 is typed, since it is the log-normal choice
             // that limits the count to 5, 10, 20 or 50.
             optDisp(f).userClick();
             const int logNormal = cboDistrib(f).items().indexOf("Log-normal");
             ASSERT_GE(logNormal, 0);
             cboDistrib(f).userSelect(logNormal);
         },
         samples, "500", samples, "The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples",
         "N (Number of samples to approximate statistical distribution): choose 5, 10, 20 or 50."},
    };
}

class Refusals : public StartedWindow {
protected:
    // Releases the old window before starting the next; a plain assignment would build the new one
    // while the old still existed. No typed text or red box then carries over from one row to the
    // next.
    void freshWindow()
    {
        f.reset();
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
    }
    // Copies the intensities out, so that a snapshot taken before the click stays unchanged
    // whatever the run writes to the window's array.
    std::vector<double> results() const
    {
        return {f->IntensityPerp.data(), f->IntensityPerp.data() + f->IntensityPerp.size()};
    }
};

TEST_F(Refusals, EachRefusalNamesTheBoxAndWhatItAcceptsAndComputesNothing)
{
    bool first = true;
    for (const RefusalCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // The first case takes the window SetUp started, each other one a window of its own.
        if (!std::exchange(first, false))
            freshWindow();
        c.before(*f);
        type(c.box(*f), c.typed);
        // Drops the messages recorded so far, so the count below covers the click alone.
        script().clear();
        // Taken after the choices and the typing, so only a change made by the click can make the
        // later comparison fail.
        const std::vector<double> before = results();
        bool ran = false;
        // The hook looks at the flag each time it is called and latches it, so a run that has
        // already ended by the time the click returns is still noticed. It holds references to
        // locals of this loop pass, hence its removal straight after the click.
        tk::setDoEventsHook([&] { ran = ran || f->CalculationRunning; });
        script().expectMessage("Input error", tk::Ok);
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
        EXPECT_TRUE(script().pending().isEmpty()) << "one refusal";
        if (script().shown().size() != 1) {
            ADD_FAILURE() << script().shown().size() << " messages";
            script().clear(); // the expectation left would fail the next case
            continue;
        }
        // The prompt's lines are separated by carriage returns. Only the first and last are
        // compared, so what stands between them is free to change. The size check above guarantees
        // that front() has a message.
        const QStringList lines = script().shown().front().prompt.split('\r');
        EXPECT_EQ(lines.front(), c.firstLine);
        EXPECT_TRUE(lines.back().startsWith(c.acceptance)) << lines.back().toStdString();
        EXPECT_FALSE(script().shown().front().prompt.contains("sub-routine"));
        EXPECT_EQ(c.marked(*f).backColor(), tk::kRed);
        EXPECT_EQ(textOf(c.box(*f)), c.typed) << "the typed text stays";
        EXPECT_FALSE(ran) << "no run";
        EXPECT_EQ(results(), before) << "nothing computed";
    }
}

// The largest radius the refusal of a drop too large quotes is itself taken; a little more is not.
TEST_F(Refusals, TheRadiusQuotedForADropTooLargeIsTheLargestTaken)
{
    // With a radius of 1e9 the radius is the box blamed even for a medium of 1e8; the next test
    // types that same medium with the starting radius and the medium is blamed.
    for (const char* medium : {"1", "1.5", "1e8"}) {
        SCOPED_TRACE(medium);
        txtRefractMedium(*f).userType(medium);
        txtRadius(*f).userType("1e9");
        f->takeRunValues(); // as New plot does before it judges
        const auto refusal = control::seriesTooLong(*f);
        ASSERT_TRUE(refusal);
        const QString last = refusal->prompt.split('\r').back();
        const QString prefix = "Radius (" + kMicro + "m): enter at most ";
        ASSERT_TRUE(last.startsWith(prefix)) << last.toStdString();
        const double quoted = last.mid(prefix.size()).section(' ', 0, 0).toDouble();
        ASSERT_GT(quoted, 0);
        // Twelve digits, because the default six could round the quoted limit upwards: 1234567.8
        // would be typed as 1.23457e+06, already above it.
        txtRadius(*f).userType(QString::number(quoted, 'g', 12));
        f->takeRunValues();
        EXPECT_FALSE(control::seriesTooLong(*f)) << quoted;
        // A tenth of a percent more must be refused, so the quoted limit may not be rounded down
        // further than that: for 1000 the value typed is 1001.
        txtRadius(*f).userType(QString::number(quoted * 1.001, 'g', 12));
        f->takeRunValues();
        EXPECT_TRUE(control::seriesTooLong(*f)) << quoted;
    }
}

// A medium's index no medium has, which alone makes the drop too large, is the box blamed: the
// index quoted is taken, a little more is not.
TEST_F(Refusals, TheMediumQuotedForADropTooLargeIsTheLargestTaken)
{
    txtRefractMedium(*f).userType("1e8");
    f->takeRunValues();
    const auto refusal = control::seriesTooLong(*f);
    ASSERT_TRUE(refusal);
    // Compares addresses: the refusal must point at this very control, which is the one to be
    // marked.
    EXPECT_EQ(refusal->marks, &txtRefractMedium(*f));
    const QString last = refusal->prompt.split('\r').back();
    const QString prefix = "Refractive index (medium): enter at most ";
    ASSERT_TRUE(last.startsWith(prefix)) << last.toStdString();
    const double quoted = last.mid(prefix.size()).section(' ', 0, 0).toDouble();
    // A limit above 10 lies well beyond the index of real media, and the check also stops on a
    // failed parse, which gives 0.
    ASSERT_GT(quoted, 10);
    txtRefractMedium(*f).userType(QString::number(quoted, 'g', 12));
    f->takeRunValues();
    EXPECT_FALSE(control::seriesTooLong(*f)) << quoted;
    // The margin here is one percent, wider than the radius test's: a quoted 200 is tried again as
    // 202.
    txtRefractMedium(*f).userType(QString::number(quoted * 1.01, 'g', 12));
    f->takeRunValues();
    EXPECT_TRUE(control::seriesTooLong(*f)) << quoted;
}

// A box the checks marked red is white again once its text is changed, before the next New plot.
TEST_F(Refusals, AMarkedBoxIsWhiteOnceCorrected)
{
    txtRadius(*f).userType("25abc");
    script().expectMessage("Input error", tk::Ok);
    cmdNewPlot(*f).userClick();
    // Asserted first, since the check after the correction would mean nothing if the box had never
    // turned red.
    ASSERT_EQ(txtRadius(*f).backColor(), tk::kRed);
    txtRadius(*f).userType("25");
    EXPECT_NE(txtRadius(*f).backColor(), tk::kRed);
}

// The picture of a size distribution takes the counts the run takes: a count the run refuses is
// marked at once and not drawn.
TEST_F(Refusals, TheDistributionPictureRefusesTheCountTheRunRefuses)
{
    optDisp(*f).userClick();
    cboDistrib(*f).userSelect(cboDistrib(*f).items().indexOf("Log-normal"));
    cboN(*f).userType("50");
    EXPECT_NE(cboN(*f).backColor(), tk::kRed);
    // Kept as a value: QImage copies on write, so later drawing on the surface does not alter
    // these pixels.
    const QImage drawn = f->surface().image();
    // No New plot follows; typing alone has to mark the box and replace the picture.
    cboN(*f).userType("500");
    EXPECT_EQ(cboN(*f).backColor(), tk::kRed);
    EXPECT_FALSE(f->surface().image() == drawn) << "the picture of 50 samples is gone";
    EXPECT_TRUE(script().shown().empty()) << "no message while typing";
    // An accepted count must clear the mark again, so the refusal does not outlast the text that
    // caused it.
    cboN(*f).userType("20");
    EXPECT_NE(cboN(*f).backColor(), tk::kRed);
}

} // namespace
