/*
 * Reads a refractive-index file item by item into a new 32-bit table and turns a refusal into the
 * text shown to the user. read_rix takes the items strictly in file order and returns at the first
 * fault, so a partly filled table never leaves it. The RixError it returns carries just the fields
 * its fault needs, and rix_error_message relies on that pairing when it picks the wording.
 */
#include "refractive/rix_file.h"

#include <cmath>
#include <optional>

#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

namespace refractive {

namespace {

// The Count message spells this limit out as text, so the two must change together.
constexpr int kMaxRows = 32767;

// The next item, or nothing past the end of the file.
std::optional<std::string> next_item(TextFileReader& file)
{
    std::string item = file.readText();
    // Tested after the read, because it is the read that runs into the end of the file.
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
    // The length test refuses trailing text: in "1.5x" the number covers 3 of 4 characters.
    if (n.length == 0 || n.length != item->size() || !n.finite)
        return std::nullopt;
    return n.value;
}

// A wavelength as the table holds it: 32 bits, after its unit factor; nothing when that is
// not a number above 0.
std::optional<float> stored_wavelength(double w, double factor)
{
    // A value that does not fit becomes 0 and so fails the test below. The factor multiplies the
    // already rounded value: 500 with a factor of 0.001 is stored as 0.5.
    const float single = toSingle(w).value_or(0.0f);
    const float lambda = toSingle(static_cast<double>(single) * factor).value_or(0.0f);
    if (!(lambda > 0))
        return std::nullopt;
    return lambda;
}

}  // namespace

std::variant<RixTable, RixError> read_rix(TextFileReader& file)
{
    // Only a failure without a line number counts as Unreadable here.
    if (!file.ok() && file.error().line == 0)
        return RixError{.fault = RixFault::Unreadable, .item = file.error().message};
    const std::string first = next_item(file).value_or("");
    if (first != "Arcolux 300")
        return RixError{.fault = RixFault::FirstItem, .first_item = first};
    // These reads are not checked; a missing item later reads as empty text, which is neither
    // Complex nor Real.
    for (int i = 2; i <= 12; ++i)
        next_item(file);
    RixTable table;
    table.material = next_item(file).value_or("");
    const auto factor = micrometresPerUnit(next_item(file).value_or(""));
    if (!factor)
        return RixError{.fault = RixFault::Unit};
    const std::string kind = next_item(file).value_or("");
    if (kind != "Complex" && kind != "Real")
        return RixError{.fault = RixFault::Kind};
    const bool complex = kind == "Complex";

    const auto count = number(next_item(file));
    // The range is checked before the cast to int and before any column is sized; 12.5 fails the
    // floor test.
    if (!count || *count != std::floor(*count) || *count < 1 || *count > kMaxRows)
        return RixError{.fault = RixFault::Count};
    table.count = static_cast<int>(*count);
    table.lambda.assign(table.count + 1, 0.0f);
    table.n.assign(table.count + 1, 0.0f);
    table.k.assign(table.count + 1, 0.0f);
    for (int row = 1; row <= table.count; ++row) {
        // Each item of the row with the line it starts on, so that a refusal can name it.
        const int rowLine = file.lineNumber();
        // The third value stays 0 for a Real file, so k is stored as 0 without a case of its own.
        double values[3] = {0, 0, 0};
        for (int i = 0; i < (complex ? 3 : 2); ++i) {
            const int line = file.lineNumber();
            const auto item = next_item(file);
            const auto value = number(item);
            // Must come before the test of value, which is also empty for a missing item and whose
            // branch dereferences item. The line is left at 0, which selects the end-of-file
            // wording in the message.
            if (!item) // no line holds the missing item
                return RixError{.fault = RixFault::Rows, .row = row, .count = table.count};
            if (!value)
                return RixError{.fault = RixFault::Rows, .row = row, .line = line, .item = *item, .count = table.count};
            values[i] = *value;
        }
        // Each value as the table holds it: 32 bits, the wavelength after its unit factor.
        const auto lambda = stored_wavelength(values[0], *factor);
        const auto nSingle = toSingle(values[1]);
        const auto kSingle = toSingle(values[2]);
        // From here on a refusal names the line where the row starts, not that of a single item.
        if (!lambda || !nSingle || !kSingle)
            return RixError{.fault = RixFault::Values, .row = row, .line = rowLine};
        table.lambda[row] = *lambda;
        table.n[row] = *nSingle;
        table.k[row] = *kSingle;
        // Compares the stored values, so two wavelengths that differ in the file but round to the
        // same 32-bit number are refused.
        if (row > 1 && !(table.lambda[row] > table.lambda[row - 1]))
            return RixError{.fault = RixFault::NotAscending, .row = row, .line = rowLine};
    }
    // The ascending order makes the end rows the extremes, and a count of at least 1 ensures that
    // row 1 exists.
    table.lambda_min = table.lambda[1];
    table.lambda_max = table.lambda[table.count];
    return table;
}

namespace {

// A text cut to kRixEchoLength characters, "..." marking the cut.
std::string echo(const std::string& text)
{
    std::size_t end = 0;
    // Counts characters, not bytes, so a cut never splits one: 40 two-byte characters pass whole
    // as 80 bytes, while 41 letters become 40 and "...".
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
        if (error.line == 0)
            return head + cr + cr + lineFaultText(0, "the file ends in row " + std::to_string(error.row) + " of its "
                   + std::to_string(error.count) + " rows of data");
        return head + cr + cr + lineFaultText(error.line, "row " + std::to_string(error.row) + " holds \""
               + echo(error.item) + "\", which is not a number");
    case RixFault::Values:
        return head + cr + cr + lineFaultText(error.line, "row " + std::to_string(error.row)
               + " holds a wavelength of 0 or less, or a number too large to be stored");
    case RixFault::Unreadable:
        // For this fault item holds the reader's own message, not text from a row.
        return head + cr + cr + lineFaultText(0, error.item);
    case RixFault::NotAscending:
        return head + cr + cr + lineFaultText(error.line, "the wavelength of row " + std::to_string(error.row)
               + " is not above the one before it: the wavelengths must be in ascending order");
    }
    return head;
}

}  // namespace refractive
