/*
 * Reads a measured spectrum item by item, by position, and returns either the complete samples or
 * the first fault met. Items wraps the file reader and remembers the line of the latest item, so
 * that a refusal can point at it. The header items settle how many pairs to expect; each pair is
 * then checked before it is stored, and spectrumFileMessage turns a refusal into the text for the
 * user. Reading stops after the last expected pair.
 */
#include "colour/light_source_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

namespace colour {

namespace {

constexpr double kMaxSamples = 32767;

// The items of the file with the line each comes from.
class Items {
public:
    explicit Items(TextFileReader& file) : file_(file) {}

    std::string text()
    {
        // Taken before the read, which may move the reader on to a later line. If the read fails
        // and the error names a line of its own, that one replaces it.
        line_ = file_.lineNumber();
        std::string t = file_.readText();
        if (!file_.ok() && file_.error().line > 0)
            line_ = file_.error().line;
        return t;
    }
    // The next item as a number, or nothing: past the end of the file, or an item that is not
    // a number from its first character to its last.
    std::optional<double> number()
    {
        const std::string item = text();
        if (!file_.ok())
            return std::nullopt;
        const LeadingNumber n = leadingNumber(item);
        // The number must fill the whole item: "5nm" has a leading number of length 1 in an item
        // of length 3 and is refused, as is an empty item or a value that is not finite.
        if (n.length == 0 || n.length != item.size() || !n.finite)
            return std::nullopt;
        return n.value;
    }
    bool ended() const { return !file_.ok(); }
    int line() const { return line_; }

    SpectrumFileRefusal refuse(std::string reason, SpectrumFileFault fault = SpectrumFileFault::Format) const
    {
        return {fault, line_, std::move(reason)};
    }
    // A number item that is not there: the file ended, or the item is something else.
    SpectrumFileRefusal missing(const std::string& what) const
    {
        // A failed number() does not say why it failed; the reader's state does, since it stays
        // good when the item was merely not a number.
        return refuse(ended() ? "the file ends before " + what : what + " must be a number");
    }

private:
    TextFileReader& file_;
    int line_ = 1;
};

std::string nm(double v) { return plainText(v) + " nm"; }

} // namespace

std::variant<SpectrumSamples, SpectrumFileRefusal> readSpectrumFile(TextFileReader& file)
{
    // An error without a line, present before the first item is read, means the file itself could
    // not be read, so it must be caught before the check of the first item reports a wrong format.
    if (!file.ok() && file.error().line == 0)
        return SpectrumFileRefusal{SpectrumFileFault::Unreadable, 0, file.error().message};
    Items in(file);
    if (in.text() != "Arcolux" || in.ended())
        return SpectrumFileRefusal{SpectrumFileFault::Format, 1, "the first line must read \"Arcolux\""};
    SpectrumSamples s;
    in.text();
    s.nonUniform = in.text() == "non-uniform";
    in.text();
    const auto minimum = in.number();
    if (!minimum || !toSingle(*minimum))
        return in.missing("the minimum wavelength (nm)");
    const auto maximum = in.number();
    if (!maximum || !toSingle(*maximum))
        return in.missing("the maximum wavelength (nm)");
    const auto stepOrCount = in.number();
    if (!stepOrCount)
        return in.missing(s.nonUniform ? "the number of samples" : "the step between samples (nm)");
    // Kept now because the two free texts read next move the current line on, while the step or
    // count is judged only after them.
    const int stepLine = in.line();
    in.text();
    in.text();
    if (in.ended())
        return in.refuse("the file ends before its first sample");
    s.minimum = *toSingle(*minimum);
    s.maximum = *toSingle(*maximum);

    double n = 0;
    if (s.nonUniform) {
        n = wholeNumber(*stepOrCount);
    } else {
        // Must precede the division below, which a step of 0 would break.
        if (!(*stepOrCount > 0))
            return SpectrumFileRefusal{SpectrumFileFault::Format, stepLine,
                                       "the step between samples must be above 0 nm"};
        // For 380 to 700 nm in steps of 5 nm this gives 320 / 5 + 1 = 65 samples. A maximum well
        // below the minimum gives a count under 1, which the range check refuses.
        n = wholeNumber(static_cast<double>(s.maximum - s.minimum) / *stepOrCount + 1);
    }
    // Written as a negated range so that a count that is not a number would fail too; the
    // conversion to a 32-bit integer below relies on it.
    if (!(n >= 1 && n <= kMaxSamples))
        return SpectrumFileRefusal{SpectrumFileFault::Format, stepLine,
                                   s.nonUniform ? "the number of samples must be from 1 to 32767"
                                                : "the minimum, maximum and step must give from 1 to 32767 samples"};

    // The pairs as they come: nothing is sized from the stated count.
    const auto count = static_cast<std::int32_t>(n);
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::string sample = "sample " + std::to_string(i) + " of " + std::to_string(count);
        const auto wavelength = in.number();
        // The wavelength's own line, since reading the power may move on to the next one.
        const int at = in.line();
        // The power is not read after a bad wavelength, so the line and the end-of-file state
        // still belong to the item that failed.
        const auto value = wavelength ? in.number() : std::nullopt;
        if (!wavelength || !value)
            return in.ended() ? in.refuse("the file ends before " + sample)
                              : in.refuse("a sample must hold two numbers, the wavelength (nm) and the relative power");
        // A calculation keeps the weights in 32 bits: a value beyond that range would make
        // an infinite weight.
        if (!toSingle(*value))
            return in.refuse("the relative power is too large to be kept");
        if (*value < 0)
            return in.refuse("the relative power, " + plainText(*value) + ", must not be negative");
        // Compared in single precision because the stated limits are kept so: 380.1 as a double
        // would differ from its own single-precision copy. With a count of 1 the same sample must
        // match both limits.
        const auto nmSingle = toSingle(*wavelength);
        if (i == 1 && nmSingle != s.minimum)
            return SpectrumFileRefusal{SpectrumFileFault::Minimum, at,
                                       "the first wavelength, " + nm(*wavelength) + ", is not the minimum, " +
                                           nm(s.minimum)};
        if (i == count && nmSingle != s.maximum)
            return SpectrumFileRefusal{SpectrumFileFault::Maximum, at,
                                       "the last wavelength, " + nm(*wavelength) + ", is not the maximum, " +
                                           nm(s.maximum)};
        // Compared in double precision; an equal wavelength is refused as well as a lower one.
        if (!s.wavelengths.empty() && !(*wavelength > s.wavelengths.back()))
            return SpectrumFileRefusal{SpectrumFileFault::Format, at, "the wavelengths must rise from sample to sample"};
        s.wavelengths.push_back(*wavelength);
        s.values.push_back(*value);
    }
    // Powers that are all 0 as the calculation keeps them (in 32 bits) weight every wavelength
    // by 0: the colours would come out black.
    if (std::all_of(s.values.begin(), s.values.end(), [](double v) { return *toSingle(v) == 0; }))
        return SpectrumFileRefusal{SpectrumFileFault::NoLight, 0,
                                   "every relative power is 0: the spectrum holds no light"};
    return s;
}

// Format and Unreadable faults add nothing to the heading, so for them the reason alone tells what
// went wrong.
std::string spectrumFileMessage(const SpectrumFileRefusal& r)
{
    std::string head = "Error in spectrum data file";
    if (r.fault == SpectrumFileFault::Minimum)
        head += ": minimum wavelength incorrect";
    if (r.fault == SpectrumFileFault::Maximum)
        head += ": maximum wavelength incorrect";
    if (r.fault == SpectrumFileFault::NoLight)
        head += ": no light";
    return head + "\r\r" + lineFaultText(r.line, r.reason) + "\rNothing of the file has been used.";
}

} // namespace colour
