#include "refractive/rix_file.h"

#include <charconv>
#include <cmath>

namespace refractive {

namespace {

constexpr int kMaxRows = 32767;

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The whole item as a number ("." the decimal sign), or nothing.
std::optional<double> number(const std::optional<std::string>& item)
{
    if (!item)
        return std::nullopt;
    std::string t = trimmed(*item);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    double v = 0;
    const char* end = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data(), end, v);
    if (t.empty() || ec != std::errc() || p != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> unit_factor(const std::string& unit)
{
    if (unit == "m")
        return 1000000.0;
    if (unit == "mm")
        return 1000.0;
    if (unit == "um")
        return 1.0;
    if (unit == "nm")
        return 0.001;
    return std::nullopt;
}

}  // namespace

std::variant<RixTable, RixError> read_rix(const ItemSource& next_item)
{
    const std::string first = next_item().value_or("");
    if (first != "Arcolux 300")
        return RixError{RixFault::FirstItem, first};
    for (int i = 2; i <= 12; ++i)
        next_item();
    RixTable table;
    table.material = next_item().value_or("");
    const auto factor = unit_factor(next_item().value_or(""));
    if (!factor)
        return RixError{RixFault::Unit, {}};
    const std::string kind = next_item().value_or("");
    if (kind != "Complex" && kind != "Real")
        return RixError{RixFault::Kind, {}};
    const bool complex = kind == "Complex";

    const auto count = number(next_item());
    if (!count || *count != std::floor(*count) || *count < 1 || *count > kMaxRows)
        return RixError{RixFault::Count, {}};
    table.count = static_cast<int>(*count);
    table.lambda.assign(table.count + 1, 0.0f);
    table.n.assign(table.count + 1, 0.0f);
    table.k.assign(table.count + 1, 0.0f);
    for (int row = 1; row <= table.count; ++row) {
        const auto w = number(next_item());
        const auto n = number(next_item());
        const auto k = complex ? number(next_item()) : std::optional<double>(0.0);
        if (!w || !n || !k)
            return RixError{RixFault::Rows, {}};
        table.lambda[row] = static_cast<float>(static_cast<float>(*w) * *factor);
        table.n[row] = static_cast<float>(*n);
        table.k[row] = static_cast<float>(*k);
        if (row > 1 && !(table.lambda[row] > table.lambda[row - 1]))
            return RixError{RixFault::NotAscending, {}};
    }
    table.lambda_min = table.lambda[1];
    table.lambda_max = table.lambda[table.count];
    return table;
}

std::string rix_error_message(const RixError& error, const std::string& path, bool medium)
{
    const std::string head = "Error in refractive index data file: " + path;
    const std::string cr = "\r";
    switch (error.fault) {
    case RixFault::FirstItem:
        if (medium)
            return head;
        return head + cr + cr + "The first line of this file should be \"Arcolux 300\"" + cr
               + "but it reads \"" + error.first_item + "\"";
    case RixFault::Unit:
        return head + cr + cr + "Line 14 must specify the units of wavelength (m or mm or um or nm)";
    case RixFault::Kind:
        return head + cr + cr + "Line 15 must indicate whether the data is Complex or Real";
    case RixFault::Count:
        return head + cr + cr + "Line 16 must give the number of rows of data (1 to 32767)";
    case RixFault::Rows:
        return head + cr + cr + "The file ends before its last row of data, or a row holds something other than numbers";
    case RixFault::NotAscending:
        break;
    }
    return head + cr + cr + "The wavelengths must be in ascending order";
}

}  // namespace refractive
