#pragma once
// The amplitudes S1 and S2 of a call's spheres at its angles (a row of angles a sphere), and the
// pieces the work is cut into: a sphere each, or, where the spheres are fewer than the threads
// want, a sphere's angles in parts (each part sums the sphere's coefficients again, which costs
// little beside the angles of a large sphere; on one thread a sphere is never cut). The rows are
// handed to numpy as they are, not copied; a lone sphere summed in one piece may hand over the
// kernel's own vectors instead (keep).

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "angles.h"
#include "arrays.h"
#include "jobs.h"

namespace pyarcolux {

class AmplitudeTable {
public:
    // What a sphere's angles are cut along: the angles, or, where the angles are the program's
    // grid, its forward half (a part sums forward indices and their supplements).
    enum class Cut { Angles, GridHalf };

    AmplitudeTable(std::int64_t spheres, const Reals& degrees, int threads, Cut cut = Cut::Angles)
        : angles(angleSetOf({degrees.data(), static_cast<std::size_t>(degrees.size())})), spheres_(spheres),
          workers_(threadsOf(threads))
    {
        units_ = cut == Cut::GridHalf && angles.grid() ? angles.nang : angles.count();
        if (workers_ > 1 && spheres_ < 4 * workers_) {
            const std::int64_t wanted = (4 * workers_ + spheres_ - 1) / std::max<std::int64_t>(spheres_, 1);
            parts_ = std::clamp<std::int64_t>(std::min(wanted, units_ / 64), 1, 1024);
        }
        ranges_ = rangesOf(spheres_ * parts_, workers_);
        // A lone sphere in one piece is one job: its rows are made when first written (or taken),
        // so that a job that keeps the kernel's vectors makes none.
        if (!keepsWholeRows())
            makeRows();
    }

    const AngleSet angles;

    std::int64_t angleCount() const { return angles.count(); }
    Complex* row1(std::int64_t sphere)
    {
        makeRows();
        return s1_.data() + sphere * angles.count();
    }
    Complex* row2(std::int64_t sphere)
    {
        makeRows();
        return s2_.data() + sphere * angles.count();
    }

    // Whether the call is one sphere summed in one piece, whose job may keep the kernel's vectors.
    bool keepsWholeRows() const { return spheres_ == 1 && parts_ == 1; }
    // The lone sphere's S1 and S2 are a1 and a2 from `offset` on: keepsWholeRows() only, with
    // vectors that reach every angle.
    void keep(std::vector<Complex>&& a1, std::vector<Complex>&& a2, std::size_t offset)
    {
        const auto n = static_cast<std::size_t>(angles.count());
        if (!keepsWholeRows() || a1.size() < offset + n || a2.size() < offset + n)
            throw std::logic_error("kept rows that are not one whole sphere's");
        s1_ = std::move(a1);
        s2_ = std::move(a2);
        offset_ = offset;
    }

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

    // S1 and S2, each of shape (spheres, angles), as numpy arrays that own the rows; once, after
    // run.
    struct Rows {
        py::array_t<Complex> s1, s2;
    };
    Rows take()
    {
        makeRows();
        const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(spheres_), static_cast<py::ssize_t>(angles.count())};
        return {arrayOwning(std::move(s1_), shape, offset_), arrayOwning(std::move(s2_), shape, offset_)};
    }
    py::tuple result()
    {
        Rows r = take();
        return py::make_tuple(r.s1, r.s2);
    }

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
    // The rows of zeros, where none are made or kept yet.
    void makeRows()
    {
        if (!s1_.empty() || !s2_.empty())
            return;
        s1_.assign(static_cast<std::size_t>(spheres_ * angles.count()), Complex{});
        s2_.assign(static_cast<std::size_t>(spheres_ * angles.count()), Complex{});
    }

    std::int64_t spheres_;
    int workers_;
    std::int64_t units_ = 0, parts_ = 1;
    Ranges ranges_;
    std::vector<Complex> s1_, s2_;
    std::size_t offset_ = 0;
};

} // namespace pyarcolux
