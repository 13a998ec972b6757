#pragma once
// The Heiligenschein calculation as the window runs it (method 16): reads the dialog and the
// angle step, computes over the angle window first .. last and keeps the survey, the spots and
// their tables in the window's state.

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "mainwindow/state/arrays.h"

class Form1;
namespace engine {
struct RunResult;
}
class dlogHeiligenschein;

// Specular reflection sets S1(0, J) and S2(0, J) to the zones' sums; the diffuse types add
// into S1(0, J) and leave S2 alone. The imaginary parts are not written.
void Heiligenschein(Form1& f, double x, double lambda, double m, Array2<double>& S1, Array2<double>& S2,
                    std::int32_t first, std::int32_t last);

// The same with the engine's run of the request (`run`, called once the window's checks pass)
// instead of the model: the window's steps before and after it stay. False when the run stops
// before the engine or the engine refused.
bool HeiligenscheinOnEngine(Form1& f, double x, double m, Array2<double>& S1, Array2<double>& S2,
                            std::int32_t first, std::int32_t last,
                            const std::function<const engine::RunResult*()>& run);

// Why the dialog's diffuse settings cannot be computed over an angle window ending at `last`:
// the message, after marking the box concerned red (the boxes that pass turn white). Nothing for
// specular reflection.
std::optional<QString> HeiligenscheinInputProblem(dlogHeiligenschein& d, std::int32_t last);
