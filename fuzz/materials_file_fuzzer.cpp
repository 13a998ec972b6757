// The materials file of the Sellmeier equation on any bytes: read, written, read again. A
// refused file hands on nothing; an accepted one holds names that read back as written and
// numbers that a rewrite can keep (32 bits, written with 7 digits), so that writing it and
// reading it again gives the same names and the same numbers to 7 digits, and a second
// rewrite writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

#include "fuzz_support.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "refractive/sellmeier_file.h"

using fuzz::require;
using refractive::SellmeierMaterial;

namespace {

std::string scratch(int n)
{
    return "/tmp/arcolux-materials-fuzz-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".rxi";
}

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The numbers of a record as a rewrite writes them.
std::vector<std::string> valuesOf(const SellmeierMaterial& m)
{
    const auto& c = m.coefficients;
    std::vector<std::string> v;
    for (double x : {c.B1, c.B2, c.B3, c.C1, c.C2, c.C3, m.lambdaMin, m.lambdaMax})
        v.push_back(plainText(static_cast<float>(x)));
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto in = TextFileReader::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto first = refractive::readSellmeierFile(in);
    if (!first.ok) {
        require(first.materials.empty());
        return 0;
    }
    for (const auto& m : first.materials) {
        require(refractive::sellmeierNameStorable(m.name));
        for (const double v : {m.coefficients.B1, m.coefficients.B2, m.coefficients.B3, m.coefficients.C1,
                               m.coefficients.C2, m.coefficients.C3, m.lambdaMin, m.lambdaMax})
            require(toSingle(v).has_value());
    }

    const std::string a = scratch(1), b = scratch(2);
    require(refractive::writeSellmeierFile(a, first.materials));
    const auto second = refractive::readSellmeierFile(a);
    require(second.ok && second.materials.size() == first.materials.size());
    for (std::size_t i = 0; i < first.materials.size(); ++i) {
        require(second.materials[i].name == first.materials[i].name);
        require(valuesOf(second.materials[i]) == valuesOf(first.materials[i]));
    }
    require(refractive::writeSellmeierFile(b, second.materials));
    require(bytesOf(a) == bytesOf(b));
    std::remove(a.c_str());
    std::remove(b.c_str());
    return 0;
}
