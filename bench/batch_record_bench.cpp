// One batch record of an angle graph at 0.01 degrees (18001 rows): the rows from the stored
// arrays (as stored, and smoothed over the sun's disc, 25 steps each side) and the record
// written with its amplitude table. A batch appends one such record after every calculation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "files/batch_record.h"
#include "platform/core/text_file.h"

namespace {

// Rows count from 1, so row n stands at (n - 1) * 0.01 degrees: row 1 at 0, row 18001 at 180.
constexpr std::int64_t kPoints = 18001;

// The arrays have one element more than there are rows because record() reads from index 1;
// element 0 is filled as well.
struct Stored {
    std::vector<double> perp, para, unpol;
    Stored() : perp(kPoints + 1), para(kPoints + 1), unpol(kPoints + 1)
    {
        for (std::int64_t i = 0; i <= kPoints; ++i) {
            perp[static_cast<std::size_t>(i)] = 1e3 / (1 + i) + std::sin(0.01 * static_cast<double>(i));
            para[static_cast<std::size_t>(i)] = 0.5 * perp[static_cast<std::size_t>(i)];
            // The mean of the other two: with para half of perp, (1 + 0.5) / 2 = 0.75.
            unpol[static_cast<std::size_t>(i)] = 0.75 * perp[static_cast<std::size_t>(i)];
        }
    }
};

// A null disc gives rows as stored plus the amplitude table; with a disc the table is left out, so
// rowsAsStored also times filling amplitudeRows.
files::BatchRecord record(const Stored& s, const colour::SunDisc* disc)
{
    files::BatchRecord r;
    r.header = {"2024-05-06 07:08:09", "Mie scattering", "Water", "a vacuum"};
    r.graphName = "Intensity v. scattering angle";
    r.amplitudeTable = disc == nullptr;
    files::BatchAngleValues v{s.perp, s.para, s.unpol, disc, 0.9, 9.3e13};
    for (std::int64_t n = 1; n <= kPoints; ++n) {
        r.angleRows.push_back(files::batchAngleRow(v, n, static_cast<double>(n - 1) * 0.01));
        if (r.amplitudeTable)
            r.amplitudeRows.push_back({static_cast<double>(n - 1) * 0.01, 1.5, -0.25, 0.125, 3});
    }
    return r;
}

void rowsAsStored(benchmark::State& state)
{
    const Stored s;
    for (auto _ : state)
        benchmark::DoNotOptimize(record(s, nullptr));
}
BENCHMARK(rowsAsStored)->Unit(benchmark::kMillisecond);

void rowsOverTheSunsDisc(benchmark::State& state)
{
    const Stored s;
    std::vector<double> weights(26);
    // The weight falls from the centre to the rim: k = 15 gives sqrt(1 - 0.6^2) = 0.8, and k = 25
    // about 0. Element 0 keeps its 0.
    for (int k = 1; k <= 25; ++k)
        weights[static_cast<std::size_t>(k)] = std::sqrt(1 - std::pow(k * 0.01 / 0.25, 2));
    colour::SunDisc disc;
    disc.steps = 25;
    disc.weights = weights;
    disc.weightSum = 20;
    disc.anglePoints = kPoints;
    for (auto _ : state)
        benchmark::DoNotOptimize(record(s, &disc));
}
BENCHMARK(rowsOverTheSunsDisc)->Unit(benchmark::kMillisecond);

void writeRecord(benchmark::State& state)
{
    const Stored s;
    // Built once before the loop, so that only the writing is timed.
    const files::BatchRecord r = record(s, nullptr);
    const std::string path = (std::filesystem::temp_directory_path() / "batch_record_bench.mut").string();
    for (auto _ : state) {
        TextFileWriter out(path);
        files::writeBatchRecord(out, r);
        // Closing inside the loop makes each pass time a whole open, write and close.
        out.close();
    }
    std::filesystem::remove(path);
}
BENCHMARK(writeRecord)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
