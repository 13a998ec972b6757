// The join of a batch's part files, on any bytes: the input is cut at NUL bytes into the bytes of
// two parts and, when there is a third cut, the batch file they must come from; a name is
// read as a part file's name. Joining never crashes or hangs; a refusal says why and gives no
// bytes; a join that is taken holds the records of the two parts in the order of their numbers,
// whatever the order they were given in, without the parts' own lines, and those records read
// back. A name read as a part's gives a part within its count.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "files/batch_parts.h"
#include "files/batch_results.h"
#include "fuzz_support.h"

using fuzz::require;

namespace {

// The bytes of a part without its own lines.
std::string records(std::string_view part)
{
    std::string kept;
    for (std::size_t at = 0; at < part.size();) {
        const std::size_t lf = part.find('\n', at);
        const std::size_t next = lf == std::string_view::npos ? part.size() : lf + 1;
        const std::string_view line = part.substr(at, next - at);
        if (!files::isPartLine(line))
            kept += line;
        at = next;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.empty())
        return 0;
    const bool swapped = (bytes[0] & 1) != 0;
    std::vector<std::string> cuts;
    for (std::string_view rest = bytes.substr(1);;) {
        const std::size_t cut = rest.find('\0');
        cuts.emplace_back(rest.substr(0, cut));
        if (cut == std::string_view::npos || cuts.size() == 3)
            break;
        rest.remove_prefix(cut + 1);
    }
    cuts.resize(2);
    const std::string& first = cuts[0];
    const std::string& second = cuts[1];
    std::optional<files::JoinScript> script;
    if (const std::size_t cut = bytes.substr(1).find('\0'); cut != std::string_view::npos) {
        const std::size_t secondCut = bytes.substr(cut + 2).find('\0');
        if (secondCut != std::string_view::npos)
            script = files::JoinScript{"run.min", std::string(bytes.substr(cut + 2 + secondCut + 1))};
    }

    std::vector<files::PartFile> parts = {{"run-part1of2.mut", first}, {"run-part2of2.mut", second}};
    if (swapped)
        std::swap(parts[0], parts[1]);
    const files::JoinedParts joined = files::joinBatchParts(parts, script);
    if (joined.refusal.empty()) {
        require(!joined.bytes.empty() && joined.bytes == records(first) + records(second));
        require(std::holds_alternative<std::vector<files::BatchResult>>(files::readBatchResults(joined.bytes)));
    } else {
        require(joined.bytes.empty() && joined.failedRuns.empty());
    }

    // The first part's bytes as a file's name.
    if (const auto name = files::partOfFileName(first))
        require(name->parts >= 1 && name->part >= 1 && name->part <= name->parts);
    return 0;
}
