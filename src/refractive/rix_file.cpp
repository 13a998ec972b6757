#include "refractive/rix_file.h"

#include <cmath>
#include <optional>

#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

namespace refractive {

namespace {

constexpr int kMaxRows = 32767;

// The next item, or nothing past the end of the file.
std::optional<std::string> next_item(TextFileReader& file)
{
    std::string item = file.readText();
    if (!file.ok())
        return std::nullopt;
    return item;
}

// The whole item as a number, or nothing: a row must hold numbers and nothing else.
std::optional<double> number(const std::optional<std::string>& item)
{
    if (!item)
        return std::nullopt;
    const LeadingNumber n = leadingNumber(*item);
    if (n.length == 0 || n.length != item->size() || !n.finite)
        return std::nullopt;
    return n.value;
}

// A wavelength as the table holds it: 32 bits, after its unit factor; nothing when that is
// not a number above 0.
std::optional<float> stored_wavelength(double w, double factor)
{
    const float single = toSingle(w).value_or(0.0f);
    const float lambda = toSingle(static_cast<double>(single) * factor).value_or(0.0f);
    if (!(lambda > 0))
        return std::nullopt;
    return lambda;
}

}  // namespace

std::variant<RixTable, RixError> read_rix(TextFileReader& file)
{
    const std::string first = next_item(file).value_or("");
    if (first != "Arcolux 300")
        return RixError{RixFault::FirstItem, first};
    for (int i = 2; i <= 12; ++i)
        next_item(file);
    RixTable table;
    table.material = next_item(file).value_or("");
    const auto factor = micrometresPerUnit(next_item(file).value_or(""));
    if (!factor)
        return RixError{RixFault::Unit, {}};
    const std::string kind = next_item(file).value_or("");
    if (kind != "Complex" && kind != "Real")
        return RixError{RixFault::Kind, {}};
    const bool complex = kind == "Complex";

    const auto count = number(next_item(file));
    if (!count || *count != std::floor(*count) || *count < 1 || *count > kMaxRows)
        return RixError{RixFault::Count, {}};
    table.count = static_cast<int>(*count);
    table.lambda.assign(table.count + 1, 0.0f);
    table.n.assign(table.count + 1, 0.0f);
    table.k.assign(table.count + 1, 0.0f);
    for (int row = 1; row <= table.count; ++row) {
        const auto w = number(next_item(file));
        const auto n = number(next_item(file));
        const auto k = complex ? number(next_item(file)) : std::optional<double>(0.0);
        if (!w || !n || !k)
            return RixError{RixFault::Rows, {}};
        // Each value as the table holds it: 32 bits, the wavelength after its unit factor.
        const auto lambda = stored_wavelength(*w, *factor);
        const auto nSingle = toSingle(*n);
        const auto kSingle = toSingle(*k);
        if (!lambda || !nSingle || !kSingle)
            return RixError{RixFault::Values, {}, row};
        table.lambda[row] = *lambda;
        table.n[row] = *nSingle;
        table.k[row] = *kSingle;
        if (row > 1 && !(table.lambda[row] > table.lambda[row - 1]))
            return RixError{RixFault::NotAscending, {}};
    }
    table.lambda_min = table.lambda[1];
    table.lambda_max = table.lambda[table.count];
    return table;
}

namespace {

// A text cut to kRixEchoLength characters, "..." marking the cut.
std::string echo(const std::string& text)
{
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < kRixEchoLength; ++chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end; // the rest of a UTF-8 sequence
    }
    return end < text.size() ? text.substr(0, end) + "..." : text;
}

}  // namespace

std::string rix_error_message(const RixError& error, const std::string& path, bool medium)
{
    const std::string head = "Error in refractive index data file: " + path;
    const std::string cr = "\r";
    switch (error.fault) {
    case RixFault::FirstItem:
        if (medium)
            return head;
        return head + cr + cr + "The first line of this file should be \"Arcolux 300\"" + cr
               + "but it reads \"" + echo(error.first_item) + "\"";
    case RixFault::Unit:
        return head + cr + cr + "Line 14 must specify the units of wavelength (m or mm or um or nm)";
    case RixFault::Kind:
        return head + cr + cr + "Line 15 must indicate whether the data is Complex or Real";
    case RixFault::Count:
        return head + cr + cr + "Line 16 must give the number of rows of data (1 to 32767)";
    case RixFault::Rows:
        return head + cr + cr + "The file ends before its last row of data, or a row holds something other than numbers";
    case RixFault::Values:
        return head + cr + cr + "Row " + std::to_string(error.row)
               + " holds a wavelength of 0 or less, or a number too large to be stored";
    case RixFault::NotAscending:
        break;
    }
    return head + cr + cr + "The wavelengths must be in ascending order";
}

}  // namespace refractive
