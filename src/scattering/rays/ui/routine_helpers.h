#pragma once
// What the approximation routines share in the window: captions, the selected ray orders and
// the copy of computed amplitudes into the window's arrays.

#include <cstdint>
#include <string>

#include "mainwindow/state/arrays.h"
#include "scattering/rays/angle_window.h"

class Form1;
namespace engine {
struct RunResult;
}

namespace rays_ui {

// The calculation title: title + ":  " + material + " in " + medium, or the title alone when
// the user typed the sphere's index; kept in TempText and shown as the window's caption.
void ShowMethodCaption(Form1& f, const std::string& title);

// RaysCheck, with the order of a number in cboRays marked selected. False (after the message
// "No rays selected" and with RunState 4) when "Multiple" selects nothing, unless noneAllowed
// (a method that then computes its diffraction alone), or when the selection was refused.
bool SelectRayOrders(Form1& f, bool noneAllowed = false);

// Whether ray order p is selected.
bool OrderSelected(const Form1& f, std::int32_t p);

// Progress counted per angle of every selected order: anglesPerOrder times RayOrderCount.
void StartProgress(Form1& f, double anglesPerOrder);

// Writes the window's amplitudes into S1 and S2, which grow (keeping their values) when they
// do not reach the window's last index.
void StoreAmplitudes(const rays::WindowAmplitudes& w, Array2<double>& S1, Array2<double>& S2);

// The engine's amplitudes of a run over the window first .. last (and index 0, which a sum
// starting at 0 degrees fills) written into S1 and S2 as StoreAmplitudes does.
void StoreEngineAmplitudes(const engine::RunResult& r, Array2<double>& S1, Array2<double>& S2, std::int32_t first,
                           std::int32_t last);

// The window's amplitudes as they stand in S1 and S2 (0 where the arrays do not reach); under a
// beam the window may run past 180 degrees.
rays::WindowAmplitudes WindowOf(const Array2<double>& S1, const Array2<double>& S2, std::int32_t nang,
                                std::int32_t first, std::int32_t last, bool beam = false);

} // namespace rays_ui
