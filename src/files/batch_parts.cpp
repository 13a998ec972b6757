#include "files/batch_parts.h"

#include <algorithm>
#include <charconv>

#include "files/batch_results.h"

namespace files {

namespace {

constexpr std::string_view kPartMark = "-part";
constexpr std::string_view kRecordExtension = ".mut";

// A whole number of digits alone, from 1 up; nothing for anything else.
std::optional<int> positiveNumber(std::string_view digits)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value < 1 ||
        digits.front() == '+')
        return std::nullopt;
    return value;
}

std::string padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

std::int64_t batchRunCount(const BatchScript& script)
{
    std::int64_t runs = 0;
    std::optional<StepDefinition> step;
    for (const BatchItem& item : script.items) {
        if (item.keyword == BatchKeyword::Step) {
            step = item.step;
        } else if (item.keyword == BatchKeyword::Run) {
            if (!step) {
                ++runs;
                continue;
            }
            StepValues values(*step);
            for (float value = 0; values.next(value);)
                ++runs;
        }
    }
    return runs;
}

RunShare partShare(std::int64_t runs, int part, int parts)
{
    // runs * part stays far inside 64 bits: a batch's runs are counted one by one.
    return {runs * (part - 1) / parts, runs * part / parts};
}

std::string partFileName(const std::string& outputName, int part, int parts)
{
    std::string base = outputName;
    if (base.size() >= kRecordExtension.size() && base.ends_with(kRecordExtension))
        base.resize(base.size() - kRecordExtension.size());
    const std::size_t width = std::to_string(parts).size();
    return base + std::string(kPartMark) + padded(part, width) + "of" + std::to_string(parts) +
           std::string(kRecordExtension);
}

std::optional<PartName> partOfFileName(const std::string& fileName)
{
    std::string_view name = fileName;
    if (!name.ends_with(kRecordExtension))
        return std::nullopt;
    name.remove_suffix(kRecordExtension.size());
    const std::size_t mark = name.rfind(kPartMark);
    if (mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view numbers = name.substr(mark + kPartMark.size());
    const std::size_t of = numbers.find("of");
    if (of == std::string_view::npos)
        return std::nullopt;
    const std::string_view partDigits = numbers.substr(0, of);
    const auto part = positiveNumber(partDigits);
    const auto parts = positiveNumber(numbers.substr(of + 2));
    if (!part || !parts || *part > *parts || partDigits != padded(*part, std::to_string(*parts).size()))
        return std::nullopt;
    return PartName{std::string(name.substr(0, mark)), *part, *parts};
}

JoinedParts joinBatchParts(std::vector<PartFile> parts)
{
    if (parts.empty())
        return {{}, "no part file was given"};
    std::vector<std::pair<PartName, const PartFile*>> named;
    for (const PartFile& p : parts) {
        const auto n = partOfFileName(p.name);
        if (!n)
            return {{}, p.name + " is not the name of a part file (NAME-partKofN.mut)"};
        named.push_back({*n, &p});
    }
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first.part < b.first.part; });
    const PartName& first = named.front().first;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const PartName& n = named[i].first;
        const std::string& name = named[i].second->name;
        if (n.base != first.base || n.parts != first.parts)
            return {{}, name + " is not a part of the same batch as " + named.front().second->name};
        if (i > 0 && n.part == named[i - 1].first.part)
            return {{}, "part " + std::to_string(n.part) + " of " + std::to_string(n.parts) + " is given twice"};
    }
    for (int k = 1, i = 0; k <= first.parts; ++k) {
        if (i < static_cast<int>(named.size()) && named[static_cast<std::size_t>(i)].first.part == k) {
            ++i;
            continue;
        }
        return {{}, "part " + std::to_string(k) + " of " + std::to_string(first.parts) + " (" +
                        partFileName(first.base, k, first.parts) + ") is missing"};
    }
    JoinedParts joined;
    for (const auto& [n, p] : named) {
        if (p->bytes.empty())
            continue;  // a part none of whose runs completed
        if (!isBatchResultFile(p->bytes))
            return {{}, p->name + " is not a batch record file"};
        const BatchResultsRead read = readBatchResults(p->bytes);
        if (const auto* refused = std::get_if<BatchResultsRefusal>(&read))
            return {{}, p->name + ", line " + std::to_string(refused->line) + ": " + refused->reason};
        joined.bytes += p->bytes;
    }
    if (joined.bytes.empty())
        return {{}, "no part holds a record: no run of the batch completed"};
    return joined;
}

std::string batchRefusalLine(const BatchRefusal& r, const std::string& fileName)
{
    std::string line = fileName;
    if (r.line > 0)
        line += ", line " + std::to_string(r.line);
    switch (r.fault) {
    case BatchFault::NotABatchFile: line += ": not a valid batch file"; break;
    case BatchFault::FileName: line += ": " + r.item + " is not a valid file name"; break;
    case BatchFault::Parameter: line += ": " + r.item + " is not a valid parameter"; break;
    }
    return line + " (" + r.reason + ")";
}

} // namespace files
