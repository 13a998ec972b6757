#pragma once
// The Heiligenschein model: a drop hanging in front of a flat, sloped reflecting surface (a dew
// drop on a leaf). Sunlight passes through the drop, may be reflected by the surface and may
// pass through the drop a second time; the light that leaves in each direction is collected
// by scattering angle.
//
// Geometry (lengths in drop radii): the drop is the unit circle about the origin, the light
// travels in +x, a ray is named by its signed impact parameter b = sin i (b > 0 above the
// axis). Directions are clockwise angles from +x (a direction theta is the vector
// (cos theta, -sin theta)): radians inside the ray step, degrees in every result. The surface
// is the line through (pointX, pointY) whose clockwise angle from +x is `lineAngle`.
//
// No Qt and no window here: the window routine (`Heiligenschein`, ui/) reads the dialog, calls
// `heiligenschein` and keeps what it returns in the window's state.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace models {

// The direction of a ray that does not come back through the drop.
inline constexpr double kNoReturn = 999;

// Adds 360 while a < 0, then subtracts 360 while a > 360; leaves the result in a and returns
// it (-30 gives 330, 725 gives 5, 360 stays 360, -360 gives 0).
double Wrap360(double& a);

struct Surface {
    double slope = 0;      // degrees, from the plane perpendicular to the light
    double lineAngle = 0;  // radians: slope - 90 degrees for a slope above 0, else slope + 90
    double pointX = 0;     // gap + 1
    double pointY = 0;
};

Surface surfaceOf(double gap, double slopeDegrees);

// The points and angles of the last ray traced.
struct RayPoints {
    double IncidenceAngle = 0, RefractionAngle = 0;    // i and r of the ray (radians)
    double IncidenceAngle2 = 0, RefractionAngle2 = 0;  // of the second passage (radians)
    double EntryX = 0, EntryY = 0, ExitX = 0, ExitY = 0;
    bool surfaceHit = false;                           // the transmitted ray meets the surface ahead
    double SurfaceHitX = 0, SurfaceHitY = 0;           // valid when surfaceHit
    double ReturnX = 0, ReturnY = 0;
    double ReturnIncidenceDeg = 0, ReturnRefractionDeg = 0;
    double ReturnExitX = 0, ReturnExitY = 0;
};

struct RayStepResult {
    double disc = 0;       // discriminant of the reflected ray's line with the drop (0: no surface hit)
    double direction = kNoReturn;  // degrees, not wrapped; kNoReturn when the light does not come back
};

// Traces ray b through the drop, to the surface, back to the drop and through it again.
// A transmitted ray that does not meet the surface ahead of its exit point (parallel to it,
// or going away from it) comes back nowhere: disc 0, direction kNoReturn, no surface point.
RayStepResult RayStep(double b, double m, const Surface& s, RayPoints& p);

// The return passage alone: light leaving the surface point (hitX, hitY) in the direction theta
// (radians) meets the drop (disc > 0) and passes through it.
RayStepResult ReturnPassage(double theta, double hitX, double hitY, double m, RayPoints& p);

// The discriminant of the reflected ray's line when the transmitted ray of b is reflected
// where its line meets the surface line, ahead or behind (0 when the two are parallel).
double ReflectedLineDiscriminant(double b, double m, const Surface& s, RayPoints& p);

// The direction (degrees, not wrapped) of ray b after its passage and a specular reflection at
// the surface, when it misses the drop on the way back: 180 + 2 slope - 2 (i - r).
double ReflectedAngle(double b, double m, double slopeDegrees);

// What a found ray of a zone adds to S1 and S2: its transmissions through both surfaces times
// x sqrt(|sin 2i / q|), or times 0.000001 for the central ray (i = 0). Nothing (adds false)
// when q is 0 or the amplitude is not finite.
struct ZoneTerm {
    bool adds = false;
    double perp = 0, par = 0;
};
ZoneTerm zoneTerm(double x, double m, double i, double r, double q);

enum class Reflection : std::uint8_t { Specular, SemiIsotropic, Gaussian, Backscattering, None };

enum Zone : int { ZoneA, ZoneB1, ZoneC1, ZoneC2, ZoneC3, ZoneB2, kZoneCount };

struct HeiligenscheinInput {
    double x = 0;        // size parameter
    double m = 1.333;    // relative refractive index
    double gap = 2;      // drop radii
    double slope = 60;   // degrees
    double step = 0.1;   // angle step, degrees
    Reflection reflection = Reflection::SemiIsotropic;
    std::array<bool, kZoneCount> zones{true, true, true, true, true, true};
    double n = 2000;         // intervals of the fan of rays (diffuse types)
    double beamWidth = 20;   // degrees (Gaussian beam, backscattering)
    // Angle index J stands for (J - firstPointIndex) * step + xMin degrees.
    std::int32_t first = 1, last = 0, firstPointIndex = 1;
    double xMin = 0;
};

// What the survey of 101 rays found (specular reflection).
struct SpecularSurvey {
    double OuterImpact = 0, LimitImpact = 0, MaxImpact = 0, MinImpact = 0;
    double GrazeImpact1 = 0, GrazeImpact2 = 0;
    double OuterAngle = 0, LimitAngle = 0, LimitReflAngle = 0, Graze1ReflAngle = 0, Graze1FinalAngle = 0;
    double MaxFinalAngle = 0, MinFinalAngle = 0, Graze2FinalAngle = 0, Graze2ReflAngle = 0, EdgeReflAngle = 0;
    std::int32_t signChange1 = 0, signChange2 = 0;  // survey indices of the discriminant's sign changes
    // Samples 1 .. 101 (element 0 stays 0).
    std::array<double, 102> SampleImpact{}, SampleDiscriminant{}, SampleDirection{};
};

// The spots of the diffuse types and their tables.
struct DiffuseTables {
    std::int32_t spots = -1;  // NR: spots 0 .. NR
    std::vector<double> SpotX, SpotY, SpotWeight, LobeDirection;  // 0 .. NR
    // Final direction of the light leaving spot n in the direction k degrees (0 .. 360):
    // at n * 361 + k. 999 when it misses the drop, 0 outside the spot's view of the drop.
    std::vector<double> rayTable;
    // The last contribution of spot n to angle index J (0 .. last): at n * (last + 1) + J.
    std::vector<double> angleTable;
};

struct HeiligenscheinResult {
    SpecularSurvey survey;                 // specular reflection
    std::optional<DiffuseTables> diffuse;  // the diffuse types (N above 0)
    double lineAngle = 0;
    RayPoints lastRay;
    bool stopped = false;
};

// Called once per angle (specular) or per spot (diffuse); false stops the calculation.
using HeiligenscheinHook = std::function<bool()>;

// The weight a spot gives to light it sends back in the direction `direction` (degrees):
// 1 semi-isotropic; the Gaussian lobe exp(-off / width) about lobeDirection; the backscattering
// lobe exp(-off / width) about the direction opposite to lobeDirection.
double lobeWeight(Reflection type, double lobeDirection, double direction, double width);

// Why the diffuse settings cannot be computed (N below 4, a beam width not above 0, tables
// beyond memory), or nothing.
std::optional<std::string> diffuseSettingsProblem(Reflection type, double n, double beamWidth, std::int32_t last);

// Specular reflection: sets s1[J] and s2[J] (real parts) for J = first .. last to the sums of
// the zones' amplitudes. The diffuse types add their densities into s1[J] and leave s2 alone.
// s1 and s2 must reach index last.
HeiligenscheinResult heiligenschein(const HeiligenscheinInput& in, std::span<double> s1, std::span<double> s2,
                                    const HeiligenscheinHook& hook = {});

} // namespace models
