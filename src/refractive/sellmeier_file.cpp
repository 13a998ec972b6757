#include "refractive/sellmeier_file.h"

#include "platform/core/codepage.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/core/text_file.h"

namespace refractive {

SellmeierFile readSellmeierFile(const std::string& path)
{
    TextFileReader in(path);
    return readSellmeierFile(in);
}

SellmeierFile readSellmeierFile(TextFileReader& in)
{
    SellmeierFile result;
    if (!in.ok() || in.readText() != kSellmeierHeader)
        return result;
    in.readText(); // the line that tells people not to edit the file
    if (!(in.readNumber() > 3999))
        return result;
    const double count = in.readNumber();
    if (!in.ok() || count < 0 || count > 32767)
        return result;
    const int n = static_cast<int>(count + 0.5);
    std::vector<SellmeierMaterial> materials;
    materials.reserve(n);
    for (int i = 0; i < n; ++i) {
        SellmeierMaterial m;
        in.readText(); // the empty line that opens a record
        m.name = in.readText();
        if (!in.ok() || !sellmeierNameStorable(m.name))
            return result;
        auto& c = m.coefficients;
        for (double* v : {&c.B1, &c.B2, &c.B3, &c.C1, &c.C2, &c.C3, &m.lambdaMin, &m.lambdaMax}) {
            *v = in.readNumber();
            if (!toSingle(*v))
                return result;
        }
        if (!in.ok())
            return result;
        materials.push_back(std::move(m));
    }
    result.ok = true;
    result.materials = std::move(materials);
    return result;
}

std::string sellmeierNameProblem(const std::string& name)
{
    if (name.find(',') != std::string::npos || (!name.empty() && name.front() == '"'))
        return "The name of a material must not contain a comma or begin with a double quote";
    if (name.find_first_of("\r\n") != std::string::npos)
        return "The name of a material must be one line";
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!name.empty() && (blank(name.front()) || blank(name.back())))
        return "The name of a material must not begin or end with a blank";
    if (windows1252ToUtf8(utf8ToWindows1252(name)) != name)
        return "The name of a material must hold only characters that the materials file can store "
               "(Western European letters and signs)";
    return {};
}

bool sellmeierNameStorable(const std::string& name) { return sellmeierNameProblem(name).empty(); }

bool writeSellmeierFile(const std::string& path, const std::vector<SellmeierMaterial>& materials)
{
    for (const auto& m : materials)
        if (!sellmeierNameStorable(m.name))
            return false;
    return writeFileWhole(path, [&](TextFileWriter& out) {
        out.line(kSellmeierHeader);
        out.line("**** Machine-generated file: do NOT edit");
        out.line("4000");
        out.line(plainText(static_cast<std::int32_t>(materials.size())));
        out.endLine();
        for (const auto& m : materials) {
            out.line(m.name);
            const auto& c = m.coefficients;
            for (double v : {c.B1, c.B2, c.B3, c.C1, c.C2, c.C3, m.lambdaMin, m.lambdaMax})
                out.line(plainText(static_cast<float>(v)));
            out.endLine();
        }
    });
}

} // namespace refractive
