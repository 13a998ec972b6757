// The ray step of the Heiligenschein model: one ray through the drop, to the surface and back.

#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "scattering/models/heiligenschein.h"

namespace models {

namespace {

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The specular turn at the surface, brought into 0 .. 360 degrees and back to radians.
double reflectedDirection(double theta, double lineAngle)
{
    double t = (2 * lineAngle - theta) * kDegreesPerRadian;
    if (t < 0)
        t += 720;
    t -= 360 * std::trunc(t / 360);
    return t * kRadiansPerDegree;
}

// The reflected ray's line in mirrored coordinates (x, -y): -y = k x + c, and its quadratic
// a x^2 + b x + c' = 0 with the unit circle.
struct ReturnLine {
    double k, c, a, b, disc;
};

ReturnLine returnLine(double theta, double hitX, double hitY)
{
    ReturnLine l;
    l.k = std::tan(theta);
    l.c = -hitY - hitX * l.k;
    l.a = l.k * l.k + 1;
    l.b = 2 * l.c * l.k;
    l.disc = l.b * l.b - 4 * l.a * (l.c * l.c - 1);
    return l;
}

// The parameter t at which the transmitted ray (exit point plus t times its direction theta)
// meets the surface line; 0 when the two are parallel.
double surfaceParameter(double theta, const Surface& s, const RayPoints& p)
{
    const double ux = std::cos(theta), uy = -std::sin(theta);
    const double vx = std::cos(s.lineAngle), vy = -std::sin(s.lineAngle);
    const double denom = cross(ux, uy, vx, vy);
    return denom == 0 ? 0 : cross(s.pointX - p.ExitX, s.pointY - p.ExitY, vx, vy) / denom;
}

void enterDrop(double b, double m, RayPoints& p)
{
    const double i = ArcSin(b);
    const double r = ArcSin(b / m);
    p.IncidenceAngle = i;
    p.RefractionAngle = r;
    p.EntryX = -std::cos(i);
    p.EntryY = std::sin(i);
    p.ExitX = std::cos(2 * r - i);
    p.ExitY = std::sin(2 * r - i);
}

} // namespace

double Wrap360(double& a)
{
    while (a < 0)
        a += 360;
    while (a > 360)
        a -= 360;
    return a;
}

Surface surfaceOf(double gap, double slopeDegrees)
{
    Surface s;
    s.slope = slopeDegrees;
    s.lineAngle = (slopeDegrees > 0 ? slopeDegrees - 90 : slopeDegrees + 90) * kPi / 180;
    s.pointX = gap + 1;
    s.pointY = 0;
    return s;
}

RayStepResult ReturnPassage(double theta, double hitX, double hitY, double m, RayPoints& p)
{
    const ReturnLine l = returnLine(theta, hitX, hitY);
    RayStepResult out;
    out.disc = l.disc;
    if (!(out.disc > 0))
        return out;
    p.ReturnX = -(l.b + std::sqrt(l.disc)) / (2 * l.a);
    p.ReturnY = -l.k * p.ReturnX - l.c;
    double d = theta * kDegreesPerRadian;
    while (d > 360)
        d -= 360;
    while (d < 0)
        d += 360;
    // The clockwise polar angle of the return point. A point on the y axis is taken as the
    // limit from the left, where this root lies.
    const double polar = p.ReturnX == 0 ? (p.ReturnY > 0 ? kHalfPi : -kHalfPi) : std::atan(-p.ReturnY / p.ReturnX);
    double phi = polar * kDegreesPerRadian + 180;
    while (phi > 360)
        phi -= 360;
    while (phi < 0)
        phi += 360;
    double alpha = d - phi;
    if (alpha > 90)
        alpha -= 180;
    if (alpha < -90)
        alpha += 180;
    p.ReturnIncidenceDeg = alpha;
    p.IncidenceAngle2 = alpha * kRadiansPerDegree;
    p.RefractionAngle2 = ArcSin(std::sin(p.IncidenceAngle2) / m);
    p.ReturnRefractionDeg = p.RefractionAngle2 * kDegreesPerRadian;
    const double psi = polar + kPi - 2 * p.RefractionAngle2;
    p.ReturnExitX = std::cos(psi);
    p.ReturnExitY = std::sin(-psi);
    out.direction = (theta + 2 * p.IncidenceAngle2 - 2 * p.RefractionAngle2) * kDegreesPerRadian;
    return out;
}

RayStepResult RayStep(double b, double m, const Surface& s, RayPoints& p)
{
    enterDrop(b, m, p);
    const double theta = 2 * p.IncidenceAngle - 2 * p.RefractionAngle;
    // Where the transmitted ray meets the surface line, in vector form: the exit point plus t
    // times the ray's direction. A hit counts only ahead of the exit point (t > 0); the line
    // form with slopes is singular for a surface perpendicular to the light and cannot tell
    // ahead from behind.
    const double t = surfaceParameter(theta, s, p);
    p.surfaceHit = t > 0;
    if (!p.surfaceHit)
        return {};
    p.SurfaceHitX = p.ExitX + t * std::cos(theta);
    p.SurfaceHitY = p.ExitY - t * std::sin(theta);
    return ReturnPassage(reflectedDirection(theta, s.lineAngle), p.SurfaceHitX, p.SurfaceHitY, m, p);
}

double ReflectedLineDiscriminant(double b, double m, const Surface& s, RayPoints& p)
{
    enterDrop(b, m, p);
    const double theta = 2 * p.IncidenceAngle - 2 * p.RefractionAngle;
    const double t = surfaceParameter(theta, s, p);
    if (t == 0)
        return 0;
    p.SurfaceHitX = p.ExitX + t * std::cos(theta);
    p.SurfaceHitY = p.ExitY - t * std::sin(theta);
    return returnLine(reflectedDirection(theta, s.lineAngle), p.SurfaceHitX, p.SurfaceHitY).disc;
}

} // namespace models
