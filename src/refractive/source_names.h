#pragma once
// The names a sphere's material and a medium take when a source without a name of its own is
// chosen for them (the title bar and every record name them): the window's index menus and a
// batch without a window give the same.

namespace refractive {

struct SourceNames {
    const char* vacuum;
    const char* air;
    const char* water;
    const char* fixed;  // the index typed in the boxes
};
inline constexpr SourceNames kSphereNames{"Vacuum", "Air", "Water", "Sphere of fixed RI"};
inline constexpr SourceNames kMediumNames{"a vacuum", "air", "water", "medium of fixed RI"};

} // namespace refractive
