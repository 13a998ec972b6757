// A method without absorption takes a real index: the window's New plot asks whether to drop
// the sphere's imaginary part (the water's, or one typed into the Imaginary box), or says what
// would do. The batch answers each question No, so the run is refused with the window's words.
#include "batch/script_state.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"
#include "settings/kind_traits.h"
#include "settings/method_routine_choice.h"

namespace batch {

std::optional<std::string> ScriptState::realIndexQuestion() const
{
    const settings::WindowValues& w = settings_.window;
    const kinds::MethodRow& row = kinds::rowOf(side_.method);
    if (!row.realIndexOnly || textValue(w.refractImag) == 0)
        return std::nullopt;
    if (const auto graph = kinds::graphOfText(w.graph); graph && !settings::readsTheSphereIndexBoxes(*graph))
        return std::nullopt;
    const std::string method(row.sentenceName);
    // The box as it reads when the question is asked.
    const std::string& imaginary = w.refractImag;
    const bool water = w.sphereIndex == settings::SphereIndex::IAPWS || w.sphereIndex == settings::SphereIndex::Segelstein;
    std::string prompt;
    if (water && settings_.water.complexIndex == 1)
        prompt = method + " takes a real refractive index. The imaginary part of the water index, " + imaginary +
                 ", is far below what it can show.\r\rUse the real part of the water index?";
    else if (w.sphereIndex == settings::SphereIndex::Fixed)
        prompt = method + " takes a real refractive index: the imaginary part typed, " + imaginary +
                 ", has no place in it.\r\rSet the imaginary part to 0?";
    else
        prompt = method + " takes a real refractive index, and the sphere's index has an imaginary part of " +
                 imaginary + ".\rChoose a material with a real index (Advanced > Refractive index), or a method " +
                 "that takes a complex one (Mie).";
    return input_rules::terminalLine(prompt);
}

} // namespace batch
