// The Debye analysis driven in the real window (the example result file read, its dialog typed as
// the user types it): the request the window hands the engine against `requestOf` of the settings
// the file holds (read with the file reader, no window) and the same typed values, the window's
// entries against the engine's result, and the window's own series against them, bit for bit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "files/result_file.h"
#include "front_window.h"
#include "mainwindow/controls/file_menu.h"
#include "platform/core/numbers.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/series_routines.h"
#include "settings/settings_file.h"

namespace debye_analysis_front {

const std::string kExample = std::string(ARCOLUX_DATA_DIR) + "/examples/debye-analysis.mie";

// The analysis' boxes as the user types them.
struct Analysis {
    std::string x = "40", real = "1.3333", imag = "0", wavelength = "650", angle = "177", highest = "30";
};

class EngineFrontDebyeAnalysis : public FrontWindow {
protected:
    dlogDebyeSeq& d() { return f->dialog<dlogDebyeSeq>(); }

    std::optional<engine::RunRequest> runInTheWindow(const Analysis& a)
    {
        // Results computed and not saved: the read asks first, answered No.
        if (f->ShownUnsaved)
            script().expectMessage("Read previous results", tk::No);
        script().expectOpenFile(QString::fromStdString(kExample));
        mnuRead(*f).userClick();
        script().expectDialog("dlogDebyeSeq", [this, a](QWidget&) {
            d().txtSizeX.userType(QString::fromStdString(a.x));
            d().txtRIreal.userType(QString::fromStdString(a.real));
            d().txtRIimag.userType(QString::fromStdString(a.imag));
            d().txtWavelength.userType(QString::fromStdString(a.wavelength));
            d().txtAngle.userType(QString::fromStdString(a.angle));
            d().txtN2.userType(QString::fromStdString(a.highest));
            d().OKButton.userClick();
        });
        // What a click on the graph does: the dialog, then its angle into the fixed-angle box.
        tk::showModal(d());
        f->boundValues().change(&settings::WindowValues::angle, d().values().angle);
        return newPlotRequest();
    }

    // The file's settings read with the file reader, and the typed values.
    static settings::Settings valueOf(const Analysis& a)
    {
        std::ifstream in(kExample, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        files::ReadSettings how;
        how.methodCode = [](std::string_view name) -> std::optional<kinds::Method> {
            if (const auto m = kinds::methodOfName(name))
                return m->method;
            return std::nullopt;
        };
        const files::ResultFileRead read = files::readResultFile(bytes, how);
        settings::Settings s;
        if (const auto* file = std::get_if<files::ResultFile>(&read))
            settings::readSettingsBlocks(*file, s);
        else
            ADD_FAILURE() << "the example does not read";
        s.window.radius = a.x;
        s.window.angle = a.angle;
        s.debyeAnalysis.sizeParameter = a.x;
        s.debyeAnalysis.indexReal = a.real;
        s.debyeAnalysis.indexImag = a.imag;
        s.debyeAnalysis.wavelength = a.wavelength;
        s.debyeAnalysis.angle = a.angle;
        s.debyeAnalysis.highestOrder = a.highest;
        return s;
    }

    void expectSameRun(const Analysis& a, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(a), valueOf(a), what);
        if (!run)
            return;
        ASSERT_TRUE(run->debyeAnalysis) << what;
        const engine::RunResult::DebyeAnalysis& e = *run->debyeAnalysis;
        ASSERT_EQ(f->PartialS1.upper2() + 1, static_cast<std::int32_t>(e.s1.size())) << what;
        for (std::size_t k = 0; k < e.s1.size(); ++k) {
            const auto i = static_cast<std::int32_t>(k);
            ASSERT_EQ(f->PartialS1(0, i), e.s1[k].real()) << what << " entry " << k;
            ASSERT_EQ(f->PartialS1(1, i), e.s1[k].imag()) << what << " entry " << k;
            ASSERT_EQ(f->PartialS2(0, i), e.s2[k].real()) << what << " entry " << k;
            ASSERT_EQ(f->PartialS2(1, i), e.s2[k].imag()) << what << " entry " << k;
        }
        EXPECT_EQ(f->DataMax, e.dataMax) << what;
        EXPECT_EQ(f->DataMin, e.dataMin) << what;
        EXPECT_EQ(f->FixedAngleIndex, e.angleIndex) << what;
        EXPECT_EQ(f->values().rays, signedText(static_cast<std::int32_t>(e.s1.size()) - 2)) << what;

        // The window's own series, the Mie series and then each order through the ray-order box.
        const std::int32_t j = f->FixedAngleIndex;
        Array2<double> s1, s2;
        double qext = 0, qsca = 0, qback = 0, g = 0;
        auto expectEntry = [&](std::size_t k) {
            ASSERT_EQ(s1(0, j), e.s1[k].real()) << what << " (own series) entry " << k;
            ASSERT_EQ(s1(1, j), e.s1[k].imag()) << what << " (own series) entry " << k;
            ASSERT_EQ(s2(0, j), e.s2[k].real()) << what << " (own series) entry " << k;
            ASSERT_EQ(s2(1, j), e.s2[k].imag()) << what << " (own series) entry " << k;
        };
        f->CalcMethod = kinds::Method::Mie;
        BHMIE(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, f->AngleCount, s1, s2, qext, qsca, qback, g, j, j);
        expectEntry(0);
        f->CalcMethod = kinds::Method::Debye;
        for (std::size_t p = 0; p + 1 < e.s1.size(); ++p) {
            f->boundValues().change(&settings::WindowValues::rays, signedText(static_cast<std::int32_t>(p)));
            DebyeSeries(*f, f->SizeParameter, f->RelIndexRe, f->RelIndexIm, f->AngleCount, s1, s2, qext, qsca,
                        qback, g, j, j);
            expectEntry(p + 1);
        }
    }
};

TEST_F(EngineFrontDebyeAnalysis, NewPlotHandsTheEngineTheRequestOfTheSameChoices)
{
    expectSameRun(Analysis{}, "clear drop");
    Analysis absorbing;
    absorbing.x = "25.5";
    absorbing.real = "1.5";
    absorbing.imag = "0.02";
    absorbing.wavelength = "532";
    absorbing.angle = "140.5";
    absorbing.highest = "12";
    expectSameRun(absorbing, "absorbing drop");
}

} // namespace debye_analysis_front
