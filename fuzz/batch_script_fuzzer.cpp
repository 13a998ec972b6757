// The batch script on any bytes: reading and checking it never crashes or hangs, and what it
// accepts can be run: a fake runner records the keywords' actions and walks every stepped run,
// whose values must move on towards the limit at every step, so each loop ends.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/batch_script.h"
#include "platform/core/text_file.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A stepped run walked as the runner walks it: each value lies inside the limit and moves on
// from the one before in the increment's direction. A long loop is walked in part; its end is
// then vouched for at its two extremes, where the values lie farthest apart.
void walk(const files::StepDefinition& d)
{
    require(files::stepLoopEnds(d));
    const float limit = d.end + d.increment / 2.0f;
    files::StepValues values(d);
    float previous = 0;
    std::size_t count = 0;
    for (float v; values.next(v) && count < 4096; ++count) {
        require(d.increment > 0 ? v <= limit : v >= limit);
        if (count > 0)
            require(d.increment > 0 ? v > previous : v < previous);
        previous = v;
    }
    const bool runs = d.increment > 0 ? d.start <= limit : d.start >= limit;
    if (!runs)
        return;
    require(d.start + d.increment != d.start);
    if (limit * d.increment > 0)
        require(limit + d.increment != limit);
}

// The fake runner: the actions a script would perform, in order.
struct Runner {
    std::vector<files::BatchKeyword> actions;
    const files::StepDefinition* step = nullptr;
    void perform(const files::BatchItem& item)
    {
        actions.push_back(item.keyword);
        require(std::isfinite(item.number));
        if (item.keyword == files::BatchKeyword::Method || item.keyword == files::BatchKeyword::Graph)
            require(!item.text.empty());
        if (item.keyword == files::BatchKeyword::SampleCount)
            require(item.number == 5 || item.number == 10 || item.number == 20 || item.number == 50);
        if (item.keyword == files::BatchKeyword::Step)
            step = &item.step;
        if (item.keyword == files::BatchKeyword::Run && step)
            walk(*step);
    }
};

void check(std::string_view bytes, files::BatchHeader header)
{
    TextFileReader in = TextFileReader::fromBytes(bytes);
    const files::BatchReadResult r = files::readBatchScript(in, header);
    if (const auto* refusal = std::get_if<files::BatchRefusal>(&r)) {
        require(!files::batchRefusalText(*refusal, "x.min").empty());
        return;
    }
    const auto& script = std::get<files::BatchScript>(r);
    if (script.fileList) {
        require(header == files::BatchHeader::Required && script.items.empty());
        for (const std::string& name : script.fileNames) {
            require(name.size() >= 4 && name.compare(name.size() - 4, 4, ".min") == 0);
            require(files::listedOutputName(name).size() == name.size());
        }
        return;
    }
    Runner runner;
    for (const files::BatchItem& item : script.items)
        runner.perform(item);
    require(runner.actions.size() == script.items.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes, files::BatchHeader::Required);
    check(bytes, files::BatchHeader::AnyItem);
    return 0;
}
