#pragma once
// The amplitudes S1 and S2 of a call's spheres at its angles (a row of angles a sphere), and the
// pieces the work is cut into: a sphere each, or, where the spheres are fewer than the threads
// want, a sphere's angles in parts (each part sums the sphere's coefficients again, which costs
// little beside the angles of a large sphere; on one thread a sphere is never cut).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "angles.h"
#include "arrays.h"
#include "jobs.h"

namespace pyarcolux {

class AmplitudeTable {
public:
    // `unitsPerSphere`: what a sphere's angles are cut along (the angles, or the forward half
    // of the program's grid).
    AmplitudeTable(std::int64_t spheres, const Reals& degrees, int threads, std::int64_t unitsPerSphere = -1)
        : angles(angleSetOf({degrees.data(), static_cast<std::size_t>(degrees.size())})), spheres_(spheres),
          workers_(threadsOf(threads)),
          s1(zeros<Complex>({static_cast<py::ssize_t>(spheres), static_cast<py::ssize_t>(angles.count())})),
          s2(zeros<Complex>({static_cast<py::ssize_t>(spheres), static_cast<py::ssize_t>(angles.count())}))
    {
        units_ = unitsPerSphere >= 0 ? unitsPerSphere : angles.count();
        if (workers_ > 1 && spheres_ < 4 * workers_) {
            const std::int64_t wanted = (4 * workers_ + spheres_ - 1) / std::max<std::int64_t>(spheres_, 1);
            parts_ = std::clamp<std::int64_t>(std::min(wanted, units_ / 64), 1, 1024);
        }
        ranges_ = rangesOf(spheres_ * parts_, workers_);
    }

    const AngleSet angles;

    std::int64_t angleCount() const { return angles.count(); }
    Complex* row1(std::int64_t sphere) { return s1.mutable_data() + sphere * angles.count(); }
    Complex* row2(std::int64_t sphere) { return s2.mutable_data() + sphere * angles.count(); }

    // One piece: a sphere and the units lo .. hi - 1 of its angles; part 0 is each sphere's first.
    struct Piece {
        std::int64_t sphere = 0, part = 0, lo = 0, hi = 0;
    };

    // Runs every piece as job(piece, control) on the threads; a job returns false when told to
    // stop.
    template <typename Job>
    void run(const Job& job)
    {
        runJobs(ranges_.jobs, workers_, [&](std::int32_t j, parallel::JobControl& control) {
            for (std::int64_t p = ranges_.first(j); p < ranges_.last(j); ++p) {
                Piece piece{p / parts_, p % parts_, 0, 0};
                piece.lo = units_ * piece.part / parts_;
                piece.hi = units_ * (piece.part + 1) / parts_;
                if (!job(piece, control))
                    return;
            }
        });
    }

    py::tuple result() const { return py::make_tuple(s1, s2); }

    // The angles of a piece in the unit, and at least one (0) when `atLeastOne`: a series that
    // takes a window of angle indices then sums its efficiencies over one index.
    std::vector<double> pieceAngles(const Piece& p, AngleUnit unit, bool atLeastOne) const
    {
        std::vector<double> a;
        for (std::int64_t c = p.lo; c < p.hi; ++c)
            a.push_back(angles.angle(c, unit));
        if (a.empty() && atLeastOne)
            a.push_back(0.0);
        return a;
    }

private:
    std::int64_t spheres_;
    int workers_;
    std::int64_t units_ = 0, parts_ = 1;
    Ranges ranges_;

public:
    py::array_t<Complex> s1, s2;
};

} // namespace pyarcolux
