/*
 * Checks that splitting the beam kernels into parallel jobs leaves their results unchanged. The
 * beam-shape table from a single call is compared with one filled row by row on four threads, then
 * the angular functions from a one-thread run with those from a four-thread run. Each job writes
 * only its own row or element of storage sized beforehand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "numeric/constants.h"
#include "parallel/ui/run_jobs.h"
#include "scattering/beams/angular_functions.h"
#include "scattering/beams/beam_shape.h"

// The orders n of the beam-shape coefficients and the angles of the angular functions are
// independent: computed as jobs on four threads (one work table per job) they are bit for bit
// what one call gives.
TEST(BeamKernelsOnThreads, RowsAndAnglesAreTheSameOnFourThreads)
{
    beams::BeamShapeInput in;
    in.beam = {kTwoPi / 0.65, 3, -4, 6, 2};
    in.lmax = 120;
    in.mmax = 12;
    const beams::BeamShapeCoefficients whole = beams::BeamShapeCoeff1(in);
    const beams::BeamShapeCalculator calculator(in);
    beams::BeamShapeCoefficients rows;
    // Sized before the jobs start, because they all write into this one table at the same time.
    rows.Size(in.lmax, in.mmax);
    parallel::runJobs(
        in.lmax,
        [&](std::int32_t i, parallel::JobControl&) {
            beams::BeamShapeWork work;
            // Jobs count from 0 but orders from 1: job 0 fills n = 1 and job 119 fills n = 120.
            calculator.Row(i + 1, work, rows);
        },
        {}, 4);
    for (std::int32_t n = 1; n <= in.lmax; ++n)
        for (std::int32_t m = -in.mmax; m <= in.mmax; ++m) {
            const std::complex<double> a = whole.tmOf(n, m), b = rows.tmOf(n, m);
            const std::complex<double> c = whole.teOf(n, m), d = rows.teOf(n, m);
            // Comparing bytes is stricter than ==, which takes 0 and -0 as equal. Cells with n <
            // |m|, such as n = 1, m = 12, must match too.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << n << " " << m;
            EXPECT_EQ(std::memcmp(&c, &d, sizeof c), 0) << n << " " << m;
        }

    const std::int32_t angles = 40;
    std::vector<beams::BeamAngularFunctions> one(angles), four(angles);
    const auto job = [](std::vector<beams::BeamAngularFunctions>& out) {
        // The capture refers to the caller's vector, not to anything local to the outer lambda, so
        // it stays valid after that returns; the vector must outlive the run.
        return [&out](std::int32_t j, parallel::JobControl&) { beams::AngularFunctions(0.08 * j, 150, 75, 70, out[j]); };
    };
    parallel::runJobs(angles, job(one), {}, 1);
    parallel::runJobs(angles, job(four), {}, 4);
    for (std::int32_t j = 0; j < angles; ++j)
        for (std::int32_t m = 0; m <= 75; ++m)
            for (std::int32_t n = 0; n <= 151; ++n) {
                // These are compared by value, so a NaN would fail even if both runs gave it.
                ASSERT_EQ(one[j].pi(n, m), four[j].pi(n, m)) << j;
                ASSERT_EQ(one[j].piExp(n, m), four[j].piExp(n, m)) << j;
                ASSERT_EQ(one[j].tau(n, m), four[j].tau(n, m)) << j;
            }
}
