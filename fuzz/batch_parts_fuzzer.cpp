// The join of a batch's part files, on any bytes: the input is cut into the bytes of two parts
// and a name read as a part file's name. Joining never crashes or hangs; a refusal says why; a
// join that is taken holds the two parts' bytes in the order of their numbers, whatever the
// order they were given in. A name read as a part's gives a part within its count.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/batch_parts.h"
#include "fuzz_support.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.empty())
        return 0;
    const bool swapped = (bytes[0] & 1) != 0;
    const std::string_view rest = bytes.substr(1);
    const std::size_t cut = rest.find('\0') != std::string_view::npos ? rest.find('\0') : rest.size() / 2;
    const std::string first(rest.substr(0, cut));
    const std::string second(cut < rest.size() ? rest.substr(cut + 1) : std::string_view());

    std::vector<files::PartFile> parts = {{"run-part1of2.mut", first}, {"run-part2of2.mut", second}};
    if (swapped)
        std::swap(parts[0], parts[1]);
    const files::JoinedParts joined = files::joinBatchParts(parts);
    if (joined.refusal.empty())
        require(!joined.bytes.empty() && joined.bytes == first + second);
    else
        require(joined.bytes.empty());

    // The first part's bytes as a file's name.
    if (const auto name = files::partOfFileName(first))
        require(name->parts >= 1 && name->part >= 1 && name->part <= name->parts);
    return 0;
}
