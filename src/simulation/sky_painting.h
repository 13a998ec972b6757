#pragma once
// Painting the simulation: the colour of each pixel from the colour-per-angle table, the
// polarisation of the light and of the viewer's filter, laid over a background; the rectangle of
// the chosen quadrants; the checks of the background boxes; the saturation of a photograph's
// pixels and the warning about a picture's shape. No Qt: the window reads its controls into these
// structs and writes the pixels back.

#include <cstdint>
#include <optional>
#include <string>

#include "simulation/sky_geometry.h"

namespace sky {

// The colour-per-angle table as the window keeps it: components 0 .. 8 (red, green, blue of the
// perpendicular, parallel and unpolarised light), each a row of `samples` values, sample k at the
// angle xmin + k step; 0 .. 255 scale, overshoot allowed.
struct ColourTable {
    const float* data = nullptr;
    std::int32_t samples = 0;
    double xmin = 0, xmax = 0, step = 0;

    float at(int component, std::int32_t k) const { return data[static_cast<std::size_t>(component) * samples + k]; }
};

// Where an angle falls in the table: the nearest row k, the next row k1 (k itself at the end)
// and the position between them, -0.5 .. 0.5 (below 0 extrapolates along the same segment).
struct RowChoice {
    bool inside = false; // within xmin .. xmax and within the rows the table holds
    std::int32_t k = 0, k1 = 0;
    double frac = 0;
};
RowChoice chooseRow(const ColourTable& t, double thetaDeg);

// Polarisation of the light used (0 "Unpolarised", 1 "Perpendicular", 2 "Parallel") and the
// viewer's filter (0 "Unpolarised", 1 "Polarised V", 2 "Polarised H").
struct Rgb3 {
    double r = 0, g = 0, b = 0;
};
Rgb3 SimPlot2(const ColourTable& t, double frac, std::int32_t k, std::int32_t k1, int pol, int view, double sinpsi,
              double cospsi);

// Negative channels raised to 0, laid over the background (c' = bg + c (255 - bg) / 255), each
// rounded to the nearest whole number (halves to even) and limited to 255; packed r + 256 g +
// 65536 b.
std::uint32_t blendOverBackground(const Rgb3& c, const double (&background)[3]);

struct PaintSettings {
    Camera camera;
    float refElevation = 0, refBearing = 0;
    Reference reference = Reference::AntiSolar;
    Light light;
    ColourTable table;
    int polarisation = 0, view = 0;
    double background[3] = {0, 0, 0};
};

// The colour of pixel (x, y): black outside the table's angles and where the geometry has no
// answer (a direction at the camera frame's zenith).
std::uint32_t pixelColour(const PaintSettings& s, double x, double y);

// The pixels y0 .. y1 of column x into out[0 .. y1 - y0].
void paintColumn(const PaintSettings& s, int x, int y0, int y1, std::uint32_t* out);

// ---- quadrants

struct Quadrants {
    bool nw = false, ne = false, sw = false, se = false;
    bool any() const { return nw || ne || sw || se; }
};
struct PaintRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // both corners included
};
// The scattering angles (degrees) that the pixels of a rectangle show, where the table holds
// colours for them; any is false when no pixel does.
struct ViewAngles {
    bool any = false;
    double from = 0, to = 0;
};
ViewAngles anglesInView(const PaintSettings& s, const PaintRect& r);

struct QuadSelection {
    Quadrants quadrants; // after the diagonal completion
    PaintRect rect;
};
// Two opposite quadrants make all four. About the reference point (the sun or the anti-solar
// point, whose pixel `start` holds in all four bounds) the rectangle is the bounding box of the
// selected quadrants about it; otherwise about the picture centre, by the first selected of NW,
// NE, SE, SW.
QuadSelection QuadSelect(Quadrants q, bool aboutReference, PaintRect start, double width, double height);

// A typed pixel coordinate as a whole pixel within 0 .. limit (halves to even; not a number: 0).
int clampedPixel(double v, int limit);

// ---- checks and picture commands

// A background box: v = Int(Val(text)) written back as a plain integer; accepted within 0 .. 255.
struct BackgroundEntry {
    bool accepted = false;
    std::optional<std::string> text; // the text to write back (none for a value beyond any number)
    int value = 0;
};
BackgroundEntry backgroundEntry(const std::string& text);

// "Saturated colours": a pixel scaled so that its largest component is 255 (halves to even);
// black stays black. Colours packed r + 256 g + 65536 b.
std::uint32_t saturatedPixel(std::uint32_t colour);

// The warning about a picture's shape: "Aspect ratio = " and the ratio, when width / height lies
// outside the bands of 4:3 and 3:2 pictures.
std::optional<std::string> aspectWarning(double width, double height);

} // namespace sky
