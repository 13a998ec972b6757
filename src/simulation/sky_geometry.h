#pragma once
// The camera of the simulation window: a photograph taken with a lens of a given focal length
// (35 mm film equivalent) and one of five projections. From a pixel to a direction in the
// camera frame and back, the angle from the reference direction (the sun or the anti-solar
// point), the scattering angle for a plane wave or diverging light, the tilt of the scattering
// plane, the reference direction from altitude and azimuth or from two points of an arc, and the
// points of the circle and grid overlays. Angles in radians unless the name says degrees;
// pictures in pixels, x to the right and y downwards. Values the window keeps as Single are
// rounded to float where they are stored, so later steps see what the window would see.

#include <cstdint>
#include <optional>
#include <vector>

namespace sky {

// The projections, by list index of the mapping list.
enum Mapping : int { Rectilinear = 0, Equidistant = 1, Stereographic = 2, EqualArea = 3, Orthographic = 4 };

// r / F for an angle theta from the optical axis; any other index gives theta itself.
double forwardRadius(int mapping, double theta);
// theta for rho = r / F (clamped inverse sines: equal area gives pi for rho >= 2, orthographic
// pi/2 for rho >= 1); any other index gives rho itself.
double inverseAngle(int mapping, double rho);

// Strictly inside one of the bands of 4:3 and 3:2 pictures, landscape or portrait.
bool inAspectBands(double aspect);

// The lens scale: the focal length in pixels of the picture.
struct LensScale {
    float scale = 0;
    bool warning = false; // taken from the width or the height alone (a picture outside 0.65 .. 1.52)
};
// Half-diagonal of the picture matched to that of the 36 x 24 mm frame (sqrt(468) mm) for pictures
// of aspect 0.65 .. 1.52; otherwise the half-height (narrow) or half-width (wide) stands for 18 mm.
// The caller refuses a focal length that is not above 0.
LensScale lensScale(double focalMm, float centreX, float centreY);

struct Camera {
    float lensScale = 0;
    float centreX = 0, centreY = 0; // the optical axis on the picture
    int mapping = Rectilinear;
};

// The direction of a pixel, as the window keeps its parts.
struct PixelDirection {
    float azimuth = 0;   // about the picture centre, clockwise from "up"
    float offAxis = 0;   // from the optical axis
    float elevation = 0; // above the camera's horizontal plane
    float bearing = 0;   // from the optical axis in that plane, positive to the right
};
PixelDirection pixelDirection(const Camera& camera, double x, double y);

// Angle between a direction and the reference direction (A0, B0).
double angularDistance(double elevation, double bearing, double refElevation, double refBearing);

// The light: a plane wave, or light diverging from a source at distance `source` from the camera
// seen in particles at distance `particle` (only their ratio matters).
struct Light {
    bool diverging = false;
    double particle = 0, source = 0;
};
// The angle D from the reference after the diverging-light correction
// D - atan(tan D particle / (particle + source)).
double correctedDistance(const Light& light, double d);

// The reference choices of the window.
enum class Reference { AntiSolar, Sun, AltitudeAzimuth, Arc, Other };

// Scattering angle in degrees from D: 180 - D for every reference but the sun.
float scatteringAngleDegrees(Reference ref, double d);

// Tilt of the scattering plane at the reference direction, for the polarised views.
struct PlaneTilt {
    float sine = 0, cosine = 0;
};
PlaneTilt planeTilt(double d, double elevation, double refElevation);

struct ReferenceDirection {
    float elevation = 0, bearing = 0;
};

// Reference from the elevation of the optical axis, its azimuth from the sun and the sun's
// elevation (degrees): the anti-solar point, h + e below the axis, its sign turned beyond 90
// degrees of bearing.
ReferenceDirection altitudeAzimuthReference(double elevationDeg, double azimuthDeg, double sunElevationDeg);

// Centre of a circle of angular radius rho through two directions, put below the camera's
// horizontal plane, or mirrored with `invert`. Empty when the construction has no answer: the two
// points at one place or opposite, rho of 0 or 180 degrees, or a point at the zenith.
std::optional<ReferenceDirection> arcCentre(const PixelDirection& p1, const PixelDirection& p2, double rho,
                                            bool invert);

// ---- overlays

// Behind-camera limits of the overlays (the window's Single constants 1.5708 and 1.57).
inline constexpr double kCircleLimit = static_cast<double>(1.5708f);
inline constexpr double kBearingLineLimit = static_cast<double>(1.57f);

// A line of an overlay from (x1, y1) to (x2, y2): drawn from the new point to the previous one.
struct Segment {
    float x1, y1, x2, y2;
};

// Joins projected points into segments: a point behind the camera is skipped, a point with the
// previous x draws nothing, and no segment is drawn across a jump of `joinLimit` or more.
class Trace {
public:
    Trace(const Camera& camera, double joinLimit) : camera_(camera), joinLimit_(joinLimit) {}
    void restart() { prevX_ = prevY_ = 0; }
    void setJoinLimit(double j) { joinLimit_ = j; }
    // Projects the direction (e, b); `angleCorrection` is the diverging-light ratio
    // particle / (particle + source) for the circles, 0 otherwise.
    void add(double e, double b, double limit, double angleCorrection, std::vector<Segment>& out);

private:
    Camera camera_;
    double joinLimit_;
    float prevX_ = 0, prevY_ = 0;
};

struct CircleSettings {
    Camera camera;
    double spacingDeg = 10;       // above 0
    float refElevation = 0, refBearing = 0;
    Light light;
    float pictureWidth = 0;       // the jump limit is an eighth of it
};
// The circles about the reference, radii 0 (the sun's outline, 0.25 degrees), spacing, 2 spacing,
// ... up to 179 degrees but 90, each from 73 points.
std::vector<Segment> circleSegments(const CircleSettings& s);

// The grid: lines of constant elevation and of constant bearing every `spacingDeg` (above 0)
// from -90 to 90 degrees, sampled every 0.1 degree.
std::vector<Segment> gridSegments(const Camera& camera, double spacingDeg);

} // namespace sky
