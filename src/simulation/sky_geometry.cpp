/*
 * Converts between picture pixels and directions in the camera frame, and builds the circle and
 * grid overlays by projecting directions back to pixels. forwardRadius and inverseAngle work in
 * units of the lens scale, so the Camera needs its scale before pixelDirection or the overlays use
 * it. The elevation and bearing from pixelDirection are what angularDistance takes and what
 * arcCentre expects of its two points. circleSegments and gridSegments sample directions and pass
 * them to Trace::add, whose remembered last point decides which neighbours become a segment.
 */
#include "simulation/sky_geometry.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"

namespace sky {

namespace {

double sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

} // namespace

double forwardRadius(int mapping, double theta)
{
    switch (mapping) {
    case Rectilinear: return std::tan(theta);
    case Equidistant: return theta;
    case Stereographic: return 2 * std::tan(theta / 2);
    case EqualArea: return 2 * std::sin(theta / 2);
    case Orthographic: return std::sin(theta);
    default: return theta;
    }
}

double inverseAngle(int mapping, double rho)
{
    switch (mapping) {
    case Rectilinear: return std::atan(rho);
    case Equidistant: return rho;
    case Stereographic: return 2 * std::atan(rho / 2);
    case EqualArea: return 2 * ArcSin(rho / 2);
    case Orthographic: return ArcSin(rho);
    default: return rho;
    }
}

bool inAspectBands(double a)
{
    return (a > 1.31 && a < 1.35) || (a > 0.73 && a < 0.77) || (a > 1.48 && a < 1.52) || (a > 0.65 && a < 0.69);
}

LensScale lensScale(double f, float centreX, float centreY)
{
    LensScale out;
    // The ratio of the halves is that of the whole picture. For a centre of 1500, 1000 and f = 50
    // it is 1.5, and the diagonal rule gives 1802.8 * 50 / 21.63 = 4167 pixels, the same as 1500 *
    // 50 / 18, because a 3:2 picture has the shape of the frame.
    const double a = static_cast<double>(centreX) / centreY;
    const double halfDiagonal = std::sqrt(double(centreX) * centreX + double(centreY) * centreY);
    const double diagonalRule = halfDiagonal * f / std::sqrt(468.0);
    if (inAspectBands(a)) {
        out.scale = static_cast<float>(diagonalRule);
        return out;
    }
    if (a <= 0.65) {
        out.scale = static_cast<float>(centreY * f / 18);
        out.warning = true;
    } else if (a < 1.52) {
        out.scale = static_cast<float>(diagonalRule);
    } else {
        out.scale = static_cast<float>(centreX * f / 18);
        out.warning = true;
    }
    return out;
}

PixelDirection pixelDirection(const Camera& c, double x, double y)
{
    PixelDirection d;
    const double dx = x - c.centreX, dy = y - c.centreY;
    double phi;
    // The division below needs a dy other than 0. On the centre row the azimuth is a quarter turn
    // to either side, and 0 at the centre itself, where sgn gives 0.
    if (dy == 0) {
        phi = sgn(dx) * kPi / 2;
    } else {
        phi = std::atan(dx / -dy);
        // atan covers the upper half of the picture, so pixels below the centre need half a turn
        // more: dx = dy = 10 gives atan(-1) = -45 degrees, then 135, the lower right.
        if (dy > 0)
            phi += kPi;
    }
    d.azimuth = static_cast<float>(phi);
    const double rho = std::sqrt(dy * dy + dx * dx) / c.lensScale;
    d.offAxis = static_cast<float>(inverseAngle(c.mapping, rho));
    const double theta = d.offAxis;
    d.elevation = static_cast<float>(ArcSin(std::sin(theta) * std::cos(double(d.azimuth))));
    double beta = ArcCos(std::cos(theta) / std::cos(double(d.elevation)));
    // An arc cosine has no sign, so the side of the centre column supplies it.
    if (dx < 0)
        beta = -beta;
    d.bearing = static_cast<float>(beta);
    return d;
}

double angularDistance(double alpha, double beta, double a0, double b0)
{
    const double cosD = std::cos(alpha) * std::cos(a0) * std::cos(b0 - beta) + std::sin(a0) * std::sin(alpha);
    return ArcCos(cosD);
}

double correctedDistance(const Light& light, double d)
{
    if (!light.diverging)
        return d;
    // With particle and source equal the ratio is 0.5, and 45 degrees becomes 45 - atan(0.5) =
    // 18.4 degrees.
    return d - std::atan(std::tan(d) * light.particle / (light.particle + light.source));
}

float scatteringAngleDegrees(Reference ref, double d)
{
    const float theta = static_cast<float>(d * 180 / kPi);
    if (ref == Reference::Sun)
        return theta;
    return 180 - theta;
}

PlaneTilt planeTilt(double d, double alpha, double a0)
{
    const double s = std::sin(d) * std::cos(a0);
    // Cosine of the angle at the reference between the zenith and the direction. That angle has no
    // meaning at d = 0, so an s of 0 gives cosine 0, hence sine 1.
    const double c = s == 0 ? 0.0 : (std::sin(alpha) - std::cos(d) * std::sin(a0)) / s;
    return {static_cast<float>(std::abs(std::sin(ArcCos(c)))), static_cast<float>(std::abs(c))};
}

ReferenceDirection altitudeAzimuthReference(double e, double a, double h)
{
    ReferenceDirection r;
    r.bearing = static_cast<float>((180 - a) * kPi / 180);
    const double k = std::cos(double(r.bearing));
    // For e = 10 and h = 20, an azimuth of 180 gives bearing 0 and elevation -30 degrees; an
    // azimuth of 0 gives bearing 180, whose cosine of -1 turns the elevation to +30.
    r.elevation = static_cast<float>(-(h + e) * kPi / 180 * sgn(k));
    return r;
}

std::optional<ReferenceDirection> arcCentre(const PixelDirection& p1, const PixelDirection& p2, double rho,
                                            bool invert)
{
    const double e1 = p1.elevation, b1 = p1.bearing, e2 = p2.elevation, b2 = p2.bearing;
    const double cosd = std::sin(e1) * std::sin(e2) + std::cos(e2) * std::cos(e1) * std::cos(b1 - b2);
    const double d = ArcCos(cosd);
    const double sind = std::sin(d), sinRho = std::sin(rho);
    // The divisions below need two separate points, a radius that is neither 0 nor 180 degrees
    // and a second point off the zenith.
    if (!(std::abs(sind) > 1e-12) || !(std::abs(sinRho) > 1e-12) || !(std::abs(std::cos(e2)) > 1e-12))
        return std::nullopt;
    // Both angles lie at p2: beta from the zenith to p1, gamma from p1 to the centre, in a
    // triangle of sides d, rho and rho. For d = 60 and rho = 42 degrees, cos gamma = tan 30 / tan
    // 42 = 0.64, so gamma is about 50 degrees.
    const double beta = ArcCos((std::sin(e1) - std::sin(e2) * cosd) / (sind * std::cos(e2)));
    const double gamma = ArcCos((std::cos(rho) - std::cos(rho) * cosd) / (sind * sinRho));
    const double eC = ArcSin(std::sin(e2) * std::cos(rho) + std::cos(e2) * sinRho * std::cos(beta + gamma));
    if (!(std::abs(std::cos(eC)) > 1e-12))
        return std::nullopt;
    double dB = ArcSin(sinRho * std::sin(beta + gamma) / std::cos(eC));
    // beta and gamma carry no sign, so the order of the two bearings decides to which side of p2
    // the centre goes.
    if (b1 > b2)
        dB = -dB;
    const double bC = b2 - dB;
    ReferenceDirection r;
    if (eC > 0) {
        r.elevation = static_cast<float>(-eC);
        r.bearing = static_cast<float>(-bC);
    } else {
        r.elevation = static_cast<float>(eC);
        r.bearing = static_cast<float>(bC);
    }
    if (invert) {
        r.elevation = -r.elevation;
        r.bearing = -r.bearing;
    }
    if (!std::isfinite(r.elevation) || !std::isfinite(r.bearing))
        return std::nullopt;
    return r;
}

void Trace::add(double e, double b, double limit, double angleCorrection, std::vector<Segment>& out)
{
    const float theta = static_cast<float>(ArcCos(std::cos(e) * std::cos(b)));
    // A skipped point leaves prevX_ and prevY_ alone, so the next accepted point is tested against
    // the last accepted one.
    if (std::abs(double(theta)) > limit)
        return;
    double c = theta == 0 ? 1.0 : std::sin(e) / std::sin(double(theta));
    // c and s are the cosine and sine of the azimuth from "up". Rounding can push c slightly past
    // 1, which would make the root NaN. The root also loses the sign, which b restores below.
    const double s = 1 - c * c < 0 ? 0.0 : std::sqrt(1 - c * c);
    double p = theta;
    if (angleCorrection != 0)
        p = theta - std::atan(std::tan(double(theta)) * angleCorrection);
    const double r = forwardRadius(camera_.mapping, p);
    const double offset = double(camera_.lensScale) * r * s;
    const float x = static_cast<float>(b < 0 ? camera_.centreX - offset : camera_.centreX + offset);
    const float y = static_cast<float>(camera_.centreY - double(camera_.lensScale) * r * c);
    if (x != prevX_ && std::abs(double(x) - prevX_) < joinLimit_ && std::abs(double(y) - prevY_) < joinLimit_)
        out.push_back({x, y, prevX_, prevY_});
    prevX_ = x;
    prevY_ = y;
}

std::vector<Segment> circleSegments(const CircleSettings& s)
{
    std::vector<Segment> out;
    Trace trace(s.camera, s.pictureWidth / 8.0);
    const double a = s.refElevation;
    const double correction =
        s.light.diverging ? s.light.particle / (s.light.particle + s.light.source) : 0.0;
    for (int n = 0;; ++n) {
        const double i = n * s.spacingDeg;
        if (i > 179)
            break;
        if (i == 90)
            continue;
        const double rho = i == 0 ? 0.25 * kPi / 180 : i * kPi / 180;
        // At particle / source = 0.6 this keeps circles below 53.1 degrees, so a spacing of 10
        // stops contributing after 50.
        if (s.light.diverging && !(s.light.particle / s.light.source < std::cos(rho)))
            continue;
        // Without this the first point of a circle could be joined to the last point of the one
        // before.
        trace.restart();
        for (int j = 0; j <= 360; j += 5) {
            const double phi = j * kPi / 180;
            const float e = static_cast<float>(ArcSin(std::sin(a) * std::cos(rho) + std::cos(a) * std::sin(rho) * std::cos(phi)));
            double dB = ArcCos((std::cos(rho) - std::sin(a) * std::sin(double(e))) / (std::cos(a) * std::cos(double(e))));
            // The arc cosine gives the same offset for both halves of the circle; the second half
            // is mirrored. Point 360 repeats point 0 and closes the outline.
            if (j > 180)
                dB = -dB;
            const float b = static_cast<float>(s.refBearing + dB);
            trace.add(e, b, kCircleLimit, correction, out);
        }
    }
    return out;
}

std::vector<Segment> gridSegments(const Camera& camera, double g)
{
    std::vector<Segment> out;
    // There is no restart between grid lines, so the jump limit of 5 pixels is what separates the
    // end of one from the start of the next. At a lens scale of 1000, a 0.1 degree step near the
    // axis is about 1.7 pixels and is joined.
    Trace trace(camera, 5);
    for (int n = 0;; ++n) {
        const double E = -90 + n * g;
        if (E > 90)
            break;
        for (int m = 0; m <= 1800; ++m) {
            const double B = -90 + m * 0.1;
            trace.add(E * kPi / 180, B * kPi / 180, kCircleLimit, 0, out);
        }
    }
    for (int n = 0;; ++n) {
        const double B = -90 + n * g;
        if (B > 90)
            break;
        for (int m = 0; m <= 1800; ++m) {
            const double E = -90 + m * 0.1;
            // The lower limit, just under 90 degrees, drops the lines at bearings -90 and 90,
            // whose points all lie 90 degrees off the axis.
            trace.add(E * kPi / 180, B * kPi / 180, kBearingLineLimit, 0, out);
        }
    }
    return out;
}

} // namespace sky
