// Judging a typed number (getval) on any text, mode and sign rule: the text is tidied in a
// few writes of the box (each write runs the box's change handler), and the rules hold:
//  - a refused entry is red and keeps its value, except after the sign rule, which judges
//    the value of the box's final text;
//  - an accepted entry is white, and its value is that of the box's final text, finite,
//    obeying the sign rule, not negative where negatives are refused, and within 16 bits
//    for a 16-bit count.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "mainwindow/number_entry.h"
#include "platform/core/numbers.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.choice();
    number_entry::Conditions conditions;
    conditions.refuseNegative = flags & 1;
    conditions.count16 = flags & 2;
    const std::int16_t rule = (flags >> 2) % 5 == 4 ? 0 : static_cast<std::int16_t>(100 + (flags >> 2) % 5);
    fuzz::EntryBox box{std::string(in.rest())};
    const double before = 12345.25;
    double value = before;
    const bool accepted = number_entry::judge(box, value, rule, conditions);
    require(box.writes <= 3);
    if (!accepted) {
        require(box.colour == 255);
        require(value == before || (rule != 0 && value == textValue(box.value)));
        return 0;
    }
    require(box.colour == 16777215);
    require(std::isfinite(value) && value == textValue(box.value));
    if (conditions.refuseNegative)
        require(!(value < 0));
    if (conditions.count16)
        require(toInt16(value).has_value());
    switch (rule) {
    case number_entry::Positive: require(value > 0); break;
    case number_entry::NotNegative: require(value >= 0); break;
    case number_entry::NotPositive: require(value <= 0); break;
    case number_entry::Negative: require(value < 0); break;
    default: break;
    }
    return 0;
}
