/*
 * Turns pixels of the simulated sky into packed colours and holds small helpers for the window's
 * selection and entries. A pixel goes through angleAt, which finds its scattering angle with unit
 * vectors, then chooseRow, SimPlot2 and blendOverBackground; colourAt runs this chain for both
 * pixelColour and paintColumn. anglesInView uses the first two steps to find the range of angles
 * that the table covers within a rectangle. PaintTerms holds what depends on the settings alone,
 * so it is built before a loop over pixels and has to be rebuilt when the settings change.
 */
#include "simulation/sky_painting.h"

#include <algorithm>
#include <cmath>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace sky {

RowChoice chooseRow(const ColourTable& t, double theta)
{
    RowChoice r;
    // Written as negated comparisons so that a NaN angle or step is refused too.
    if (!(theta >= t.xmin && theta <= t.xmax) || !(t.step > 0))
        return r;
    const double n = (t.xmax - t.xmin) / t.step;
    // k is the nearest sample, so frac runs from -0.5 to below 0.5. With xmin 0 and step 1, 42.7
    // gives k = 43, k1 = 44 and frac = -0.3. At the last sample k1 equals k and frac has no
    // effect.
    const double k = std::floor((theta - t.xmin) / t.step + 0.5);
    const double k1 = k + 1 > n ? k : k + 1;
    // Keeps both indices within the table, since SimPlot2 reads it with no check of its own.
    if (k < 0 || k1 >= t.samples)
        return r;
    r.inside = true;
    r.k = static_cast<std::int32_t>(k);
    r.k1 = static_cast<std::int32_t>(k1);
    r.frac = (theta - t.xmin - k * t.step) / t.step;
    return r;
}

Rgb3 SimPlot2(const ColourTable& t, double frac, std::int32_t k, std::int32_t k1, int pol, int view, double s,
              double c)
{
    double v[9];
    for (int i = 0; i < 9; ++i) {
        const double a = t.at(i, k);
        v[i] = a + frac * (t.at(i, k1) - a);
    }
    Rgb3 out;
    double* channel[3] = {&out.r, &out.g, &out.b};
    for (int i = 0; i < 3; ++i) {
        // The nine columns are three groups of red, green and blue. Views 1 and 2 use the first
        // two groups with s and c exchanged: for s = 1 and c = 0, view 1 keeps p and view 2 keeps
        // q. The third group is read only without a filter and for a pol other than 1 or 2.
        const double p = v[i], q = v[3 + i], u = v[6 + i];
        double x = 0;
        switch (view) {
        case 1:
            x = pol == 1 ? p * s : pol == 2 ? q * c : std::sqrt((p * s) * (p * s) + (q * c) * (q * c));
            break;
        case 2:
            x = pol == 1 ? p * c : pol == 2 ? q * s : std::sqrt((p * c) * (p * c) + (q * s) * (q * s));
            break;
        default: x = pol == 1 ? p : pol == 2 ? q : u; break;
        }
        *channel[i] = x;
    }
    return out;
}

namespace {

std::uint32_t channelOf(double c, double bg)
{
    // Negative and NaN values count as no light, leaving the plain background.
    if (!(c > 0))
        c = 0;
    // Light fills the room left above the background, so 255 is reached at c = 255 whatever bg is:
    // bg = 55 and c = 51 give 55 + 51 * 200 / 255 = 95.
    double v = bg + c * (255 - bg) / 255;
    if (!(v < 255))
        return 255;
    return static_cast<std::uint32_t>(std::nearbyint(v)); // the default rounding: halves to even
}

} // namespace

std::uint32_t blendOverBackground(const Rgb3& c, const double (&bg)[3])
{
    // Red takes the lowest byte. Backgrounds have to be 0 to 255, since channelOf limits its
    // result at the top but not below 0.
    return channelOf(c.r, bg[0]) | channelOf(c.g, bg[1]) << 8 | channelOf(c.b, bg[2]) << 16;
}

namespace {

// What a painting computes once: the reference direction as a unit vector of the camera frame
// (x right, y up, z along the optical axis) and the terms of the light model.
struct PaintTerms {
    double rx, ry, rz, sinA0, cosA0, ratio, inverseScale;
    explicit PaintTerms(const PaintSettings& s)
    {
        const double a0 = s.refElevation, b0 = s.refBearing;
        cosA0 = std::cos(a0);
        sinA0 = std::sin(a0);
        rx = cosA0 * std::sin(b0);
        ry = sinA0;
        rz = cosA0 * std::cos(b0);
        // A ratio of 0 stands for a plane wave and makes angleAt skip the correction.
        ratio = s.light.diverging ? s.light.particle / (s.light.particle + s.light.source) : 0.0;
        inverseScale = 1.0 / s.camera.lensScale;
    }
};

// Sine and cosine of the angle from the axis for rho = r / F, by the inverse projection
// (the same angle as inverseAngle, without forming it where the mapping has a closed form).
inline void offAxisSinCos(int mapping, double rho, double& sinT, double& cosT)
{
    switch (mapping) {
    case Rectilinear: {
        const double t = 1 / std::sqrt(1 + rho * rho);
        sinT = rho * t;
        cosT = t;
        return;
    }
    case Stereographic: {
        // h is the tangent of half the angle, and the double-angle formulas give sine and cosine
        // without trigonometric calls.
        const double h = rho / 2, q = 1 / (1 + h * h);
        sinT = 2 * h * q;
        cosT = (1 - h * h) * q;
        return;
    }
    case EqualArea: {
        // Here h is the sine of half the angle: rho = 1 gives h = 0.5, sine 0.866 and cosine 0.5,
        // which is 60 degrees. Holding h at 1 keeps the root real and puts larger radii at 180
        // degrees.
        const double h = rho / 2 >= 1 ? 1.0 : rho / 2;
        sinT = 2 * h * std::sqrt(1 - h * h);
        cosT = 1 - 2 * h * h;
        return;
    }
    case Orthographic:
        sinT = rho >= 1 ? 1.0 : rho;
        cosT = std::sqrt(1 - sinT * sinT);
        return;
    default: // Equidistant, and any other index: theta = rho
        sinT = std::sin(rho);
        cosT = std::cos(rho);
        return;
    }
}

// The direction of a pixel seen from the drops. The geometry is that of pixelDirection,
// angularDistance, correctedDistance and scatteringAngleDegrees, worked with unit vectors: the
// elevation is the vector's y, the angle from the reference the arc cosine of a dot product.
struct PixelAngle {
    double vy = 0;    // elevation term of the pixel's direction
    double d = 0;     // angle from the reference (radians), after the light's divergence
    double cosD = 1;
    float theta = 0;  // scattering angle, degrees
};

PixelAngle angleAt(const PaintSettings& s, const PaintTerms& p, double x, double y)
{
    // dy is flipped because picture rows run downwards while the camera frame's y points up.
    const double dx = x - s.camera.centreX, dy = s.camera.centreY - y;
    const double r = std::sqrt(dx * dx + dy * dy);
    double vx = 0, vy = 0, vz = 1;
    // At the centre r is 0 and the divisions would fail, so the direction stays on the optical
    // axis.
    if (r > 0) {
        double sinT, cosT;
        offAxisSinCos(s.camera.mapping, r * p.inverseScale, sinT, cosT);
        vx = sinT * dx / r;
        vy = sinT * dy / r;
        vz = cosT;
    }
    PixelAngle a;
    a.vy = vy;
    double cosD = vx * p.rx + vy * p.ry + vz * p.rz;
    // Rounding can carry the dot product of two unit vectors past 1, where acos returns NaN.
    cosD = cosD > 1 ? 1.0 : (cosD < -1 ? -1.0 : cosD);
    double d = std::acos(cosD);
    if (p.ratio != 0) {
        d -= std::atan(std::tan(d) * p.ratio);
        // colourAt uses cosD together with d, so it has to follow the corrected angle.
        cosD = std::cos(d);
    }
    a.d = d;
    a.cosD = cosD;
    a.theta = scatteringAngleDegrees(s.reference, d);
    return a;
}

// The colour of a pixel, with the tilt of its scattering plane (planeTilt) for a filter.
std::uint32_t colourAt(const PaintSettings& s, const PaintTerms& p, double x, double y)
{
    const PixelAngle a = angleAt(s, p, x, y);
    const RowChoice row = chooseRow(s.table, a.theta);
    // Angles outside the table give 0, not the background colour.
    if (!row.inside)
        return 0;
    double sinPsi = 0, cosPsi = 0;
    // Other views ignore the tilt in SimPlot2, so the zeros above are enough for them.
    if (s.view == 1 || s.view == 2) {
        const double sv = std::sin(a.d) * p.cosA0;
        const double c = sv == 0 ? 0.0 : (a.vy - a.cosD * p.sinA0) / sv;
        cosPsi = std::abs(c);
        sinPsi = cosPsi >= 1 ? 0.0 : std::sqrt(1 - c * c);
    }
    return blendOverBackground(SimPlot2(s.table, row.frac, row.k, row.k1, s.polarisation, s.view, sinPsi, cosPsi),
                               s.background);
}

} // namespace

std::uint32_t pixelColour(const PaintSettings& s, double x, double y) { return colourAt(s, PaintTerms(s), x, y); }

ViewAngles anglesInView(const PaintSettings& s, const PaintRect& r)
{
    const PaintTerms p(s);
    ViewAngles v;
    for (int x = r.x1; x <= r.x2; ++x)
        for (int y = r.y1; y <= r.y2; ++y) {
            const float theta = angleAt(s, p, x, y).theta;
            if (!chooseRow(s.table, theta).inside)
                continue;
            // The first covered pixel sets both ends, which is why any is set after the two
            // comparisons.
            if (!v.any || theta < v.from)
                v.from = theta;
            if (!v.any || theta > v.to)
                v.to = theta;
            v.any = true;
        }
    return v;
}

// out needs room for y1 - y0 + 1 values, as row y0 goes to out[0]; with y1 below y0 nothing is
// written.
void paintColumn(const PaintSettings& s, int x, int y0, int y1, std::uint32_t* out)
{
    const PaintTerms p(s);
    for (int y = y0; y <= y1; ++y)
        out[y - y0] = colourAt(s, p, x, y);
}

QuadSelection QuadSelect(Quadrants q, bool aboutReference, PaintRect r, double w, double h)
{
    // The result is one rectangle, so two opposite quadrants select all four. Three quadrants
    // contain such a pair, which leaves a single one, two neighbours, all or none for the branches
    // below.
    if (q.nw && q.se) {
        q.sw = true;
        q.ne = true;
    }
    if (q.ne && q.sw) {
        q.se = true;
        q.nw = true;
    }
    const int W = static_cast<int>(std::nearbyint(w)), H = static_cast<int>(std::nearbyint(h));
    const int halfW = static_cast<int>(std::nearbyint(w / 2)), halfH = static_cast<int>(std::nearbyint(h / 2));
    // Only the outer edges move here; the inner ones stay as the caller passed them in r.
    if (aboutReference) {
        if (q.nw) { r.x1 = 0; r.y1 = 0; }
        if (q.ne) { r.x2 = W; r.y1 = 0; }
        if (q.sw) { r.y2 = H; r.x1 = 0; }
        if (q.se) { r.x2 = W; r.y2 = H; }
    } else if (q.nw) {
        r.x1 = 0;
        r.y1 = 0;
        r.x2 = q.ne ? W : halfW;
        r.y2 = q.sw ? H : halfH;
    } else if (q.ne) {
        r.x2 = W;
        r.y1 = 0;
        r.y2 = q.se ? H : halfH;
        r.x1 = halfW;
    } else if (q.se) {
        r.x2 = W;
        r.y2 = H;
        r.y1 = halfH;
        r.x1 = q.sw ? 0 : halfW;
    } else if (q.sw) {
        r.x1 = 0;
        r.y2 = H;
        r.y1 = halfH;
        r.x2 = halfW;
    }
    return {q, r};
}

int clampedPixel(double v, int limit)
{
    // Limits are applied before the cast, because converting a double beyond the range of int is
    // undefined. NaN gives 0.
    if (!(v > 0))
        return 0;
    if (v > limit)
        return limit;
    return static_cast<int>(std::nearbyint(v));
}

BackgroundEntry backgroundEntry(const std::string& text)
{
    BackgroundEntry e;
    const double v = std::floor(textValue(text));
    // The bound of 2e9 keeps the cast below within int. A value such as 300 passes here and gets
    // its text, but is not accepted.
    if (!std::isfinite(v) || std::abs(v) > 2e9)
        return e;
    e.value = static_cast<int>(v);
    e.text = plainText(static_cast<std::int32_t>(e.value));
    e.accepted = e.value >= 0 && e.value <= 255;
    return e;
}

std::uint32_t saturatedPixel(std::uint32_t colour)
{
    const double r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    const double m = std::max(std::max(r, g), b);
    if (!(m > 0))
        return colour;
    // Scaling by the largest channel keeps the proportions: 100, 50, 25 becomes 255, 128, 64.
    // Black has no largest channel to divide by and was returned above.
    auto scaled = [m](double v) { return static_cast<std::uint32_t>(std::nearbyint(255 * v / m)); };
    return scaled(r) | scaled(g) << 8 | scaled(b) << 16;
}

std::optional<std::string> aspectWarning(double width, double height)
{
    const double a = width / height;
    // Stricter than the warning flag of lensScale: a square picture gets a text here, though its
    // scale is still taken from the diagonal.
    if (inAspectBands(a))
        return std::nullopt;
    return "Aspect ratio = " + plainText(a);
}

} // namespace sky
