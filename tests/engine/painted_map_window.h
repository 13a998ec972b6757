#pragma once
// The real window of the front-end checks of the angle maps: every column the window paints
// recorded as it is painted (its step, the cells of row 1 of the white-light tables and the
// amplitudes), to be held against an engine's map. `Window` is the fixture it extends (a sphere of
// layers' window chooses its layers as the user does).
#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "control/services.h"
#include "engine/result.h"
#include "front_window.h"
#include "layered_front_window.h"
#include "refractive/ui/refractive_dialogs.h"

template <class Window>
class PaintedMapWindow : public Window {
protected:
    struct Painted {
        std::int32_t step = 0;
        std::vector<double> perp, para;
        std::vector<std::complex<double>> s1, s2;
    };

    void SetUp() override
    {
        Window::SetUp();
        auto& svc = control::services();
        paint_ = svc.PlotBow;
        svc.PlotBow = [this](Form1& w) {
            Painted p{w.StepIndex, {}, {}, {}, {}};
            for (std::int32_t j = w.FirstCalcIndex; j <= w.LastCalcIndex; ++j) {
                p.perp.push_back(w.WaveIntensityPerp(1, j));
                p.para.push_back(w.WaveIntensityPara(1, j));
                p.s1.emplace_back(w.AmplitudeS1(0, j), w.AmplitudeS1(1, j));
                p.s2.emplace_back(w.AmplitudeS2(0, j), w.AmplitudeS2(1, j));
            }
            painted_.push_back(std::move(p));
            paint_(w);
        };
    }
    void TearDown() override
    {
        control::resetServices();
        Window::TearDown();
    }

    // One column painted for each of the map's, in step order, each holding the map's amplitudes,
    // bit for bit (against radius its cells are their squared moduli).
    void expectPaintedMap(const engine::MapColumns& m, bool againstRadius, const std::string& what)
    {
        ASSERT_EQ(static_cast<std::int32_t>(painted_.size()), m.columns) << what;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const Painted& p = painted_[static_cast<std::size_t>(i)];
            ASSERT_EQ(p.step, i) << what;
            ASSERT_EQ(static_cast<std::int32_t>(p.s1.size()), m.rows()) << what << " column " << i;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
                const auto k = static_cast<std::size_t>(j - m.firstComputed);
                ASSERT_EQ(p.s1[k], m.s1[m.at(i, j)]) << what << " column " << i << " angle index " << j;
                ASSERT_EQ(p.s2[k], m.s2[m.at(i, j)]) << what << " column " << i << " angle index " << j;
                if (againstRadius) {
                    ASSERT_EQ(p.perp[k], m.perp[m.at(i, j)]) << what << " column " << i << " angle index " << j;
                    ASSERT_EQ(p.para[k], m.para[m.at(i, j)]) << what << " column " << i << " angle index " << j;
                }
            }
        }
    }

    // New plot pressed: `refusal` said once in a box titled "Refractive index error", with `drawn`
    // columns painted by then; the request handed to the engine.
    std::optional<engine::RunRequest> newPlotRefused(const std::string& refusal, std::size_t drawn,
                                                     const std::string& what)
    {
        painted_.clear();
        const std::size_t before = this->script().shown().size();
        std::size_t drawnWhenSaid = 0;
        this->script().expectMessage("Refractive index error", tk::Ok,
                                     [this, &drawnWhenSaid] { drawnWhenSaid = painted_.size(); });
        std::optional<engine::RunRequest> handed = this->newPlotRequest();
        const auto& shown = this->script().shown();
        EXPECT_EQ(shown.size(), before + 1) << what << ": the messages";
        if (shown.size() == before + 1)
            EXPECT_EQ(shown.back().prompt.toStdString(), refusal) << what;
        EXPECT_EQ(drawnWhenSaid, drawn) << what << ": the columns drawn when the refusal was said";
        return handed;
    }

    std::vector<Painted> painted_;
    std::function<void(Form1&)> paint_;
};

using LayeredMapWindow = PaintedMapWindow<LayeredFrontWindow>;
using MapWindow = PaintedMapWindow<FrontWindow>;

// A user's table typed into its dialog (the sphere's or the medium's) as the user types it, the
// four wavelengths then the four indices, and OK clicked.
template <class Dialog>
void typeUserTable(Dialog& d, const std::array<const char*, 4>& wavelengths, const std::array<const char*, 4>& indices)
{
    tk::TextBox* const boxes[] = {&d.txtRI_lambda1_1, &d.txtRI_lambda1_2, &d.txtRI_lambda1_3, &d.txtRI_lambda1_4,
                                  &d.txtRI_1_1,       &d.txtRI_1_2,       &d.txtRI_1_3,       &d.txtRI_1_4};
    for (std::size_t k = 0; k < 4; ++k) {
        boxes[k]->userType(wavelengths[k]);
        boxes[k + 4]->userType(indices[k]);
    }
    d.OKButton.userClick();
}
