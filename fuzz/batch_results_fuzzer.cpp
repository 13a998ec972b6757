// A batch's record file read back, on any bytes: reading never crashes or hangs, a refusal names
// a line of the file and a reason, and every record accepted is whole: its x values and its
// three columns of the same length, all finite, each record after the one before.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/batch_results.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    files::isBatchResultFile(bytes);
    const files::BatchResultsRead read = files::readBatchResults(bytes);
    if (const auto* refused = std::get_if<files::BatchResultsRefusal>(&read)) {
        require(refused->line >= 1 && !refused->reason.empty());
        return 0;
    }
    int line = 0;
    for (const files::BatchResult& r : std::get<std::vector<files::BatchResult>>(read)) {
        require(r.firstLine > line);
        line = r.firstLine;
        for (const auto& column : r.values)
            require(column.size() == r.x.size());
        for (double x : r.x)
            require(std::isfinite(x));
        for (const auto& column : r.values)
            for (double v : column)
                require(std::isfinite(v));
        // A Debye analysis: the Mie series first, then orders of no sign, every amplitude finite.
        for (std::size_t i = 0; i < r.debyeEntries.size(); ++i) {
            const auto& e = r.debyeEntries[i];
            require(e.order.has_value() == (i > 0) && (!e.order || *e.order >= 0));
            require(std::isfinite(e.s1Re) && std::isfinite(e.s1Im) && std::isfinite(e.s2Re) && std::isfinite(e.s2Im));
        }
        require(!files::batchResultSummary(r).empty() || r.graphName.empty());
    }
    return 0;
}
