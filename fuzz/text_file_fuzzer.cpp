// The sequential text file and the number texts on any bytes.
//  - Reading: any mix of item, number and line reads ends, never reads outside the text, and
//    a number read is finite (a number beyond the range fails the read instead); a failure
//    is sticky.
//  - Number texts: the printed forms of every finite value read back finite and print the
//    same again, for doubles (15 digits) and singles (7 digits).
//  - Writing: numbers, quoted texts and whole lines written to a file read back the same
//    (texts as the code page holds them).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "fuzz_support.h"
#include "platform/core/codepage.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

using fuzz::require;

namespace {

void reading(fuzz::Input& in)
{
    std::uint8_t ops[8];
    for (auto& op : ops)
        op = in.choice();
    auto file = TextFileReader::fromBytes(in.rest());
    bool failed = false;
    for (int i = 0; i < 4096 && !file.atEnd(); ++i) {
        const int line = file.lineNumber();
        switch (ops[i % 8] % 4) {
        case 0: {
            const std::string t = file.readText();
            if (failed)
                require(t.empty());
            break;
        }
        case 1: {
            const double v = file.readNumber();
            require(std::isfinite(v));
            if (failed || !file.ok())
                require(v == 0);
            break;
        }
        case 2:
            file.readNumberItem();
            break;
        default: {
            const std::string t = file.readLine();
            if (failed)
                require(t.empty());
            break;
        }
        }
        require(file.lineNumber() >= line);
        if (failed)
            require(!file.ok());
        failed = !file.ok();
        if (failed)
            require(!file.error().text().empty());
    }
}

void printedForms(double v)
{
    for (const std::string& t : {signedText(v), plainText(v)}) {
        const LeadingNumber back = leadingNumber(t);
        require(back.finite && back.length == t.size());
        require(signedText(back.value) == signedText(v));
        require(std::fabs(back.value - v) <= std::fabs(v) * 1e-14);
    }
    if (const auto single = toSingle(v)) {
        const std::string t = plainText(*single);
        const LeadingNumber back = leadingNumber(t);
        require(back.finite);
        const auto again = toSingle(back.value);
        require(again && plainText(*again) == t);
    }
}

void numbers(fuzz::Input& in)
{
    const std::string text(in.rest());
    const LeadingNumber n = leadingNumber(text);
    require(n.length <= text.size());
    if (n.length == 0)
        require(n.value == 0 && n.finite);
    if (!n.finite) {
        require(std::isinf(n.value));
        require(!finiteTextValue(text));
        return;
    }
    require(std::isfinite(n.value));
    require(finiteTextValue(text) == n.value);
    printedForms(n.value);
    // The neighbours at the ends of the range too.
    if (std::fabs(n.value) > 1e307)
        printedForms(std::nextafter(n.value, 0.0));
}

void writingAndReading(fuzz::Input& in)
{
    const std::string path = "/tmp/arcolux-text-fuzz-" + std::to_string(getpid()) + ".txt";
    enum Kind { Number, Quoted, Line };
    struct Item {
        Kind kind;
        std::string text;
        double value = 0;
    };
    std::vector<Item> items;
    {
        TextFileWriter out(path);
        for (int i = 0; i < 16; ++i) {
            std::string t = in.text();
            if (t.empty() && in.rest().empty())
                break;
            if (!t.empty() && t.front() == '#') {
                const auto v = finiteTextValue(t.substr(1));
                if (!v)
                    continue;
                out.number(*v).zone();
                if (const auto single = toSingle(*v))
                    out.number(*single);
                out.endLine();
                items.push_back({Number, t, *v});
            } else if (!t.empty() && t.front() == '=') {
                out.line(t);
                items.push_back({Line, t});
            } else if (t.find('"') == std::string::npos) {
                out.quotedLine({std::string_view(t)});
                items.push_back({Quoted, t});
            }
        }
        require(out.close());
    }
    TextFileReader back(path);
    for (const Item& item : items) {
        switch (item.kind) {
        case Number:
            require(signedText(back.readNumber()) == signedText(item.value));
            if (const auto single = toSingle(item.value))
                require(plainText(static_cast<float>(back.readNumber())) == plainText(*single));
            break;
        case Quoted:
            require(back.readText() == windows1252ToUtf8(utf8ToWindows1252(item.text)));
            break;
        case Line:
            require(back.readLine() == windows1252ToUtf8(utf8ToWindows1252(item.text)));
            break;
        }
        require(back.ok());
    }
    std::remove(path.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    switch (in.choice() % 3) {
    case 0:
        reading(in);
        break;
    case 1:
        numbers(in);
        break;
    default:
        writingAndReading(in);
        break;
    }
    return 0;
}
