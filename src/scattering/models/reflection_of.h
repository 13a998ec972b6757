#pragma once
// The Heiligenschein dialog's reflection as the model names it (the window's routine and the
// engine's request read the dialog's value through this one).

#include "scattering/models/heiligenschein.h"
#include "settings/settings.h"

namespace models {

inline Reflection reflectionOf(settings::Reflection r)
{
    switch (r) {
    case settings::Reflection::Specular: return Reflection::Specular;
    case settings::Reflection::Isotropic: return Reflection::SemiIsotropic;
    case settings::Reflection::Gaussian: return Reflection::Gaussian;
    case settings::Reflection::Backscatter: return Reflection::Backscattering;
    case settings::Reflection::None: break;
    }
    return Reflection::None;
}

} // namespace models
