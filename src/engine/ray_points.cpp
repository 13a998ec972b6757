// The ray and approximation methods at the points of a scan (each point's drop at its own
// wavelength and indices, its amplitudes over the point's angle window by the method's kernel,
// in the order and with the inputs the window's routine has at a point) and at the samples of a
// size distribution, in a plane wave or under a shaped beam.
#include "engine/roads.h"

#include "settings/coated_values.h"

namespace engine {

namespace {

// The run's Stop as a worker reads it, for a method's amplitudes summed on that worker.
class WorkerStop : public Progress {
public:
    explicit WorkerStop(parallel::JobControl& control) : control_(&control) {}
    bool stopRequested() const override { return control_->stopRequested(); }

private:
    parallel::JobControl* control_;
};

} // namespace

RunRequest rayPointRequest(const RunRequest& r, const RayPoint& p)
{
    RunRequest one;
    one.graph = r.graph;
    one.method = r.method;
    one.rays = r.rays;
    one.curves = r.curves;
    one.light.illumination = r.light.illumination;
    one.light.wavelengths = {p.wavelength};
    one.sphere.radius = p.radius;
    one.sphere.index = {p.index};
    one.sphere.medium = {p.medium};
    // The ends of the x range stand where the routine reads the angle range's (at 0 and 180 the
    // axial rays' end values are copied from their neighbours).
    one.angles = {r.scan.min, r.scan.max, 0};
    one.threads = 1;
    return one;
}

Series rayPointAmplitudes(const RunRequest& r, const RayPoint& p, parallel::JobControl& control, RunResult& out)
{
    out.request = rayPointRequest(r, p);
    out.angles.angleCount = p.angleCount;
    out.angles.anglePoints = 2.0 * p.angleCount - 1;
    out.angles.firstPoint = out.angles.firstComputed = p.first;
    out.angles.lastPoint = out.angles.lastComputed = p.last;
    out.angles.step = 90.0 / (p.angleCount - 1);
    WorkerStop stop(control);
    return rayAmplitudes(out.request, p.x, p.m, out.angles, out, stop);
}

Series methodColumnOnWorker(const RunRequest& one, double x, std::complex<double> m, AngleGrid& g,
                            parallel::JobControl& control, RunResult& out, BeamShapeSlot* kept)
{
    WorkerStop stop(control);
    if (one.light.shaped())
        return beamAmplitudes(one, x, m, g, out, stop, kept);
    if (kinds::hasRadialProfile(one.method))
        return inhomogeneousAmplitudes(one, g, out, stop);
    if (one.method == kinds::Method::Debye && !debyeCompared(one) && !debyeLessRays(one))
        return debyeAmplitudes(one, x, m, g, out, stop);
    // (The comparisons, the orders less their rays, the coated sphere and the ray methods as at a
    // wavelength of white light.)
    return wavelengthRunAmplitudes(one, x, m, g, control, out);
}

Series beamChecksOnWorker(const RunRequest& one, double x, std::complex<double> m, parallel::JobControl& control,
                          RunResult& out, BeamShapeSlot* kept)
{
    WorkerStop stop(control);
    return beamChecks(one, x, m, out, stop, kept);
}

Series wavelengthRunAmplitudes(const RunRequest& one, double x, std::complex<double> m, AngleGrid& g,
                                parallel::JobControl& control, RunResult& out)
{
    WorkerStop stop(control);
    if (kinds::hasCoreAndMantle(one.method))
        return coatedAmplitudes(one, g, out, stop);
    if (one.method == kinds::Method::Heiligenschein)
        return heiligenscheinAmplitudes(one, x, m, g, out, stop);
    if (debyeLessRays(one))
        return debyeLessRaysAmplitudes(one, x, m, g, out, stop);
    return debyeCompared(one) ? debyeComparedAmplitudes(one, x, m, g, out, stop) : rayAmplitudes(one, x, m, g, out, stop);
}

RunRequest rayWavelengthRequest(const RunRequest& r, std::size_t k, double radius)
{
    RunRequest one = r;
    one.light.wavelengths = {r.light.wavelengths[k]};
    one.light.spectrum = {};
    one.sphere.index = {r.sphere.index[k]};
    one.sphere.medium = {r.sphere.medium[k]};
    one.sphere.radius = radius;
    // A coated sphere's layers at that wavelength.
    for (std::vector<ComplexIndex>& layer : one.layers.index)
        if (k < layer.size())
            layer = {layer[k]};
    // A sample of a size distribution: the coated sphere's layers follow its radius as the dialog's
    // "Variation of radius" says.
    if (!r.distribution.samples.empty() && kinds::hasCoreAndMantle(r.method) && r.layers.radii.size() == 2) {
        const layered::CoatedRadii radii =
            layered::radiiFollowing(r.layers.variation, r.layers.radii.front(), r.layers.radii.back(), radius);
        one.layers.radii = {radii.core, radii.mantle};
    }
    one.distribution = {};
    one.threads = 1;
    return one;
}

Series beamSampleAmplitudes(const RunRequest& one, double x, std::complex<double> m, AngleGrid& g,
                            parallel::JobControl& control, RunResult& out)
{
    WorkerStop stop(control);
    return beamAmplitudes(one, x, m, g, out, stop);
}

} // namespace engine
