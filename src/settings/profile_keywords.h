#pragma once
// The inhomogeneous sphere's dialog as a batch script types into it, the checks of its profile
// before the layers are formed, and what choosing and leaving the sphere does to the index
// sources. Qt-free: the window (its dialog, its menus) and the batch without a window (its
// settings value) take the same steps.
#include <optional>
#include <string>

#include "files/batch_script.h"
#include "settings/kind_traits.h"
#include "settings/settings.h"

namespace settings {

// A keyword of the dialog typed: a profile's option chosen ("Profile 3-layer"), the length of
// its series ("New code", "Old code"), or one of its boxes given `text` ("Layers", "3-layer r2", ...). Other keywords leave the value as it is.
InhomogeneousValues withProfileKeyword(InhomogeneousValues v, const files::BatchItem& item, const std::string& text);

// Why the dialog's transition points and indices cannot make the chosen profile's layers: a
// transition point inside the one before it, or an index that is not above 0 (an empty box reads
// 0). `setting` names the box at fault ("inhomogeneous.r3[2]").
struct ProfileFault {
    std::string reason;
    std::string setting;
};
std::optional<ProfileFault> profileFault(const InhomogeneousValues& v);

// The inhomogeneous sphere's indices are its profile's: choosing it takes the index sources
// over (both turn to the fixed index), leaving it gives them back.
enum class SourceStep { None, TakeOver, GiveBack };
SourceStep sourceStepOf(kinds::Method previous, kinds::Method chosen);

// Giving the sources back: those taken over come back when both sides still hold the fixed
// index; else each side that holds it is chosen fixed again, so that its rows name the fixed
// index rather than the profile (a source the user chose meanwhile stays).
struct SourcesGivenBack {
    bool putBack = false;
    bool sphereFixedAgain = false;
    bool mediumFixedAgain = false;
};
SourcesGivenBack sourcesGivenBack(bool takenOver, SphereIndex sphere, MediumIndex medium);

} // namespace settings
